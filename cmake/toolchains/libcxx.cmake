# This machine, with clang++ and LLVM's C++ library, libc++ (Debian's
# libc++-14-dev and libc++abi-14-dev): the C++ library of macOS, FreeBSD
# and Android.  The tests, which link Debian's GoogleTest, built against
# libstdc++, are built apart with this machine's default compiler.
set(CMAKE_CXX_COMPILER clang++)
include(${CMAKE_CURRENT_LIST_DIR}/../Tools.cmake)
simpson_find_compiler()
simpson_need_file(libc++-14-dev /usr/lib/llvm-*/lib/libc++.a)
simpson_need_file(libc++abi-14-dev /usr/lib/llvm-*/lib/libc++abi.a)
set(CMAKE_CXX_FLAGS_INIT -stdlib=libc++)
set(CMAKE_EXE_LINKER_FLAGS_INIT -stdlib=libc++)
set(SIMPSON_SUITE_APART ON)
