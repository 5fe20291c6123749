# Run by ctest after the tests (CTEST_CUSTOM_POST_TEST, see
# cmake/Tests.cmake): lists each test that was skipped with the reason it
# gave, which ctest itself shows only under -V.  A test gives its reason
# as a first line "skipped: ..." or, from GoogleTest, as the line after
# "...: Skipped".  LOGS is ctest's Testing/Temporary, where the log of
# this run is LastTest.log.tmp until ctest ends, and LastTest.log after.
set(log_file "${LOGS}/LastTest.log.tmp")
if(NOT EXISTS "${log_file}")
    set(log_file "${LOGS}/LastTest.log")
endif()
if(NOT EXISTS "${log_file}")
    return()
endif()
file(READ "${log_file}" log)
# One block a test, from its "N/M Test: NAME" line to the next one.
# A semicolon would split the list of blocks: it stands as \x01 meanwhile.
string(ASCII 1 semicolon)
string(REPLACE ";" "${semicolon}" log "${log}")
string(REGEX REPLACE "\n[0-9]+/[0-9]+ Test: " ";" blocks "${log}")
list(POP_FRONT blocks)
set(shown "")
foreach(block IN LISTS blocks)
    string(REGEX MATCH "^[^\n]*" name "${block}")
    set(reason "")
    if(block MATCHES "\nOutput:\n-+\nskipped: ([^\n]*)")
        set(reason "${CMAKE_MATCH_1}")
    elseif(block MATCHES ": Skipped\n([^\n]*)\n.*\\[  SKIPPED \\]")
        set(reason "${CMAKE_MATCH_1}")
    endif()
    string(REPLACE "${semicolon}" ";" reason "${reason}")
    string(REPLACE "${semicolon}" ";" name "${name}")
    if(NOT reason STREQUAL "")
        # One line a skip, kept within 80 columns: a long one puts its
        # reason on a line of its own.
        string(LENGTH "  ${name}: ${reason}" width)
        if(width GREATER 80)
            string(APPEND shown "\n  ${name}:\n    ${reason}")
        else()
            string(APPEND shown "\n  ${name}: ${reason}")
        endif()
    endif()
endforeach()
if(NOT shown STREQUAL "")
    message("Skipped, and why:${shown}")
endif()
