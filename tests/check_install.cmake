# Installs the build into PREFIX and checks what a user finds there: the
# program PROGRAM, which runs (under LAUNCHER, where it needs one), and its
# manual page.
file(REMOVE_RECURSE ${PREFIX})
execute_process(
    COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
    OUTPUT_QUIET
    COMMAND_ERROR_IS_FATAL ANY)

include(GNUInstallDirs)
set(manual ${PREFIX}/${CMAKE_INSTALL_MANDIR}/man1/simpson.1)
if(NOT EXISTS ${manual})
    message(FATAL_ERROR "no manual page at ${manual}")
endif()

string(REPLACE "|" ";" LAUNCHER "${LAUNCHER}")
file(WRITE ${PREFIX}/answers "0 1 10\n")
execute_process(
    COMMAND ${LAUNCHER} ${PREFIX}/${CMAKE_INSTALL_BINDIR}/${PROGRAM}
    INPUT_FILE ${PREFIX}/answers
    OUTPUT_VARIABLE output
    RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT output MATCHES "\nSimpson tako rzecze: 1\\.70652$")
    message(FATAL_ERROR "installed program: status ${status}, output:\n${output}")
endif()
