# Compile options shared by the program and its tests, for a build made
# any way: a preset, a toolchain file, or just CMAKE_CXX_COMPILER.

# The printed digits depend on every double being rounded to float exactly
# where the code says.  Where the compiler evaluates floating-point
# expressions in a wider format (FLT_EVAL_METHOD other than 0, as with the
# x87 unit of 32-bit x86), g++ keeps that excess precision through the
# casts, and the digits change with the optimisation level.  Ask for SSE
# arithmetic there, and refuse a compiler that still has excess precision.
include(CheckCXXSourceCompiles)
include(${CMAKE_CURRENT_LIST_DIR}/Tools.cmake)
set(_simpson_probe [=[
    #include <cfloat>
    static_assert(FLT_EVAL_METHOD == 0, "excess precision");
    int main() { return 0; }
]=])
set(CMAKE_REQUIRED_QUIET ON)
check_cxx_source_compiles("${_simpson_probe}" SIMPSON_FLT_EVAL_METHOD_0)
set(SIMPSON_FP_OPTIONS "")
if(NOT SIMPSON_FLT_EVAL_METHOD_0)
    set(CMAKE_REQUIRED_FLAGS "-msse2 -mfpmath=sse")
    check_cxx_source_compiles("${_simpson_probe}" SIMPSON_FLT_EVAL_METHOD_0_SSE)
    unset(CMAKE_REQUIRED_FLAGS)
    if(NOT SIMPSON_FLT_EVAL_METHOD_0_SSE)
        message(FATAL_ERROR "simpson: ${CMAKE_CXX_COMPILER} evaluates "
            "floating point with excess precision (FLT_EVAL_METHOD is not 0), "
            "which would change the printed digits")
    endif()
    set(SIMPSON_FP_OPTIONS -msse2 -mfpmath=sse)
    simpson_status("simpson: FLT_EVAL_METHOD is not 0 for this compiler: "
        "adding -msse2 -mfpmath=sse, which rounds every float and double "
        "operation to its own type")
endif()
unset(CMAKE_REQUIRED_QUIET)

# C++17 without extensions, strict warnings, and IEEE arithmetic with no
# excess precision and no fused multiply-add, so that the rounding points
# written in the code are the only ones.
function(simpson_compile_options target)
    target_compile_features(${target} PRIVATE cxx_std_17)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF)
    if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        target_compile_options(${target} PRIVATE
            -Wall -Wextra -Wpedantic
            -Wconversion -Wsign-conversion -Wfloat-conversion
            -Wdouble-promotion -Wshadow -Wold-style-cast -Wcast-qual
            -Wformat=2
            -ffp-contract=off ${SIMPSON_FP_OPTIONS})
        if(SIMPSON_SANITIZE)
            set(sanitizers
                -fsanitize=address,undefined -fno-sanitize-recover=all
                -fno-omit-frame-pointer)
            target_compile_options(${target} PRIVATE ${sanitizers})
            target_link_options(${target} PRIVATE ${sanitizers})
        endif()
    endif()
endfunction()
