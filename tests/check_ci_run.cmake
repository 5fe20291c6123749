# .ci/run leaves nothing in the temporary folder or in HOME when the
# README's test command fails: SOURCE's .ci/run runs in a tree of its own
# in PREFIX, beside a stand-in of scripts/needs that finds nothing
# missing, with stand-ins first on PATH (npm, which writes its cache where
# it is told to, as npm does, and in ~/.npm where not, and cmake, which
# makes the default workflow fail), and with a temporary folder and a
# HOME of its own, which must stay empty.
file(REMOVE_RECURSE ${PREFIX})
file(MAKE_DIRECTORY ${PREFIX}/bin ${PREFIX}/tmp ${PREFIX}/home)
# Writes the stand-in PATH, a shell script of the lines given.
function(stand_in path)
    list(JOIN ARGN "\n" body)
    file(WRITE ${PREFIX}/${path} "#!/bin/sh\n${body}\n")
    file(CHMOD ${PREFIX}/${path} PERMISSIONS OWNER_READ OWNER_WRITE
        OWNER_EXECUTE)
endfunction()
file(COPY ${SOURCE}/.ci/run DESTINATION ${PREFIX}/tree/.ci)
stand_in(tree/scripts/needs "exit 0")
stand_in(bin/npm
    "cache=$HOME/.npm"
    "while [ $# -gt 0 ]; do"
    "    [ \"$1\" = --cache ] && cache=$2"
    "    shift"
    "done"
    "mkdir -p \"$cache/_cacache\"")
stand_in(bin/cmake
    "if [ \"$*\" = '--workflow --list-presets' ]"
    "then printf '  \"default\"\\n'"
    "else echo 'the README test command fails here'"
    "exit 1"
    "fi")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${PREFIX}/bin:$ENV{PATH}"
        TMPDIR=${PREFIX}/tmp HOME=${PREFIX}/home CI=true
        bash ${PREFIX}/tree/.ci/run
    INPUT_FILE /dev/null
    RESULT_VARIABLE status
    OUTPUT_VARIABLE log
    ERROR_VARIABLE log)
if(status EQUAL 0)
    message(FATAL_ERROR ".ci/run passed with a failing test command:\n${log}")
endif()
if(NOT log MATCHES "the README test command fails here")
    message(FATAL_ERROR ".ci/run failed before the test command:\n${log}")
endif()
file(GLOB_RECURSE left LIST_DIRECTORIES true ${PREFIX}/tmp/* ${PREFIX}/home/*)
if(left)
    message(FATAL_ERROR ".ci/run left behind: ${left}")
endif()
file(REMOVE_RECURSE ${PREFIX})
