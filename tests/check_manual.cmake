# Renders a manual page with all warnings on and fails on any of them:
# groff reports a warning on standard error but still exits 0.  OPTIONS
# (separated by |) choose the input encoding and the device.  groff is
# looked for as the test runs, so that one installed after the build is
# found; without it the test says so, and ctest reports it as skipped.
find_program(GROFF groff)
if(NOT GROFF)
    message("skipped: no groff (apt-get install groff-base)")
    return()
endif()
string(REPLACE "|" ";" OPTIONS "${OPTIONS}")
execute_process(
    COMMAND ${GROFF} ${OPTIONS} -man -ww -z ${PAGE}
    RESULT_VARIABLE status
    ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff on ${PAGE} (status ${status}):\n${warnings}")
endif()
