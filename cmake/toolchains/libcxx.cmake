# This machine, with clang++ and LLVM's C++ library, libc++ (Debian's
# libc++-N-dev and libc++abi-N-dev, for N the clang's version: 14 on
# Debian 12, 19 on Debian 13): the C++ library of macOS, FreeBSD and
# Android.  The tests, which link Debian's GoogleTest, built against
# libstdc++, are built apart with this machine's default compiler.
set(CMAKE_CXX_COMPILER clang++)
# And clang for C (bench/floor.c, which takes no C++ library).
set(CMAKE_C_COMPILER clang)
include(${CMAKE_CURRENT_LIST_DIR}/../Tools.cmake)
simpson_find_compiler()
simpson_llvm_version(llvm)
simpson_need_file(libc++-${llvm}-dev /usr/lib/llvm-${llvm}/lib/libc++.a)
simpson_need_file(libc++abi-${llvm}-dev /usr/lib/llvm-${llvm}/lib/libc++abi.a)
# For compiling and for linking, where CMake passes C++'s flags too.
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(SIMPSON_SUITE_APART ON)
