# The exhaustive checks of verify/, which include main.cpp: built with the
# program, so that a change of main.cpp that breaks them fails the build,
# and each run on a small sample as a test.  verify/sine and
# verify/readback run them over every float.
find_package(Threads REQUIRED)
add_executable(verify_sine verify/sine.cpp)
simpson_compile_options(verify_sine)
target_link_libraries(verify_sine PRIVATE Threads::Threads)
add_executable(verify_readback verify/readback.cpp)
simpson_compile_options(verify_readback)
# Strides prime, so that a sample meets every exponent and all low bits:
# every 4099th float beyond pi for the sine (some 400,000 with both
# signs), every 65537th bit pattern for the reader (65,000 in four
# forms), each well under a second.
add_test(NAME RepairedSineAgreesOnASample
    COMMAND verify_sine 4099 sample)
add_test(NAME ReaderReadsBackASample COMMAND verify_readback 65537 2)

# The benchmark's floor (bench/floor.c) does the program's job: in C, as
# the benchmark builds it, and with the same result for the answers of
# tests/check_floor.cmake, so that a change of f or of the rule in main.cpp
# fails until the floor follows.
# Linked as the program is, statically where it can be, so that
# bench/startup sets like beside like.
enable_language(C)
add_executable(floor bench/floor.c)
target_compile_options(floor PRIVATE -O2 -ffp-contract=off ${SIMPSON_FP_OPTIONS})
target_link_libraries(floor PRIVATE m)
simpson_choose_link(floor)
add_test(NAME FloorDoesTheSameJob
    COMMAND ${CMAKE_COMMAND} -DFLOOR=$<TARGET_FILE:floor>
        -DPROGRAM=$<TARGET_FILE:simpson> -DWORK=${PROJECT_BINARY_DIR}/floor-check
        -P ${PROJECT_SOURCE_DIR}/tests/check_floor.cmake)
