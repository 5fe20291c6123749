# The tests of the build: the suite that runs the program as a user does,
# the manual pages, the install and the package.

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
# A WebAssembly program runs under Node.js, which hands it its arguments
# as UTF-8 text.
if(CMAKE_SYSTEM_NAME STREQUAL "WASI")
    set(program_is_wasi ON)
else()
    set(program_is_wasi OFF)
endif()
set(program_version ${PROJECT_VERSION})

# The launcher alone, as one argument of a CMake script.
string(REPLACE ";" "|" launcher_arg "${CMAKE_CROSSCOMPILING_EMULATOR}")
# It must be installed here, or the configure step says which package
# holds it: wine64 for Windows's (behind setarch and env), qemu-user for
# the others'.
if(SIMPSON_LAUNCHER_PACKAGE AND CMAKE_CROSSCOMPILING_EMULATOR
        AND NOT SIMPSON_TEST_COMMAND)
    if(WIN32)
        set(launcher ${SIMPSON_WINE})
    else()
        list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 launcher)
    endif()
    simpson_find_tool(SIMPSON_LAUNCHER_FOUND ${SIMPSON_LAUNCHER_PACKAGE}
        NAMES ${launcher} NO_CACHE)
endif()

# Wine's first run in a prefix boots a session: services that outlive the
# run and hold its output open, so that a test would wait for them.  And
# its server, which quits with its last program, takes the session along,
# so that the next run boots it again.  One server and one session, booted
# with its output on /dev/null before the program first runs, serve every
# test, and are ended after the last.
set(launcher_fixture "")
if(SIMPSON_WINESERVER AND NOT SIMPSON_TEST_COMMAND)
    set(launcher_fixture wine)
    add_test(NAME WineSessionStarts
        COMMAND ${CMAKE_COMMAND} -DPREFIX=${SIMPSON_WINE_PREFIX}
            -DTMP=${SIMPSON_WINE_TMP} -DHOME_OF_WINE=${SIMPSON_WINE_HOME}
            -DSERVER=${SIMPSON_WINESERVER} -DLAUNCHER=${launcher_arg}
            -P ${PROJECT_SOURCE_DIR}/tests/start_wine.cmake)
    set_tests_properties(WineSessionStarts PROPERTIES FIXTURES_SETUP wine)
    add_test(NAME WineSessionEnds
        COMMAND ${CMAKE_COMMAND} -DPREFIX=${SIMPSON_WINE_PREFIX}
            -DTMP=${SIMPSON_WINE_TMP} -DSERVER=${SIMPSON_WINESERVER}
            -P ${PROJECT_SOURCE_DIR}/tests/stop_wine.cmake)
    # After every test that runs the program, each of which needs the
    # program to have started (the fixture "program").
    set_tests_properties(WineSessionEnds PROPERTIES
        FIXTURES_CLEANUP "wine;program")
endif()

if(NOT CMAKE_CROSSCOMPILING AND NOT SIMPSON_SUITE_APART)
    set(SIMPSON_TEST_FIXTURE ${launcher_fixture})
    add_subdirectory(tests)
else()
    # The suite runs on this machine, so it is built by this machine's
    # default compiler and C++ library (those of GoogleTest), as a project
    # of its own, and started by this CTest.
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
            -DSIMPSON_TEST_WASI=${program_is_wasi}
            -DSIMPSON_TEST_FIXTURE=${launcher_fixture}
            -DSIMPSON_TEST_VERSION=${PROJECT_VERSION}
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

# A test that cannot run where a tool it needs is missing says why and is
# reported as skipped, not left out.  After the tests, ctest lists the
# skipped ones with their reasons, and the failed ones, naming a time-out
# by the time limit of the test presets, where a test has none of its own.
set(skipped "^skipped: ")
file(READ ${PROJECT_SOURCE_DIR}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" testPresets)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON name GET "${presets}" testPresets ${i} name)
    if(name STREQUAL "tests")
        string(JSON presets_timeout GET "${presets}" testPresets ${i}
            execution timeout)
    endif()
endforeach()
# Written once every test of this folder is added, with their own time
# limits.
function(simpson_write_ctest_custom)
    get_property(tests DIRECTORY ${PROJECT_SOURCE_DIR} PROPERTY TESTS)
    set(limits "")
    foreach(test IN LISTS tests)
        get_test_property(${test} TIMEOUT timeout)
        if(timeout)
            list(APPEND limits "${test}=${timeout}")
        endif()
    endforeach()
    string(REPLACE ";" "|" limits "${limits}")
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/CTestCustom.cmake @ONLY CONTENT
[==[set(CTEST_CUSTOM_POST_TEST [["@CMAKE_COMMAND@" "-DLOGS=@PROJECT_BINARY_DIR@/Testing/Temporary" "-DTIMEOUT_DEFAULT=@presets_timeout@" "-DLIMITS=@limits@" -P "@PROJECT_SOURCE_DIR@/tests/list_skips.cmake"]])
]==])
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR}
    CALL simpson_write_ctest_custom)
# That listing, on a log of a skip, a pass and a GoogleTest skip.
add_test(NAME SkipsAreListedWithReasons
    COMMAND ${CMAKE_COMMAND} -P ${PROJECT_SOURCE_DIR}/tests/check_skips.cmake)

# Both manual pages render without a warning, where groff is installed
# when the tests run.  The Polish page is UTF-8, rendered for a terminal:
# groff's default PostScript device lacks some Polish letters.
add_test(NAME ManualRendersWithoutWarnings
    COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_BINARY_DIR}/man/simpson.1
        -P ${PROJECT_SOURCE_DIR}/tests/check_manual.cmake)
add_test(NAME PolishManualRendersWithoutWarnings
    COMMAND ${CMAKE_COMMAND} -DPAGE=${PROJECT_BINARY_DIR}/man/pl/simpson.1
        -DOPTIONS=-K|utf8|-T|utf8
        -P ${PROJECT_SOURCE_DIR}/tests/check_manual.cmake)
set_tests_properties(ManualRendersWithoutWarnings
    PolishManualRendersWithoutWarnings PROPERTIES
    SKIP_REGULAR_EXPRESSION ${skipped})

# The copies that stay by hand (the step limit in the docs and the page,
# the messages in the manual pages, the version in the changelog) agree
# with their source.
add_test(NAME HandCopiesMatchTheSource
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
        -DVERSION=${PROJECT_VERSION}
        -P ${PROJECT_SOURCE_DIR}/tests/check_copies.cmake)

# The tables of expected values were made from the reference, the model
# and the scripts as they stand.
add_test(NAME TablesFollowTheReference
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
        -P ${PROJECT_SOURCE_DIR}/tests/check_tables.cmake)

# The presets, the docs, CI and the release name the same platforms.
add_test(NAME PlatformListsAgree
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
        -P ${PROJECT_SOURCE_DIR}/tests/check_platforms.cmake)

# The examples of the README, the manual pages and the Windows README are
# what the program prints for them.
string(REPLACE ";" "|" program_arg "${program_command}")
add_test(NAME ExamplesAreTheProgramsOwn
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
        -DPROGRAM=${program_arg} -DWORK=${PROJECT_BINARY_DIR}/examples
        -P ${PROJECT_SOURCE_DIR}/tests/check_examples.cmake)
set_tests_properties(ExamplesAreTheProgramsOwn PROPERTIES
    FIXTURES_REQUIRED program)

# What an install and a package hold (see cmake/Install.cmake), relative
# to the prefix, and the program there.
if(WIN32)
    set(installed_files simpson.exe README.txt LICENSE.txt simpson.html
        simpson.pl.html)
    set(crlf_files README.txt LICENSE.txt)
    set(installed_program simpson.exe)
    # Each HTML page holds every section of its manual page.
    set(html_manuals
        simpson.html=${PROJECT_BINARY_DIR}/man/simpson.1
        simpson.pl.html=${PROJECT_BINARY_DIR}/man/pl/simpson.1)
elseif(SIMPSON_DEBIAN)
    set(installed_files bin/simpson share/man/man1/simpson.1.gz
        share/man/pl/man1/simpson.1.gz share/doc/simpson/copyright
        share/doc/simpson/changelog.gz)
    set(installed_program bin/simpson)
else()
    # bin/simpson, or bin/simpson.wasm for WebAssembly.
    set(installed_program bin/$<TARGET_FILE_NAME:simpson>)
    set(installed_files ${installed_program} share/man/man1/simpson.1
        share/man/pl/man1/simpson.1 share/doc/simpson/README.md
        share/doc/simpson/LICENSE)
endif()
string(REPLACE ";" "|" files_arg "${installed_files}")
string(REPLACE ";" "|" crlf_arg "${crlf_files}")
string(REPLACE ";" "|" html_arg "${html_manuals}")
set(check_install_args
    -DBUILD=${PROJECT_BINARY_DIR} -DFILES=${files_arg} -DCRLF=${crlf_arg}
    -DHTML=${html_arg}
    -DPROGRAM=${installed_program} -DLAUNCHER=${launcher_arg}
    -DRESULTS=${PROJECT_SOURCE_DIR}/tests/results.tsv)

# The README's lines that run the WASI program work in a release's
# source folder, the archive beside it.
if(program_is_wasi AND NOT SIMPSON_TEST_COMMAND)
    list(GET CMAKE_CROSSCOMPILING_EMULATOR 0 node)
    add_test(NAME ReadmeRunsTheWasiProgram
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DVERSION=${PROJECT_VERSION} -DWORK=${PROJECT_BINARY_DIR}/readme-wasi
            -DWASM=$<TARGET_FILE:simpson> -DNODE=${node}
            -DRESULTS=${PROJECT_SOURCE_DIR}/tests/results.tsv
            -P ${PROJECT_SOURCE_DIR}/tests/check_readme_wasi.cmake)
endif()

# The README's uninstall lines leave nothing of an install into ~/.local
# or /usr/local.
if(NOT WIN32 AND NOT SIMPSON_DEBIAN AND NOT program_is_wasi)
    add_test(NAME UninstallLeavesNothing
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DBUILD=${PROJECT_BINARY_DIR} -DWORK=${PROJECT_BINARY_DIR}/uninstall
            -P ${PROJECT_SOURCE_DIR}/tests/check_uninstall.cmake)
    # Each test's install writes the build's manifest, which this one keeps.
    set_tests_properties(UninstallLeavesNothing PROPERTIES RESOURCE_LOCK manifest)
endif()

# An install into a fresh prefix holds every file, and the program runs.
add_test(NAME InstallPutsEveryFileInPlace
    COMMAND ${CMAKE_COMMAND} ${check_install_args}
        -DPREFIX=${PROJECT_BINARY_DIR}/installed
        -P ${PROJECT_SOURCE_DIR}/tests/check_install.cmake)

# So does the package that cmake/Packaging.cmake chooses, unpacked into a
# fresh directory: the .deb by dpkg-deb, where it is installed.
set(generator ${simpson_package_generator})
if(generator STREQUAL "DEB")
    find_program(DPKG_DEB dpkg-deb)
endif()
if(generator STREQUAL "DEB" AND NOT DPKG_DEB)
    foreach(test PackageHoldsEveryFile PackageIsReproducible)
        add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -E echo
            "skipped: no dpkg-deb (apt-get install dpkg)")
        set_tests_properties(${test} PROPERTIES
            SKIP_REGULAR_EXPRESSION ${skipped})
    endforeach()
else()
    add_test(NAME PackageHoldsEveryFile
        COMMAND ${CMAKE_COMMAND} ${check_install_args}
            -DPREFIX=${PROJECT_BINARY_DIR}/packaged
            -DGENERATOR=${generator} -DCPACK=${CMAKE_CPACK_COMMAND}
            -DDPKG_DEB=${DPKG_DEB}
            -P ${PROJECT_SOURCE_DIR}/tests/check_install.cmake)
    set_tests_properties(PackageHoldsEveryFile PROPERTIES
        FIXTURES_REQUIRED program)
    # Two packagings of one build, in another umask, time zone and locale
    # and at another time, are byte for byte the same.
    add_test(NAME PackageIsReproducible
        COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/reproducible
            -DGENERATOR=${generator} -DCPACK=${CMAKE_CPACK_COMMAND}
            -P ${PROJECT_SOURCE_DIR}/tests/check_reproducible.cmake)
    set_tests_properties(PackageIsReproducible PROPERTIES
        SKIP_REGULAR_EXPRESSION ${skipped})
endif()

# The release's list of checksums is the same in any locale and umask.
if(NOT CMAKE_CROSSCOMPILING)
    add_test(NAME ChecksumsAreTheSameInAnyLocale
        COMMAND ${CMAKE_COMMAND} -DPREFIX=${PROJECT_BINARY_DIR}/checksums
            -DSCRIPT=${PROJECT_SOURCE_DIR}/scripts/checksums
            -P ${PROJECT_SOURCE_DIR}/tests/check_checksums.cmake)
    set_tests_properties(ChecksumsAreTheSameInAnyLocale PROPERTIES
        SKIP_REGULAR_EXPRESSION ${skipped})
    # CI's script cleans up after itself when a test fails.
    add_test(NAME CiRunLeavesNoTemporaryFile
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/ci-run
            -P ${PROJECT_SOURCE_DIR}/tests/check_ci_run.cmake)
    # scripts/release gives the build in its root nothing of its maker's
    # environment; scripts/build-release names the step that fails, and
    # builds only where its Debian package installs on the oldest Debian.
    add_test(NAME ReleaseTakesNothingOfItsMaker
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/release
            -P ${PROJECT_SOURCE_DIR}/tests/check_release.cmake)
    set_tests_properties(ReleaseTakesNothingOfItsMaker PROPERTIES
        SKIP_REGULAR_EXPRESSION ${skipped})
    # The presets choose their own generator, whatever CMAKE_GENERATOR
    # says.
    set(generator_test ${PROJECT_BINARY_DIR}/generator)
    add_test(NAME PresetsChooseTheirGenerator
        COMMAND sh -c "rm -rf \"$1\" && CMAKE_GENERATOR=Ninja \"$2\" --preset \
program -S \"$3\" -B \"$1\" >/dev/null && test -f \"$1/Makefile\" && rm -rf \"$1\""
            sh ${generator_test} ${CMAKE_COMMAND} ${PROJECT_SOURCE_DIR})
    # The README's line that unpacks the source archive works in a
    # release's folder.
    add_test(NAME QuickStartUnpacksInAReleaseFolder
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DVERSION=${PROJECT_VERSION} -DWORK=${PROJECT_BINARY_DIR}/quick-start
            -P ${PROJECT_SOURCE_DIR}/tests/check_quick_start.cmake)
    # So is the source archive, whatever its maker's git configuration.
    add_test(NAME SourceArchiveIgnoresGitConfiguration
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/source-archive
            -P ${PROJECT_SOURCE_DIR}/tests/check_source_archive.cmake)
    set_tests_properties(SourceArchiveIgnoresGitConfiguration PROPERTIES
        SKIP_REGULAR_EXPRESSION ${skipped})
    # scripts/mutate stopped by a signal leaves nothing behind.
    add_test(NAME MutateLeavesNothingWhenStopped
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/mutate-stopped
            -P ${PROJECT_SOURCE_DIR}/tests/check_mutate_stops.cmake)
    set_tests_properties(MutateLeavesNothingWhenStopped PROPERTIES
        SKIP_REGULAR_EXPRESSION ${skipped})
    # The list of the variants that change nothing names places that are.
    add_test(NAME MutationListNamesItsPlaces
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/tests/check_mutate_list.cmake)
    set_tests_properties(MutationListNamesItsPlaces PROPERTIES
        SKIP_REGULAR_EXPRESSION ${skipped})
    # A clone works whatever line ends its maker's git configuration asks.
    add_test(NAME CloneWorksWhateverItsLineEnds
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -DPREFIX=${PROJECT_BINARY_DIR}/clone
            -P ${PROJECT_SOURCE_DIR}/tests/check_clone.cmake)
    set_tests_properties(CloneWorksWhateverItsLineEnds PROPERTIES
        SKIP_REGULAR_EXPRESSION ${skipped})
    # The configure step gives back the SOURCE_DATE_EPOCH it found.
    add_test(NAME SourceDateLeavesTheEnvironment
        COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}
            -P ${PROJECT_SOURCE_DIR}/tests/check_source_date.cmake)
endif()
set_tests_properties(InstallPutsEveryFileInPlace PROPERTIES
    FIXTURES_REQUIRED program RESOURCE_LOCK manifest)
