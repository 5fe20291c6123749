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
