# What the toolchains here share: Debian's cross compiler for the target
# `triple`, set by the toolchain file that includes this one, with the
# target's libraries and headers in /usr/<triple>.  Those are found in the
# target's tree only; programs, such as groff for the test of the manual
# page, on this machine.  qemu-user is pointed at the same tree (-L), where
# a dynamically linked program finds its loader; a static one needs
# nothing of it.
include(${CMAKE_CURRENT_LIST_DIR}/../Tools.cmake)
simpson_find_compiler()
# The package that holds the launcher, where the tests need one.
set(SIMPSON_LAUNCHER_PACKAGE qemu-user)
set(CMAKE_FIND_ROOT_PATH /usr/${triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
