# The time of the last commit: in a source archive from
# packaging/source-date, which git archive fills in (export-subst), even
# where the archive is unpacked inside another git work tree, whose last
# commit is not this one; in a clone, where the file still holds its
# placeholder, from git, asked of the source's own repository alone.
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/source-date
    SIMPSON_SOURCE_DATE LIMIT_COUNT 1)
if(NOT SIMPSON_SOURCE_DATE MATCHES "^[0-9]+$")
    execute_process(
        COMMAND git rev-parse --show-toplevel
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status ERROR_QUIET)
    if(status EQUAL 0)
        file(REAL_PATH "${top}" top)
        file(REAL_PATH ${PROJECT_SOURCE_DIR} source)
    endif()
    if(status EQUAL 0 AND top STREQUAL source)
        execute_process(
            COMMAND git log -1 --format=%ct
            WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE SIMPSON_SOURCE_DATE
            OUTPUT_STRIP_TRAILING_WHITESPACE
            ERROR_QUIET)
    endif()
endif()
# Without either (a checkout where git is not installed), 0: cpack says so
# when it makes a package (cmake/CPackProject.cmake.in), the one place
# where that time matters.
if(NOT SIMPSON_SOURCE_DATE MATCHES "^[0-9]+$")
    set(SIMPSON_SOURCE_DATE 0)
endif()

# The day and the time of SIMPSON_SOURCE_DATE, for the manual pages'
# headers and the Debian changelog: string(TIMESTAMP) takes the time from
# SOURCE_DATE_EPOCH, which stands for it meanwhile.  Then the variable is
# as it was, and unset where it was: set(ENV) to an empty value leaves it
# set and empty, on which clang 19 stops every compile of the checks that
# follow.
unset(outside)
if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(outside "$ENV{SOURCE_DATE_EPOCH}")
endif()
if(NOT SIMPSON_SOURCE_DATE EQUAL 0 OR "${outside}" STREQUAL "")
    set(ENV{SOURCE_DATE_EPOCH} ${SIMPSON_SOURCE_DATE})
endif()
string(TIMESTAMP SIMPSON_SOURCE_DAY "%Y-%m-%d" UTC)
string(TIMESTAMP SIMPSON_SOURCE_TIME "%a, %d %b %Y %H:%M:%S +0000" UTC)
if(DEFINED outside)
    set(ENV{SOURCE_DATE_EPOCH} "${outside}")
else()
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
