# 64-bit Windows, with Debian's g++-mingw-w64-x86-64 (its POSIX threads
# variant); the tests start the program under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)

# Libraries and headers from the target's own tree only; programs, such
# as groff for the test of the manual page, from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Wine keeps its state in a prefix: one in the build directory, made once
# by the first test (tests/CMakeLists.txt), so that no test writes to the
# home directory.  Its own diagnostics off: they would go to the
# standard error that the tests compare.  Debian puts wine64 outside PATH.
find_program(SIMPSON_WINE NAMES wine64 wine PATHS /usr/lib/wine
    NO_CMAKE_FIND_ROOT_PATH)
if(NOT SIMPSON_WINE)
    set(SIMPSON_WINE wine64)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR
    env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all ${SIMPSON_WINE})
