# Starts wine's server for the prefix PREFIX, with its socket's folder
# under TMP (or, where TMP is empty, where wine 10 puts it, TMPDIR unset),
# kept for two minutes after its last program (stop_wine.cmake ends it
# sooner), and boots its session by running wineboot under LAUNCHER, with
# every output on /dev/null so that nothing waits for the services that
# stay.
string(REPLACE "|" ";" LAUNCHER "${LAUNCHER}")
file(MAKE_DIRECTORY ${PREFIX})
if(TMP)
    file(MAKE_DIRECTORY ${TMP})
    set(tmpdir TMPDIR=${TMP})
else()
    set(tmpdir --unset=TMPDIR)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${PREFIX} ${tmpdir}
        ${SERVER} --persistent=120
    OUTPUT_FILE /dev/null
    ERROR_FILE /dev/null
    RESULT_VARIABLE status)
# 2: a server for the prefix is running already.
if(NOT status EQUAL 0 AND NOT status EQUAL 2)
    message(FATAL_ERROR "${SERVER}: status ${status}")
endif()
execute_process(
    COMMAND ${LAUNCHER} wineboot --init
    INPUT_FILE /dev/null
    OUTPUT_FILE /dev/null
    ERROR_FILE /dev/null
    COMMAND_ERROR_IS_FATAL ANY)
