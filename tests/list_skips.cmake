# Run by ctest after the tests (CTEST_CUSTOM_POST_TEST, see
# cmake/Tests.cmake): lists each test that was skipped with the reason it
# gave, which ctest itself shows only under -V, and then each that failed,
# a time-out named as such, so that a failure is never taken for a skip.
#
# A test gives its reason for a skip as a first line "skipped: ..." or,
# from GoogleTest, as the line after "...: Skipped"; a test that failed
# is a failure whatever its output says.  A failure that ran as long as its
# time limit (its TIMEOUT, or TIMEOUT_DEFAULT, the test presets') timed out.
#
# LOGS is ctest's Testing/Temporary, where the log of this run is
# LastTest.log.tmp until ctest ends, and LastTest.log after.
cmake_minimum_required(VERSION 3.25)
set(log_file "${LOGS}/LastTest.log.tmp")
if(NOT EXISTS "${log_file}")
    set(log_file "${LOGS}/LastTest.log")
endif()
if(NOT EXISTS "${log_file}")
    return()
endif()
file(READ "${log_file}" log)

# A test's time limit: its own, as LIMITS lists them (NAME=SECONDS,
# separated by |), or TIMEOUT_DEFAULT.
string(REPLACE "|" ";" limits "${LIMITS}")
function(time_limit name var)
    set(${var} ${TIMEOUT_DEFAULT} PARENT_SCOPE)
    foreach(limit IN LISTS limits)
        if(limit MATCHES "^(.*)=([0-9.]+)$" AND CMAKE_MATCH_1 STREQUAL name)
            set(${var} ${CMAKE_MATCH_2} PARENT_SCOPE)
        endif()
    endforeach()
endfunction()

# One line a test, kept within 80 columns: a long one puts what it says on
# a line of its own.
function(line name what var)
    string(LENGTH "  ${name}: ${what}" width)
    if(width GREATER 80)
        set(${var} "${${var}}\n  ${name}:\n    ${what}" PARENT_SCOPE)
    else()
        set(${var} "${${var}}\n  ${name}: ${what}" PARENT_SCOPE)
    endif()
endfunction()

# The blocks are read by their places in the log, not as a CMake list: a
# test's output may hold anything, brackets and semicolons among it.
set(skips "")
set(failures "")
set(rest "${log}")
while(TRUE)
    string(REGEX MATCH "\n[0-9]+/[0-9]+ Test: ([^\n]*)" start "${rest}")
    if(NOT start)
        break()
    endif()
    set(name "${CMAKE_MATCH_1}")
    string(FIND "${rest}" "${start}" at)
    string(LENGTH "${start}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${rest}" ${at} -1 rest)
    string(REGEX MATCH "\n[0-9]+/[0-9]+ Test: " next "${rest}")
    if(next)
        string(FIND "${rest}" "${next}" next_at)
        string(SUBSTRING "${rest}" 0 ${next_at} block)
    else()
        set(block "${rest}")
    endif()

    if(block MATCHES "\nTest Failed\\.")
        set(how "failed")
        if(block MATCHES "\nTest time = +([0-9.]+) sec")
            set(took ${CMAKE_MATCH_1})
            time_limit("${name}" limit)
            if(limit AND took GREATER_EQUAL limit)
                set(how "timed out after ${limit} s")
            endif()
        endif()
        line("${name}" "${how}" failures)
    elseif(block MATCHES "\nOutput:\n-+\nskipped: ([^\n]*)")
        line("${name}" "${CMAKE_MATCH_1}" skips)
    elseif(block MATCHES ": Skipped\n([^\n]*)\n.*\\[  SKIPPED \\]")
        line("${name}" "${CMAKE_MATCH_1}" skips)
    endif()
endwhile()
if(NOT skips STREQUAL "")
    message("Skipped, and why:${skips}")
endif()
if(NOT failures STREQUAL "")
    message("Failed:${failures}")
endif()
