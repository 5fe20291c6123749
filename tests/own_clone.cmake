# For the checks that ask git about the source itself: require_own_clone()
# sets GIT, or ends the calling script as a skip where git is missing or
# where SOURCE is no git clone of its own (a source archive, which may be
# unpacked inside another git work tree, whose git is not the source's).
macro(require_own_clone why)
    find_program(GIT git)
    if(NOT GIT)
        message("skipped: no git (apt-get install git)")
        return()
    endif()
    execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --show-toplevel
        OUTPUT_VARIABLE top OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status ERROR_QUIET)
    file(REAL_PATH ${SOURCE} source)
    if(status EQUAL 0)
        file(REAL_PATH "${top}" top)
    endif()
    if(NOT status EQUAL 0 OR NOT top STREQUAL source)
        message("skipped: the source is no git clone (a source archive)${why}")
        return()
    endif()
endmacro()
