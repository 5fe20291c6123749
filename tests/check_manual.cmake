# Renders the manual page with all warnings on and fails on any of them:
# groff reports a warning on standard error but still exits 0.
execute_process(
    COMMAND ${GROFF} -man -ww -z ${PAGE}
    RESULT_VARIABLE status
    ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff on ${PAGE} (status ${status}):\n${warnings}")
endif()
