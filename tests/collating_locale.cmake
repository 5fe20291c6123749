# Sets collating_locale to the environment, as sh assignments, of a UTF-8
# locale whose order of names is not C's: Polish, which, as English does,
# looks past punctuation first, so that "simpson_a" sorts before
# "simpson-b".  That is pl_PL.UTF-8 where it is installed, else one that
# localedef makes from the sources of Debian's locales package into
# WORK/locale, which LOCPATH then names (no root needed).  Empty, with the
# reason in collating_missing, where neither can be had.  A locale that
# the C library cannot load falls back to C, so the order is tried, not
# assumed.
function(simpson_collating_locale work)
    set(candidates "LC_ALL=pl_PL.UTF-8")
    find_program(LOCALEDEF localedef)
    if(LOCALEDEF AND EXISTS /usr/share/i18n/locales/pl_PL)
        file(MAKE_DIRECTORY ${work}/locale)
        execute_process(
            COMMAND ${LOCALEDEF} -i pl_PL -f UTF-8 ${work}/locale/pl_PL.UTF-8
            RESULT_VARIABLE status OUTPUT_QUIET ERROR_QUIET)
        # localedef warns, with status 1, of what it made anyway.
        if(status LESS 2)
            list(APPEND candidates "LOCPATH=${work}/locale LC_ALL=pl_PL.UTF-8")
        endif()
    endif()
    foreach(candidate IN LISTS candidates)
        execute_process(
            COMMAND sh -c "printf 'simpson-b\\nsimpson_a\\n' | ${candidate} sort"
            OUTPUT_VARIABLE order)
        if(order STREQUAL "simpson_a\nsimpson-b\n")
            set(collating_locale ${candidate} PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(collating_locale "" PARENT_SCOPE)
    set(collating_missing "no Polish locale (apt-get install locales)"
        PARENT_SCOPE)
endfunction()

# Sets collating_locale, as simpson_collating_locale does, for a test that
# needs it; where it cannot be had, says that the test is skipped, with the
# reason, or fails where it must run (SIMPSON_REPRODUCIBLE_TESTS=required,
# as in a release).
function(simpson_need_collating_locale work)
    simpson_collating_locale(${work})
    if(NOT collating_locale)
        if("$ENV{SIMPSON_REPRODUCIBLE_TESTS}" STREQUAL "required")
            message(FATAL_ERROR "failed: ${collating_missing}")
        endif()
        message("skipped: ${collating_missing}")
    endif()
    set(collating_locale "${collating_locale}" PARENT_SCOPE)
endfunction()
