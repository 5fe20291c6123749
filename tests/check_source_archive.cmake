# The source archive (scripts/source-archive) of the source's commit,
# SOURCE's HEAD, is the same bytes whatever git configuration and
# environment its maker has, holds every file of the commit, and holds
# files of mode 644 and programs and folders of 755.  It is made in PREFIX
# twice: once from SOURCE for a user with no configuration, and once from
# a clone of SOURCE whose .git/info/attributes leaves a file out, made from
# a template that does the same, for a user whose configuration sets git's
# own default tar.umask, 002, turns line ends to CRLF (core.autocrlf, and
# an attributes file) and names that template (init.templateDir), with
# GIT_TEMPLATE_DIR, GIT_DIR and GZIP in the environment too.
#
# Only a source that is a git clone of its own has a commit to archive: a
# source archive unpacked inside another git work tree is none.
include(${CMAKE_CURRENT_LIST_DIR}/own_clone.cmake)
require_own_clone(", and an archive is made of a commit")
execute_process(COMMAND ${GIT} -C ${SOURCE} rev-parse --verify HEAD
    OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)

file(REMOVE_RECURSE ${PREFIX})
set(hostile ${PREFIX}/hostile)
file(WRITE ${hostile}/template/info/attributes "README.md export-ignore\n")
file(WRITE ${hostile}/attributes "* text eol=crlf\nLICENSE export-ignore\n")
file(WRITE ${hostile}/home/.gitconfig "[tar]\n\tumask = 0002\n[core]
\tautocrlf = true\n\tattributesFile = ${hostile}/attributes
[init]\n\ttemplateDir = ${hostile}/template\n")
file(WRITE ${hostile}/home/.config/git/attributes "* text eol=crlf\n")
file(MAKE_DIRECTORY ${PREFIX}/clean-home)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env GIT_TEMPLATE_DIR=${hostile}/template
        ${GIT} clone -q ${SOURCE} ${PREFIX}/clone
    COMMAND_ERROR_IS_FATAL ANY)

set(clean_env HOME=${PREFIX}/clean-home --unset=XDG_CONFIG_HOME
    --unset=GIT_CONFIG_GLOBAL --unset=GIT_TEMPLATE_DIR --unset=GZIP)
set(hostile_env HOME=${hostile}/home --unset=XDG_CONFIG_HOME
    --unset=GIT_CONFIG_GLOBAL GIT_TEMPLATE_DIR=${hostile}/template
    GIT_DIR=${PREFIX}/nowhere GZIP=--rsyncable)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${clean_env}
        ${SOURCE}/scripts/source-archive ${SOURCE} ${commit}
        ${PREFIX}/clean.tar.gz
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${hostile_env}
        ${SOURCE}/scripts/source-archive ${PREFIX}/clone ${commit}
        ${PREFIX}/hostile.tar.gz
    COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${PREFIX}/clean.tar.gz ${PREFIX}/hostile.tar.gz
    RESULT_VARIABLE different)
if(different)
    message(FATAL_ERROR "the archive follows its maker's git configuration "
        "or environment")
endif()

execute_process(COMMAND tar -tvzf ${PREFIX}/clean.tar.gz
    OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "(^|\n)[^\n]+" entries "${listing}")
set(archived "")
foreach(entry IN LISTS entries)
    string(STRIP "${entry}" entry)
    if(NOT entry MATCHES "^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x) ")
        message(FATAL_ERROR "not 644 or 755: ${entry}")
    endif()
    if(entry MATCHES "^-.* simpson-[0-9.]+-src/(.+)$")
        list(APPEND archived "${CMAKE_MATCH_1}")
    endif()
endforeach()
execute_process(COMMAND ${GIT} -C ${SOURCE} ls-tree -r --name-only ${commit}
    OUTPUT_VARIABLE tracked OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" tracked "${tracked}")
list(SORT tracked)
list(SORT archived)
if(NOT archived STREQUAL tracked)
    message(FATAL_ERROR "the archive does not hold every file of the commit")
endif()
file(REMOVE_RECURSE ${PREFIX})
