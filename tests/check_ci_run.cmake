# .ci/run leaves nothing in the temporary folder when the README's test
# command fails: it runs here (SOURCE's) with stand-ins first on PATH that
# say every package is installed and make the default workflow fail, and
# with a temporary folder of its own in PREFIX, which must stay empty.
file(REMOVE_RECURSE ${PREFIX})
file(MAKE_DIRECTORY ${PREFIX}/bin ${PREFIX}/tmp)
# Writes the stand-in NAME, a shell script of the lines given.
function(stand_in name)
    list(JOIN ARGN "\n" body)
    file(WRITE ${PREFIX}/bin/${name} "#!/bin/sh\n${body}\n")
    file(CHMOD ${PREFIX}/bin/${name} PERMISSIONS OWNER_READ OWNER_WRITE
        OWNER_EXECUTE)
endfunction()
stand_in(dpkg-query "echo 'install ok installed'")
stand_in(npm "exit 0")
stand_in(cmake
    "if [ \"$*\" = '--workflow --list-presets' ]"
    "then printf '  \"default\"\\n'"
    "else echo 'the README test command fails here'"
    "exit 1"
    "fi")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env "PATH=${PREFIX}/bin:$ENV{PATH}"
        TMPDIR=${PREFIX}/tmp CI=true bash ${SOURCE}/.ci/run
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
file(GLOB left ${PREFIX}/tmp/*)
if(left)
    message(FATAL_ERROR ".ci/run left in the temporary folder: ${left}")
endif()
file(REMOVE_RECURSE ${PREFIX})
