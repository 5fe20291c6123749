# The source archive (scripts/source-archive) of the source's commit,
# SOURCE's HEAD, is the same bytes whatever git configuration its maker
# has, and holds files of mode 644 and programs and folders of 755.  It is
# made in PREFIX twice: once for a user whose configuration sets git's own
# default tar.umask, 002, with line ends turned to CRLF by an attributes
# file, and once for a user with tar.umask 022.
execute_process(COMMAND git -C ${SOURCE} rev-parse --verify HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status ERROR_QUIET)
if(NOT status EQUAL 0)
    message("skipped: the source is no git clone, of which an archive is made")
    return()
endif()
file(REMOVE_RECURSE ${PREFIX})
set(configurations
    "[tar]\n\tumask = 0002\n[core]\n\tautocrlf = true\n"
    "[tar]\n\tumask = 0022\n")
set(archives "")
foreach(i 0 1)
    list(GET configurations ${i} configuration)
    set(home ${PREFIX}/home-${i})
    file(WRITE ${home}/.gitconfig "${configuration}")
    if(i EQUAL 0)
        file(WRITE ${home}/.config/git/attributes "* text eol=crlf\n")
    endif()
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env HOME=${home}
            --unset=XDG_CONFIG_HOME --unset=GIT_CONFIG_GLOBAL
            ${SOURCE}/scripts/source-archive ${SOURCE} ${commit}
            ${PREFIX}/source-${i}.tar.gz
        COMMAND_ERROR_IS_FATAL ANY)
    list(APPEND archives ${PREFIX}/source-${i}.tar.gz)
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${archives}
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "the archive follows its maker's git configuration")
endif()
execute_process(COMMAND tar -tvzf ${PREFIX}/source-0.tar.gz
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "(^|\n)[^\n]+" entries "${listing}")
foreach(entry IN LISTS entries)
    string(STRIP "${entry}" entry)
    if(NOT entry MATCHES "^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x) ")
        message(FATAL_ERROR "not 644 or 755: ${entry}")
    endif()
endforeach()
file(REMOVE_RECURSE ${PREFIX})
