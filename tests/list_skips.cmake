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
# LastTest.log.tmp until ctest ends, and LastTest.log after; BUILD is the
# build folder, or empty for a log alone.
cmake_minimum_required(VERSION 3.25)
set(log_file "${LOGS}/LastTest.log.tmp")
if(NOT EXISTS "${log_file}")
    set(log_file "${LOGS}/LastTest.log")
endif()
if(NOT EXISTS "${log_file}")
    return()
endif()
file(READ "${log_file}" log)

# Each test's own time limit, where it has one.
set(limits "{}")
if(BUILD)
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1
        WORKING_DIRECTORY ${BUILD} OUTPUT_VARIABLE limits_json
        RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0)
        set(limits "${limits_json}")
    endif()
endif()
function(time_limit name var)
    set(${var} ${TIMEOUT_DEFAULT} PARENT_SCOPE)
    string(JSON count ERROR_VARIABLE none LENGTH "${limits}" tests)
    if(none OR count EQUAL 0)
        return()
    endif()
    math(EXPR last "${count} - 1")
    foreach(t RANGE ${last})
        string(JSON test_name GET "${limits}" tests ${t} name)
        if(test_name STREQUAL name)
            string(JSON properties ERROR_VARIABLE none GET "${limits}" tests
                ${t} properties)
            string(REGEX MATCH "\"TIMEOUT\"[^}]*\"value\" : ([0-9.]+)"
                found "${properties}")
            if(found)
                set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
            endif()
            return()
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
