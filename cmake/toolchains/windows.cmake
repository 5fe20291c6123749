# 64-bit Windows, with Debian's g++-mingw-w64-x86-64 (its POSIX threads
# variant); the tests start the program under wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(triple x86_64-w64-mingw32)
set(CMAKE_CXX_COMPILER ${triple}-g++-posix)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)

# Wine keeps its state in a prefix: one in the build directory, so that
# no test writes to the home directory.  Its own diagnostics off: they
# would go to the standard error that the tests compare.  Debian puts
# wine64 and wineserver outside PATH.  The tests start wine's server and
# session once, before the first run of the program (cmake/Tests.cmake).
set(SIMPSON_LAUNCHER_PACKAGE wine64)
find_program(SIMPSON_WINE NAMES wine64 wine PATHS /usr/lib/wine
    NO_CMAKE_FIND_ROOT_PATH)
find_program(SIMPSON_WINESERVER NAMES wineserver64 wineserver
    PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(NOT SIMPSON_WINE)
    set(SIMPSON_WINE wine64)
endif()
set(SIMPSON_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine)
# Its server keeps its socket in a folder of its own under TMPDIR: one in
# the build directory too, which the tests remove with the server once
# they are done, so that nothing of wine's is left running or lying about.
# Wine 10 (Debian 13's) makes that folder, wine-XXXXXX, in /tmp or in
# /run/user/UID and names it in the prefix, and its server aborts when
# TMPDIR is set at all: there TMPDIR is unset, and the tests remove the
# folder that the prefix names (tests/stop_wine.cmake).
set(SIMPSON_WINE_TMP ${CMAKE_BINARY_DIR}/wine-tmp)
execute_process(COMMAND ${SIMPSON_WINE} --version
    OUTPUT_VARIABLE wine_version ERROR_QUIET)
if(wine_version MATCHES "^wine-([0-9]+)" AND CMAKE_MATCH_1 GREATER_EQUAL 10)
    set(SIMPSON_WINE_TMP "")
endif()
if(SIMPSON_WINE_TMP)
    set(wine_tmpdir TMPDIR=${SIMPSON_WINE_TMP})
else()
    set(wine_tmpdir -u TMPDIR)
endif()

# With the address space laid out at random, now and then a mapping lands
# where wine puts the shared user data at 0x7ffe0000; wine then ends with
# status 1 before the program starts, its message ("failed to map the
# shared user data") hidden by WINEDEBUG=-all.  Here that was 2 runs in
# 22,500 of `simpson.exe --version`, 15 at a time with WINEDEBUG=err+all,
# and 0 in 22,500 under setarch -R.  A fixed layout never collides:
# setarch -R, where the system lets a process turn randomization off.
find_program(SIMPSON_SETARCH setarch NO_CMAKE_FIND_ROOT_PATH)
set(fixed_layout "")
if(SIMPSON_SETARCH)
    execute_process(COMMAND ${SIMPSON_SETARCH} -R true
        RESULT_VARIABLE setarch_status OUTPUT_QUIET ERROR_QUIET)
    if(setarch_status EQUAL 0)
        set(fixed_layout ${SIMPSON_SETARCH} -R)
    endif()
endif()
# Wine's first start writes into HOME too (the menus and desktop folders
# of XDG's layout): wine has a HOME of its own in the build directory, so
# that the user's stays as it was.
set(SIMPSON_WINE_HOME ${CMAKE_BINARY_DIR}/wine-home)
set(CMAKE_CROSSCOMPILING_EMULATOR ${fixed_layout}
    env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME ${wine_tmpdir}
    WINEPREFIX=${SIMPSON_WINE_PREFIX} HOME=${SIMPSON_WINE_HOME}
    WINEDEBUG=-all ${SIMPSON_WINE})
