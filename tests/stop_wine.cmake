# Ends wine's server for the prefix PREFIX, and with it the session's
# services, once the last test is done, and waits for it to go; then
# removes TMP, the folder of its socket.  No server running is no fault.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${PREFIX} TMPDIR=${TMP}
        ${SERVER} -k
    OUTPUT_QUIET ERROR_QUIET)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${PREFIX} TMPDIR=${TMP}
        ${SERVER} -w
    OUTPUT_QUIET ERROR_QUIET)
file(REMOVE_RECURSE ${TMP})
