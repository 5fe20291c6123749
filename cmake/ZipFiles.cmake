# simpson_zip_files(PACKAGE FOLDER FILES...): writes the zip PACKAGE of
# FILES, paths relative to FOLDER, the same bytes whoever makes it: with
# Info-ZIP's zip, without the extra fields that hold owners and access
# times (-X) and without entries for folders (-D), the files in the order
# given, each with the time SOURCE_DATE_EPOCH taken in UTC, and none of
# the options that zip would take from the environment (ZIPOPT, ZIP).  A
# zip keeps times in steps of two seconds, so an odd time is kept one
# second less.
include(${CMAKE_CURRENT_LIST_DIR}/Tools.cmake)

function(simpson_zip_files package folder)
    simpson_find_tool(ZIP zip NAMES zip)
    find_program(TOUCH touch REQUIRED)
    execute_process(
        COMMAND ${TOUCH} -d @$ENV{SOURCE_DATE_EPOCH} ${ARGN}
        WORKING_DIRECTORY ${folder}
        COMMAND_ERROR_IS_FATAL ANY)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E env --unset=ZIPOPT --unset=ZIP TZ=UTC
            LC_ALL=C ${ZIP} -X -D -q -9 ${package} ${ARGN}
        WORKING_DIRECTORY ${folder}
        COMMAND_ERROR_IS_FATAL ANY)
endfunction()
