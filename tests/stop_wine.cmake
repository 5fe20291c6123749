# Ends wine's server for the prefix PREFIX, and with it the session's
# services, once the last test is done, and waits for it to go; then
# removes the folder of its socket: TMP, or where TMP is empty (wine 10),
# the folder that the prefix names in its file "wineserver", in /tmp or in
# /run/user/UID.  No server running is no fault.  Then, with every
# program of wine's ended, the HOME that start_wine.cmake gave wineboot
# must be as empty as it was: wine has a HOME of its own.
if(TMP)
    set(tmpdir TMPDIR=${TMP})
else()
    set(tmpdir --unset=TMPDIR)
endif()
foreach(option -k -w)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${PREFIX} ${tmpdir}
            ${SERVER} ${option}
        OUTPUT_QUIET ERROR_QUIET)
endforeach()
if(TMP)
    file(REMOVE_RECURSE ${TMP})
elseif(EXISTS ${PREFIX}/wineserver)
    file(STRINGS ${PREFIX}/wineserver name LIMIT_COUNT 1)
    execute_process(COMMAND id -u OUTPUT_VARIABLE uid
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(name MATCHES "^wine-[A-Za-z0-9]+$")
        file(REMOVE_RECURSE /tmp/${name} /run/user/${uid}/${name})
    endif()
endif()
set(user_home ${PREFIX}-user-home)
if(EXISTS ${user_home})
    file(GLOB left LIST_DIRECTORIES true ${user_home}/* ${user_home}/.*)
    file(REMOVE_RECURSE ${user_home})
    if(left)
        message(FATAL_ERROR "wine wrote into the user's HOME: ${left}")
    endif()
endif()
