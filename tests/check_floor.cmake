# The benchmark's floor, FLOOR, prints the program's result line, PROGRAM's,
# for answers where the rounding points, f and the number of steps show:
# both ways over [0, 1], with many steps, and 2.36 -4.21 13, which another
# rounding point changes.
file(MAKE_DIRECTORY ${WORK})
foreach(answers "0 1 10" "1 0 10" "0 10 499" "2.36 -4.21 13" "1e8 1.0001e8 10"
        "-1 1 3000")
    file(WRITE ${WORK}/input "${answers}\n")
    foreach(program FLOOR PROGRAM)
        execute_process(COMMAND ${${program}} INPUT_FILE ${WORK}/input
            OUTPUT_VARIABLE out ERROR_QUIET)
        string(REGEX MATCH "Simpson tako rzecze: [^\n]*$" ${program}_line "${out}")
    endforeach()
    # The program refuses more steps than its limit: then the floor alone.
    if(PROGRAM_line AND NOT FLOOR_line STREQUAL PROGRAM_line)
        message(FATAL_ERROR "${answers}: the floor prints \"${FLOOR_line}\", "
            "the program \"${PROGRAM_line}\"")
    endif()
endforeach()
