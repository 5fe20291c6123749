# The tests of the build: the suite that runs the program as a user does,
# the manual page, and the install.

# The command that starts the program under test: a launcher where the
# program needs one (the toolchain's CMAKE_CROSSCOMPILING_EMULATOR), then
# its path.  Point it at an installed program to test that one instead.
set(SIMPSON_TEST_COMMAND "" CACHE STRING
    "Command that starts the program under test; empty: the program just built")
if(SIMPSON_TEST_COMMAND)
    set(program_command ${SIMPSON_TEST_COMMAND})
else()
    set(program_command
        ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:simpson>)
endif()

# A Windows program writes CRLF line ends, and runs under wine, which puts
# a console of its own between the program and a terminal.
set(program_is_windows ${WIN32})

if(NOT CMAKE_CROSSCOMPILING)
    add_subdirectory(tests)
else()
    # The suite runs on this machine, so it is built by this machine's
    # compiler, as a project of its own, and started by this CTest.
    include(ExternalProject)
    set(suite_dir ${CMAKE_BINARY_DIR}/suite)
    string(REPLACE ";" "|" command_arg "${program_command}")
    ExternalProject_Add(suite
        SOURCE_DIR ${PROJECT_SOURCE_DIR}/tests
        BINARY_DIR ${suite_dir}
        LIST_SEPARATOR |
        CMAKE_ARGS
            -DCMAKE_BUILD_TYPE=Release
            -DSIMPSON_TEST_COMMAND=${command_arg}
            -DSIMPSON_TEST_WINDOWS=${program_is_windows}
            -DCMAKE_COMPILE_WARNING_AS_ERROR=${CMAKE_COMPILE_WARNING_AS_ERROR}
        INSTALL_COMMAND ""
        BUILD_ALWAYS ON
        DEPENDS simpson)
    # CTest reads the suite's own test list; before the suite is built
    # there is none, and a test run then fails for finding no test.
    file(WRITE ${CMAKE_BINARY_DIR}/suite_tests.cmake
        "include(\"${suite_dir}/CTestTestfile.cmake\" OPTIONAL)\n")
    set_property(DIRECTORY APPEND PROPERTY
        TEST_INCLUDE_FILES ${CMAKE_BINARY_DIR}/suite_tests.cmake)
endif()

# Both manual pages render without a warning, where groff is installed.
# The Polish page is UTF-8, rendered for a terminal: groff's default
# PostScript device lacks some Polish letters.
find_program(GROFF groff)
if(GROFF)
    add_test(NAME ManualRendersWithoutWarnings
        COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF}
            -DPAGE=${PROJECT_SOURCE_DIR}/man/simpson.1
            -P ${PROJECT_SOURCE_DIR}/tests/check_manual.cmake)
    add_test(NAME PolishManualRendersWithoutWarnings
        COMMAND ${CMAKE_COMMAND} -DGROFF=${GROFF}
            -DPAGE=${PROJECT_SOURCE_DIR}/man/pl/simpson.1
            -DOPTIONS=-K|utf8|-T|utf8
            -P ${PROJECT_SOURCE_DIR}/tests/check_manual.cmake)
endif()

# An install into a fresh prefix holds the program, which runs, and its
# manual page.
string(REPLACE ";" "|" launcher_arg "${CMAKE_CROSSCOMPILING_EMULATOR}")
add_test(NAME InstallPutsProgramAndManualInPlace
    COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
        -DPREFIX=${PROJECT_BINARY_DIR}/installed
        -DLAUNCHER=${launcher_arg}
        -DPROGRAM=simpson${CMAKE_EXECUTABLE_SUFFIX}
        -P ${PROJECT_SOURCE_DIR}/tests/check_install.cmake)
set_tests_properties(InstallPutsProgramAndManualInPlace PROPERTIES
    FIXTURES_REQUIRED program)
