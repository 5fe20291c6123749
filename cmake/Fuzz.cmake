# The fuzz targets of fuzz/, built with clang's libFuzzer and with
# AddressSanitizer and UndefinedBehaviorSanitizer, and a short run of each
# as a test: from the starting inputs in fuzz/corpus/, bounded by time and by
# runs, with what it adds to the corpus and any input that fails kept in
# the build directory (fuzz/).  A failing input is a row for the tests.

if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "simpson: the fuzz targets need clang++ (libFuzzer)")
endif()
set(sanitizers -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
# libFuzzer and the sanitizers' runtimes are a package apart from clang's:
# without them the targets would fail only at their link.
include(CheckCXXSourceCompiles)
set(CMAKE_REQUIRED_QUIET ON)
set(CMAKE_REQUIRED_LINK_OPTIONS ${sanitizers})
check_cxx_source_compiles([=[
    #include <cstddef>
    #include <cstdint>
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t*, std::size_t)
    { return 0; }
]=] SIMPSON_CAN_LINK_FUZZER)
unset(CMAKE_REQUIRED_LINK_OPTIONS)
unset(CMAKE_REQUIRED_QUIET)
if(NOT SIMPSON_CAN_LINK_FUZZER)
    # Tried again at the next configure, once the package is installed.
    unset(SIMPSON_CAN_LINK_FUZZER CACHE)
    string(REGEX MATCH "^[0-9]+" major ${CMAKE_CXX_COMPILER_VERSION})
    message(FATAL_ERROR "simpson: the fuzz targets need libFuzzer, which is "
        "not installed here (apt-get install libclang-rt-${major}-dev)")
endif()
set(SIMPSON_FUZZ_SECONDS 30 CACHE STRING
    "How long each fuzz target's test runs, in seconds")
set(SIMPSON_FUZZ_RUNS 50000000 CACHE STRING
    "The most inputs that each fuzz target's test tries")
enable_testing()

foreach(target dialogue reader)
    add_executable(${target}_fuzzer fuzz/${target}_fuzzer.cpp)
    simpson_compile_options(${target}_fuzzer)
    target_compile_options(${target}_fuzzer PRIVATE ${sanitizers} -g)
    target_link_options(${target}_fuzzer PRIVATE ${sanitizers})
    set(work ${PROJECT_BINARY_DIR}/fuzz/${target})
    file(MAKE_DIRECTORY ${work}/corpus)
    string(SUBSTRING ${target} 0 1 first)
    string(TOUPPER ${first} first)
    string(SUBSTRING ${target} 1 -1 rest)
    add_test(NAME ${first}${rest}FuzzerFindsNothing
        COMMAND ${target}_fuzzer -max_total_time=${SIMPSON_FUZZ_SECONDS}
            -runs=${SIMPSON_FUZZ_RUNS} -print_final_stats=1
            -artifact_prefix=${work}/ ${work}/corpus
            ${PROJECT_SOURCE_DIR}/fuzz/corpus/${target})
    set_tests_properties(${first}${rest}FuzzerFindsNothing PROPERTIES
        TIMEOUT 600)
endforeach()
