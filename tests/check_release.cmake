# scripts/release takes nothing of its maker's environment and leaves
# nothing in the maker's HOME, and refuses to make a release where its
# Debian package would not install on the oldest Debian it names.  SOURCE's
# scripts/release, source-archive, buildinfo and checksums run in a git
# repository of their own in PREFIX, of a CMakeLists.txt and a README,
# beside a stand-in of scripts/needs that finds nothing missing and names
# g++ as what a release takes, with stand-ins first on PATH: cmake, whose
# workflows record their environment and make a package, in a source that
# holds its README; npm, which writes its cache where it is told to, and
# in ~/.npm where not; dpkg-query, which tells the versions of the
# libraries and of the packages.  The maker's environment holds the
# variables that would compile into a program, change the generator or
# leave a file out of an archive, a HOME whose git configuration turns
# line ends and names a template that leaves files out, and a global git
# configuration (GIT_CONFIG_GLOBAL) whose hooks would run in the tests;
# and the repository has, for one release, a replace ref for HEAD.
cmake_minimum_required(VERSION 3.25)
find_program(GIT git)
if(NOT GIT)
    message("skipped: no git (apt-get install git)")
    return()
endif()
file(REMOVE_RECURSE ${PREFIX})
set(tree ${PREFIX}/tree)
set(record ${PREFIX}/record)
set(hostile ${PREFIX}/home)
file(MAKE_DIRECTORY ${PREFIX}/bin ${record} ${tree}/scripts)

# Writes the stand-in PATH, a shell script of the text given, with
# @PREFIX@ for PREFIX.
function(stand_in path text)
    string(CONFIGURE "#!/bin/sh\n${text}" script @ONLY)
    file(WRITE ${path} "${script}")
    file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()
foreach(script release source-archive buildinfo checksums)
    file(COPY ${SOURCE}/scripts/${script} DESTINATION ${tree}/scripts)
endforeach()
stand_in(${tree}/scripts/needs "[ \"$1\" = --all ] && echo g++
[ -f @PREFIX@/missing ] && [ \"$1\" = release ] && printf 'foo\\nbar\\n'
[ -f @PREFIX@/foreign ] && [ \"$1\" = --foreign ] && echo 'esbuild /x/esbuild'
exit 0\n")
file(WRITE ${tree}/CMakeLists.txt "project(simpson\n    VERSION 9.9.9\n    LANGUAGES CXX)\n")
file(WRITE ${tree}/README.md "a line\nand another\n")
stand_in(${PREFIX}/bin/cmake [=[
case "$*" in
--list-presets=package) printf '  "x86_64"\n' ;;
'--workflow --preset '*)
    test -f README.md || exit 1
    if [ -f "@PREFIX@/fail-$3" ]; then echo "the $3 workflow fails here"; exit 1; fi
    env >"@PREFIX@/record/env-$3"
    pwd >"@PREFIX@/record/path-$3"
    # A test that commits, as the suite's do, runs the hooks that its git
    # configuration names.
    git init -q "@PREFIX@/record/commits-$3" &&
        git -C "@PREFIX@/record/commits-$3" -c user.name=a \
            -c user.email=a@example.org commit -q --allow-empty -m test
    mkdir -p "build-$3"
    echo package >"build-$3/simpson-9.9.9-linux-x86_64.tar.gz" ;;
*) exit 1 ;;
esac
]=])
stand_in(${PREFIX}/bin/npm [=[
if [ -f "@PREFIX@/fail-npm" ]; then echo "npm ERR! the registry is not reached"; exit 1; fi
cache=$HOME/.npm
while [ $# -gt 0 ]; do
    [ "$1" = --cache ] && cache=$2
    shift
done
mkdir -p "$cache/_cacache"
]=])
stand_in(${PREFIX}/bin/dpkg-query [=[
case "$*" in
*'${Version}'\ libstdc++6) cat "@PREFIX@/libstdc++6" ;;
*'${Version}'\ *) echo 2.36-9 ;;
*) printf 'installed\tg++\t4:12.2.0-3\t\t, gcc\n' ;;
esac
]=])
file(WRITE ${PREFIX}/libstdc++6 "12.2.0-14+deb12u1")

file(WRITE ${hostile}/template/info/attributes "* export-ignore\n")
file(WRITE ${hostile}/.gitconfig "[core]\n\tautocrlf = true
[init]\n\ttemplateDir = ${hostile}/template\n")
foreach(command
        "init -q"
        "-c user.name=a -c user.email=a@example.org -c core.autocrlf=false add ."
        "-c user.name=a -c user.email=a@example.org commit -q -m tree")
    separate_arguments(command UNIX_COMMAND "${command}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${PREFIX}
            ${GIT} ${command}
        WORKING_DIRECTORY ${tree} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# A global git configuration, named by GIT_CONFIG_GLOBAL, whose hooks
# leave a mark when they run.
file(WRITE ${hostile}/global.gitconfig "[core]\n\thooksPath = ${hostile}/hooks\n")
file(WRITE ${hostile}/hooks/pre-commit "#!/bin/sh\ntouch ${PREFIX}/hooked\n")
file(CHMOD ${hostile}/hooks/pre-commit PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE)
set(maker HOME=${hostile} "PATH=${PREFIX}/bin:$ENV{PATH}"
    CFLAGS=-DHOSTILE CXXFLAGS=-DHOSTILE CPPFLAGS=-DHOSTILE LDFLAGS=-static
    CMAKE_GENERATOR=Ninja XDG_CONFIG_HOME=${hostile}/.config
    TAR_OPTIONS=--exclude=README.md GZIP=--rsyncable
    GIT_CONFIG_GLOBAL=${hostile}/global.gitconfig LC_ALL=C LANGUAGE=pl
    TZ=Pacific/Kiritimati SIMPSON_OF_THE_MAKER=1
    SOURCE_DATE_EPOCH=1700000000)

# Made here, with the oldest Debian's libraries.
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${maker} ${tree}/scripts/release
        ${PREFIX}/out
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/release failed (${status}):\n${log}")
endif()
file(GLOB made RELATIVE ${PREFIX}/out ${PREFIX}/out/*)
set(expected SHA256SUMS simpson-9.9.9-linux-x86_64.tar.gz
    simpson-9.9.9-src.tar.gz simpson-9.9.9.buildinfo)
if(NOT made STREQUAL expected)
    message(FATAL_ERROR "the release holds ${made}, not ${expected}")
endif()
foreach(workflow default x86_64)
    file(READ ${record}/env-${workflow} environment)
    foreach(name CFLAGS CXXFLAGS CPPFLAGS LDFLAGS CMAKE_GENERATOR
            XDG_CONFIG_HOME TAR_OPTIONS GZIP)
        if(environment MATCHES "(^|\n)${name}=")
            message(FATAL_ERROR "the ${workflow} workflow ran with the \
maker's ${name}")
        endif()
    endforeach()
    # Nothing but what the build declares, whatever else the maker has.
    string(REGEX MATCHALL "(^|\n)[A-Za-z_][A-Za-z0-9_]*=" names "${environment}")
    foreach(name IN LISTS names)
        string(REGEX REPLACE "^\n|=$" "" name "${name}")
        if(NOT name MATCHES "^(PATH|HOME|TMPDIR|SOURCE_DATE_EPOCH|GIT_[A-Z_]+|\
SIMPSON_(PAGE|REPRODUCIBLE)_TESTS|DEBFULLNAME|DEBEMAIL|DEB_BUILD_MAINT_OPTIONS|\
CMAKE_BUILD_PARALLEL_LEVEL|CTEST_PARALLEL_LEVEL|LC_ALL|PWD|OLDPWD|SHLVL|_)$")
            message(FATAL_ERROR "the ${workflow} workflow ran with the maker's \
${name}")
        endif()
    endforeach()
    if(NOT environment MATCHES "(^|\n)LC_ALL=C.UTF-8\n")
        message(FATAL_ERROR "the ${workflow} workflow ran in the maker's locale")
    endif()
    if(environment MATCHES "(^|\n)HOME=${hostile}\n")
        message(FATAL_ERROR "the ${workflow} workflow ran in the maker's HOME")
    endif()
    if(NOT environment MATCHES "(^|\n)SOURCE_DATE_EPOCH=1700000000\n")
        message(FATAL_ERROR "the ${workflow} workflow lost SOURCE_DATE_EPOCH")
    endif()
endforeach()
if(EXISTS ${PREFIX}/hooked)
    message(FATAL_ERROR "the maker's git hooks ran in the release's workflows")
endif()
file(GLOB left RELATIVE ${hostile} ${hostile}/*)
if(NOT left STREQUAL ".gitconfig;global.gitconfig;hooks;template")
    message(FATAL_ERROR "the release left in the maker's HOME: ${left}")
endif()
execute_process(COMMAND tar -xzf ${PREFIX}/out/simpson-9.9.9-src.tar.gz
        simpson-9.9.9-src/README.md -O
    OUTPUT_VARIABLE readme COMMAND_ERROR_IS_FATAL ANY)
if(NOT readme STREQUAL "a line\nand another\n")
    message(FATAL_ERROR "the source archive's README.md: \"${readme}\"")
endif()
file(READ ${PREFIX}/out/simpson-9.9.9.buildinfo buildinfo)
if(NOT buildinfo MATCHES "\nInstalled-Build-Depends:\n g\\+\\+ \\(= 4:12.2.0-3\\)\n")
    message(FATAL_ERROR "the record of the release lacks its packages:\n\
${buildinfo}")
endif()

# A temporary folder whose path has a blank and a letter beyond ASCII puts
# neither into the build's path, nor into the builds' temporary folder.
set(odd "${PREFIX}/tmp with a blank and ü")
file(MAKE_DIRECTORY ${odd})
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${maker} "TMPDIR=${odd}"
        ${tree}/scripts/release ${PREFIX}/odd
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(READ ${record}/path-x86_64 path)
file(READ ${record}/env-x86_64 environment)
string(REGEX MATCH "(^|\n)TMPDIR=([^\n]*)" unused "${environment}")
set(builds_tmp "${CMAKE_MATCH_2}")
if(NOT status EQUAL 0 OR NOT path MATCHES "^[A-Za-z0-9/._-]+\n$"
        OR NOT builds_tmp MATCHES "^[A-Za-z0-9/._-]+$")
    message(FATAL_ERROR "with TMPDIR=${odd} (status ${status}), built in \
${path} with TMPDIR=${builds_tmp}:\n${log}")
endif()

# A replace ref for HEAD, of another time, gives the release neither its
# time nor anything else: SOURCE_DATE_EPOCH, unset, is the commit's own.
execute_process(COMMAND ${GIT} -C ${tree} log -1 --format=%ct HEAD
    OUTPUT_VARIABLE own OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${PREFIX} GIT_COMMITTER_DATE=@1500000000
        ${GIT} -C ${tree} -c user.name=b -c user.email=b@example.org
        commit-tree -m other HEAD^{tree}
    OUTPUT_VARIABLE other OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${PREFIX}
        ${GIT} -C ${tree} replace HEAD ${other}
    COMMAND_ERROR_IS_FATAL ANY)
list(FILTER maker EXCLUDE REGEX "^SOURCE_DATE_EPOCH=")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH ${maker}
        ${tree}/scripts/release ${PREFIX}/replaced
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
file(READ ${record}/env-x86_64 environment)
if(NOT status EQUAL 0 OR NOT environment MATCHES "(^|\n)SOURCE_DATE_EPOCH=${own}\n")
    message(FATAL_ERROR "with a replace ref for HEAD, SOURCE_DATE_EPOCH is not the \
commit's own ${own} (status ${status}):\n${log}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${PREFIX}
        ${GIT} -C ${tree} replace -d HEAD
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
list(APPEND maker SOURCE_DATE_EPOCH=1700000000)

# Each way a release fails before it is whole leaves DIR as it was (here
# not there at all, and then empty) and says so on standard error in one
# line; the whole log of a failed step is kept in the temporary folder.  A
# SOURCE_DATE_EPOCH that is no whole number is refused before any work;
# the lines that name what is missing end as lines do.
file(MAKE_DIRECTORY ${PREFIX}/tmp ${PREFIX}/empty)
set(kept "(${PREFIX}/tmp/simpson-release-[a-z0-9_]+\\.[A-Za-z0-9]+)")
foreach(fault epoch missing foreign npm workflow)
    set(env ${maker} TMPDIR=${PREFIX}/tmp)
    if(fault STREQUAL "epoch")
        list(APPEND env SOURCE_DATE_EPOCH=abc)
        string(CONCAT wanted "^scripts/release: SOURCE_DATE_EPOCH is "
            "'abc', not a whole number of seconds since 1970\n$")
    elseif(fault STREQUAL "missing")
        file(WRITE ${PREFIX}/missing "")
        string(CONCAT wanted "^scripts/release: missing; install on "
            "Debian 12 with\n.*\n      foo bar\n$")
    elseif(fault STREQUAL "foreign")
        file(WRITE ${PREFIX}/foreign "")
        string(CONCAT wanted "^scripts/release: first on PATH and of no "
            "Debian package: esbuild \\(/x/esbuild\\); a release runs only "
            "the tools that its .buildinfo records\n$")
    elseif(fault STREQUAL "npm")
        file(WRITE ${PREFIX}/fail-npm "")
        string(CONCAT wanted "^scripts/release: npm ci \\(the page's "
            "driver\\) failed; its whole log is ${kept}\n$")
    else()
        file(WRITE ${PREFIX}/fail-x86_64 "")
        string(CONCAT wanted "^scripts/release: the x86_64 workflow "
            "failed; its whole log is ${kept}\n$")
    endif()
    file(REMOVE ${record}/env-default)
    foreach(dir ${PREFIX}/absent ${PREFIX}/empty)
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env ${env} ${tree}/scripts/release ${dir}
            RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
        file(GLOB held ${dir}/*)
        string(REGEX MATCH "${wanted}" said "${err}")
        set(log_kept "${CMAKE_MATCH_1}")
        if(status EQUAL 0 OR said STREQUAL "" OR held OR
                (dir MATCHES "absent$" AND EXISTS ${dir}))
            message(FATAL_ERROR "scripts/release, ${fault}, into ${dir} \
(status ${status}):\n${out}${err}")
        endif()
        if(NOT log_kept STREQUAL "" AND NOT EXISTS "${log_kept}")
            message(FATAL_ERROR "${fault}: no log kept at ${log_kept}")
        endif()
    endforeach()
    if(fault STREQUAL "epoch" AND EXISTS ${record}/env-default)
        message(FATAL_ERROR "scripts/release worked with SOURCE_DATE_EPOCH=abc")
    endif()
    file(REMOVE ${PREFIX}/missing ${PREFIX}/foreign ${PREFIX}/fail-npm
        ${PREFIX}/fail-x86_64)
endforeach()

# scripts/needs names a tool of the release's that PATH finds first in a
# file of no Debian package's: an esbuild of the maker's, and not Debian's.
find_program(DPKG_QUERY dpkg-query)
if(DPKG_QUERY)
    stand_in(${PREFIX}/foreign-bin/esbuild "exit 0\n")
    foreach(first IN ITEMS TRUE FALSE)
        set(path "$ENV{PATH}")
        set(wanted "")
        if(first)
            set(path "${PREFIX}/foreign-bin:${path}")
            set(wanted "esbuild ${PREFIX}/foreign-bin/esbuild\n")
        endif()
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E env "PATH=${path}"
                ${SOURCE}/scripts/needs --foreign release
            OUTPUT_VARIABLE foreign COMMAND_ERROR_IS_FATAL ANY)
        string(REGEX MATCH "(^|\n)esbuild [^\n]*\n" named "${foreign}")
        string(REGEX REPLACE "^\n" "" named "${named}")
        if(NOT named STREQUAL wanted)
            message(FATAL_ERROR "scripts/needs --foreign release with PATH \
${path}: \"${foreign}\"")
        endif()
    endforeach()
endif()

# Refused where the C++ library is newer than the oldest Debian's.
file(WRITE ${PREFIX}/libstdc++6 "14.2.0-19")
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${maker} ${tree}/scripts/release
        ${PREFIX}/refused
    RESULT_VARIABLE status OUTPUT_VARIABLE log ERROR_VARIABLE log)
string(REPLACE "\n" " " said "${log}")
if(status EQUAL 0 OR NOT said MATCHES "made on Debian 12.*libstdc\\+\\+6 is 14.2.0-19"
        OR EXISTS ${PREFIX}/refused)
    message(FATAL_ERROR "scripts/release with libstdc++6 14.2.0-19 (status \
${status}):\n${log}")
endif()
file(REMOVE_RECURSE ${PREFIX})
