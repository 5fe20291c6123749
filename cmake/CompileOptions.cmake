# Compile options shared by the program and its tests, for a build made
# any way: a preset, a toolchain file, or just CMAKE_CXX_COMPILER.

# C++17 without extensions, strict warnings, and IEEE arithmetic with no
# fused multiply-add, so that the rounding points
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
            -ffp-contract=off)
        if(SIMPSON_SANITIZE)
            set(sanitizers
                -fsanitize=address,undefined -fno-sanitize-recover=all
                -fno-omit-frame-pointer)
            target_compile_options(${target} PRIVATE ${sanitizers})
            target_link_options(${target} PRIVATE ${sanitizers})
        endif()
    endif()
endfunction()
