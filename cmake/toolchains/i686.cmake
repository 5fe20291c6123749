# 32-bit x86 Linux, with Debian's g++-i686-linux-gnu.  This machine's
# kernel runs the program as it is.  The x87 unit's excess precision is
# turned off by the build itself (cmake/CompileOptions.cmake).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_CXX_COMPILER i686-linux-gnu-g++)

# Libraries and headers from the target's own tree only; programs, such
# as groff for the test of the manual page, from this machine.
set(CMAKE_FIND_ROOT_PATH /usr/i686-linux-gnu)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

