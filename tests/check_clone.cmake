# A clone of the source's commit works whatever line ends its maker's git
# configuration asks for: cloned with core.autocrlf=true, and with a
# global attributes file holding "* text eol=crlf", its work tree has no
# changes, its scripts and text files have LF line ends, and the fuzzers'
# inputs keep their bytes.  Clones into PREFIX.
include(${CMAKE_CURRENT_LIST_DIR}/own_clone.cmake)
require_own_clone("")

file(REMOVE_RECURSE ${PREFIX})
file(WRITE ${PREFIX}/autocrlf/.gitconfig "[core]\n\tautocrlf = true\n")
file(WRITE ${PREFIX}/attributes/.gitconfig
    "[core]\n\tattributesFile = ${PREFIX}/attributes/crlf\n")
file(WRITE ${PREFIX}/attributes/crlf "* text eol=crlf\n")
foreach(setting autocrlf attributes)
    set(clone ${PREFIX}/${setting}/clone)
    set(env ${CMAKE_COMMAND} -E env HOME=${PREFIX}/${setting}
        --unset=XDG_CONFIG_HOME --unset=GIT_CONFIG_GLOBAL
        --unset=GIT_CONFIG_SYSTEM GIT_CONFIG_NOSYSTEM=1)
    execute_process(COMMAND ${env} ${GIT} clone -q ${SOURCE} ${clone}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(COMMAND ${env} ${GIT} -C ${clone} status --porcelain
        OUTPUT_VARIABLE changes COMMAND_ERROR_IS_FATAL ANY)
    if(NOT changes STREQUAL "")
        message(FATAL_ERROR "${setting}: a fresh clone has changes:\n${changes}")
    endif()
    # Every file git takes for text has LF line ends in the work tree, the
    # scripts that the shell runs among them.
    execute_process(COMMAND ${env} ${GIT} -C ${clone} ls-files --eol
        OUTPUT_VARIABLE ends COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]*w/crlf[^\n]*" crlf "${ends}")
    foreach(line IN LISTS crlf)
        if(NOT line MATCHES "fuzz/corpus/")
            message(FATAL_ERROR "${setting}: checked out with CRLF: ${line}")
        endif()
    endforeach()
    file(READ ${clone}/scripts/release head LIMIT 40)
    if(head MATCHES "\r")
        message(FATAL_ERROR "${setting}: scripts/release has CRLF line ends")
    endif()
    # An input of the fuzzers that holds a CR keeps it.
    execute_process(COMMAND ${GIT} -C ${SOURCE} ls-files --eol fuzz/corpus
        OUTPUT_VARIABLE committed COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "i/crlf[^\n]*\t([^\n]+)" kept "${committed}")
    foreach(line IN LISTS kept)
        string(REGEX REPLACE ".*\t" "" path "${line}")
        file(SHA256 ${SOURCE}/${path} want)
        file(SHA256 ${clone}/${path} got)
        if(NOT want STREQUAL got)
            message(FATAL_ERROR "${setting}: ${path} was converted")
        endif()
    endforeach()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
