# simpson_find_tool(VAR PACKAGE NAMES name... [other find_program options])
# finds a program that the build cannot go without, as find_program does,
# or stops the configure step with the Debian package that holds it: a
# new machine then learns what to install, not only what is missing.
function(simpson_find_tool var package)
    find_program(${var} ${ARGN})
    if(NOT ${var})
        list(GET ARGN 1 name)
        simpson_missing(${name} ${package})
    endif()
endfunction()

# Stops the configure step: name is missing, and package holds it.
function(simpson_missing name package)
    message(FATAL_ERROR "simpson: this build needs ${name}, which is "
        "not installed here (apt-get install ${package})")
endfunction()

# simpson_need_file(PACKAGE PATH...) stops the configure step, naming
# PACKAGE, unless one of the files PATH (which may hold wildcards) exists.
function(simpson_need_file package)
    file(GLOB found ${ARGN})
    if(NOT found)
        list(GET ARGN 0 path)
        get_filename_component(name "${path}" NAME)
        simpson_missing(${name} ${package})
    endif()
endfunction()

# simpson_find_compiler() stops the configure step before CMake looks for
# a compiler that is not installed, naming its Debian package: clang for
# clang++, g++-<triple> for a cross compiler (g++-mingw-w64-x86-64 for
# Windows's).
function(simpson_find_compiler)
    if(NOT CMAKE_CXX_COMPILER OR IS_ABSOLUTE "${CMAKE_CXX_COMPILER}")
        return()
    endif()
    if(CMAKE_CXX_COMPILER MATCHES "^clang")
        set(package clang)
    elseif(CMAKE_CXX_COMPILER MATCHES "^x86_64-w64-mingw32-")
        set(package g++-mingw-w64-x86-64)
    elseif(CMAKE_CXX_COMPILER MATCHES "^(.+)-g\\+\\+")
        set(package g++-${CMAKE_MATCH_1})
    else()
        return()
    endif()
    simpson_find_tool(SIMPSON_CXX_FOUND ${package}
        NAMES ${CMAKE_CXX_COMPILER} NO_CACHE)
endfunction()

# simpson_llvm_version(VAR) sets VAR to the major version of the clang++
# on PATH (14 on Debian 12, 19 on Debian 13), whose LLVM packages carry it
# in their names: before the project's languages are set up, for a
# toolchain file.
function(simpson_llvm_version var)
    execute_process(COMMAND clang++ -dumpversion
        OUTPUT_VARIABLE version OUTPUT_STRIP_TRAILING_WHITESPACE
        RESULT_VARIABLE status ERROR_QUIET)
    if(NOT status EQUAL 0 OR NOT version MATCHES "^([0-9]+)")
        simpson_missing(clang++ clang)
    endif()
    set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# simpson_status(TEXT...) says TEXT (its pieces joined, no semicolon in
# them) as message(STATUS) does, its words wrapped so that each line, "-- "
# or its indent included, fits an 80-column terminal: a word longer than
# that stands on a line of its own.
function(simpson_status)
    string(JOIN "" text ${ARGN})
    string(REGEX REPLACE "[ \t\n]+" ";" words "${text}")
    set(line "")
    set(lines "")
    foreach(word IN LISTS words)
        string(LENGTH "${line} ${word}" length)
        if(line STREQUAL "")
            set(line "${word}")
        elseif(length GREATER 77)
            list(APPEND lines "${line}")
            set(line "   ${word}")
        else()
            string(APPEND line " ${word}")
        endif()
    endforeach()
    list(APPEND lines "${line}")
    list(JOIN lines "\n" shown)
    message(STATUS "${shown}")
endfunction()
