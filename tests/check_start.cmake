# Starts the program once with no input: it asks its first question and
# refuses the missing answer, with status 1.
string(REPLACE "|" ";" COMMAND "${COMMAND}")
execute_process(
    COMMAND ${COMMAND}
    INPUT_FILE /dev/null
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
    RESULT_VARIABLE status)
if(NOT status EQUAL 1 OR NOT output MATCHES "^Podaj poczatek")
    message(FATAL_ERROR
        "${COMMAND}: status ${status}\n${output}\n${errors}")
endif()
