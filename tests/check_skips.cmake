# The list that ctest prints after the tests (list_skips.cmake), read from
# a log of five tests (skips/LastTest.log): a skip with its "skipped: "
# line, a test that passed, a GoogleTest skip whose reason is too long for
# one line with its name, a failure whose output holds a "skipped: " line,
# colour codes, an unmatched bracket and a semicolon, and a failure that
# ran for the whole time limit.  Each skip is listed with its reason, the
# pass is not, each failure is listed as a failure, the second as a
# time-out, and no line passes 80 columns but a reason that is longer by
# itself.
execute_process(
    COMMAND ${CMAKE_COMMAND} -DLOGS=${CMAKE_CURRENT_LIST_DIR}/skips
        -DTIMEOUT_DEFAULT=300 -P ${CMAKE_CURRENT_LIST_DIR}/list_skips.cmake
    ERROR_VARIABLE listed
    COMMAND_ERROR_IS_FATAL ANY)
set(expected "Skipped, and why:
  ManualRendersWithoutWarnings: no groff (apt-get install groff-base)
  Typed/AtATerminal.ShowsTheDialogue/0:
    wine puts a console of its own between the program and the terminal; \
here a reason long enough to pass 80 columns
Failed:
  PageInChromium: failed
  ErrorFigure: timed out after 300 s
")
if(NOT listed STREQUAL expected)
    message(FATAL_ERROR "listed:\n${listed}\nexpected:\n${expected}")
endif()
