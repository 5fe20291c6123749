# Each entry of scripts/mutate.equivalent names one place of the sources
# as they are, so that a change to the code that moves or rewrites a line
# of the list shows here, not at the start of an hours-long run.
find_program(PYTHON3 python3)
if(NOT PYTHON3)
    message("skipped: no python3 (apt-get install python3)")
    return()
endif()
execute_process(COMMAND ${PYTHON3} ${SOURCE}/scripts/mutate --check
    RESULT_VARIABLE status ERROR_VARIABLE faults)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/mutate --check (status ${status}):\n${faults}")
endif()
