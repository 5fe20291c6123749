# 32-bit x86 Linux, with Debian's g++-i686-linux-gnu.  This machine's
# kernel runs the program as it is.  The x87 unit's excess precision is
# turned off by the build itself (cmake/CompileOptions.cmake).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(triple i686-linux-gnu)
set(CMAKE_CXX_COMPILER ${triple}-g++)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
