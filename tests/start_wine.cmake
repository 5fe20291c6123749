# Starts wine's server for the prefix PREFIX, with its socket's folder
# under TMP (or, where TMP is empty, where wine 10 puts it, TMPDIR unset),
# kept for two minutes after its last program (stop_wine.cmake ends it
# sooner), and boots its session by running wineboot under LAUNCHER, with
# every output on /dev/null so that nothing waits for the services that
# stay.  wineboot runs for a user whose HOME is an empty folder beside the
# prefix, PREFIX-user-home, which the session's services must leave empty
# (stop_wine.cmake checks it once they are gone): LAUNCHER gives wine a
# HOME of its own.
string(REPLACE "|" ";" LAUNCHER "${LAUNCHER}")
file(MAKE_DIRECTORY ${PREFIX} ${HOME_OF_WINE})
set(user_home ${PREFIX}-user-home)
file(REMOVE_RECURSE ${user_home})
file(MAKE_DIRECTORY ${user_home})
if(TMP)
    file(MAKE_DIRECTORY ${TMP})
    set(tmpdir TMPDIR=${TMP})
else()
    set(tmpdir --unset=TMPDIR)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${PREFIX} ${tmpdir}
        HOME=${HOME_OF_WINE} ${SERVER} --persistent=120
    OUTPUT_FILE /dev/null
    ERROR_FILE /dev/null
    RESULT_VARIABLE status)
# 2: a server for the prefix is running already.
if(NOT status EQUAL 0 AND NOT status EQUAL 2)
    message(FATAL_ERROR "${SERVER}: status ${status}")
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${user_home} ${LAUNCHER} wineboot --init
    INPUT_FILE /dev/null
    OUTPUT_FILE /dev/null
    ERROR_FILE /dev/null
    COMMAND_ERROR_IS_FATAL ANY)
