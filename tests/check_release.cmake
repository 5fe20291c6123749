# scripts/release builds nothing with its maker's environment, and
# scripts/build-release, which it runs in its Debian 12 root, builds each
# package there or says which step failed.  Both run in PREFIX, beside
# stand-ins of the tools they call, first on PATH.
#
# The maker's side: SOURCE's scripts/release, release-root,
# debian-root.bash and source-archive in a git repository of their own (a
# CMakeLists.txt and a README), a scripts/needs that finds nothing
# missing, and stand-ins of id (root, or not), sudo, debootstrap, mount
# and umount, which record what they are given,
# and of chroot, which, for
# scripts/build-release, records the environment that the build would get
# and makes a release in the root or fails as it would.
# The maker's environment holds variables that would compile into a
# program, change the generator or leave a file out of an archive, a HOME
# whose git configuration turns line ends and names a template that
# leaves files out, and a temporary folder whose path has a blank and ü;
# the repository has, for one release, a replace ref for HEAD.
#
# The root's side: SOURCE's scripts/build-release, buildinfo and checksums
# in an unpacked source, with stand-ins of cmake, whose workflows record
# their environment and make a package, npm and dpkg-query.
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
# Runs the command with the environment ENV (a list of NAME=VALUE), into
# the variables status and log.
function(run env)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env ${env} ${ARGN}
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(status "${status}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
    set(err "${err}" PARENT_SCOPE)
endfunction()

# ---- The maker's side ----
foreach(script release release-root debian-root.bash source-archive)
    file(COPY ${SOURCE}/scripts/${script} DESTINATION ${tree}/scripts)
endforeach()
stand_in(${tree}/scripts/needs "[ -f @PREFIX@/missing ] && [ \"$1\" = maker ] && printf 'foo\\nbar\\n'
exit 0\n")
file(WRITE ${tree}/CMakeLists.txt "project(simpson\n    VERSION 9.9.9\n    LANGUAGES CXX)\n")
file(WRITE ${tree}/README.md "a line\nand another\n")
stand_in(${PREFIX}/bin/id [=[
[ -f "@PREFIX@/not-root" ] && echo 1000 || echo 0
]=])
stand_in(${PREFIX}/bin/sudo [=[
[ "$1" = -- ] && shift
echo "$*" >>"@PREFIX@/record/sudo"
exec "$@"
]=])
stand_in(${PREFIX}/bin/debootstrap [=[
echo "$*" >>"@PREFIX@/record/debootstrap"
[ -f "@PREFIX@/fail-root" ] && { echo "E: no Release file"; exit 1; }
mkdir -p "$3/etc/apt" "$3/proc" "$3/dev/pts"
]=])
stand_in(${PREFIX}/bin/mount [=[
for last; do :; done
echo "$last" >>"@PREFIX@/record/mounted"
]=])
stand_in(${PREFIX}/bin/umount [=[
for path; do echo "$path" >>"@PREFIX@/record/unmounted"; done
]=])
stand_in(${PREFIX}/bin/chroot [=[
root=$1
shift
case "$*" in
*apt-get\ install*)
    [ -f "@PREFIX@/fail-install" ] && { echo "E: Unable to locate package g++"; exit 1; } ;;
*/scripts/needs\ release*) echo g++ ;;
*/scripts/build-release*)
    echo "$root" >"@PREFIX@/record/root"
    # The environment that the build gets: its words up to bash, then env.
    eval "set -- $(for word; do [ "$word" = bash ] && break; printf "'%s' " "$word"; done) env"
    "$@" >"@PREFIX@/record/env"
    src=$(echo "$root"/build/simpson-*-src)
    test -f "$src/README.md" || { echo "no README.md in $src"; exit 1; }
    if [ -f "@PREFIX@/fail-build" ]; then
        mkdir -p "$root/build/logs"
        echo "the whole log of x86_64" >"$root/build/logs/x86_64.log"
        printf 'the x86_64 workflow\t/build/logs/x86_64.log\n' >"$root/build/failed"
        exit 1
    fi
    echo package >"$root/build/release/simpson-9.9.9-linux-x86_64.tar.gz"
    echo sums >"$root/build/release/SHA256SUMS" ;;
esac
exit 0
]=])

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
set(odd "${PREFIX}/tmp with a blank and ü")
file(MAKE_DIRECTORY ${odd})
set(maker HOME=${hostile} "PATH=${PREFIX}/bin:$ENV{PATH}" "TMPDIR=${odd}"
    CFLAGS=-DHOSTILE CXXFLAGS=-DHOSTILE CPPFLAGS=-DHOSTILE LDFLAGS=-static
    CMAKE_GENERATOR=Ninja XDG_CONFIG_HOME=${hostile}/.config
    TAR_OPTIONS=--exclude=README.md GZIP=--rsyncable
    GIT_CONFIG_GLOBAL=${hostile}/.gitconfig LC_ALL=C LANGUAGE=pl
    TZ=Pacific/Kiritimati SIMPSON_OF_THE_MAKER=1 DEBEMAIL=a@example.org
    SOURCE_DATE_EPOCH=1700000000)

run("${maker}" ${tree}/scripts/release ${PREFIX}/out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "scripts/release failed (${status}):\n${out}${err}")
endif()
file(GLOB made RELATIVE ${PREFIX}/out ${PREFIX}/out/*)
set(expected SHA256SUMS simpson-9.9.9-linux-x86_64.tar.gz simpson-9.9.9-src.tar.gz)
if(NOT made STREQUAL expected)
    message(FATAL_ERROR "the release holds ${made}, not ${expected}")
endif()
execute_process(COMMAND tar -xzf ${PREFIX}/out/simpson-9.9.9-src.tar.gz
        simpson-9.9.9-src/README.md -O
    OUTPUT_VARIABLE readme COMMAND_ERROR_IS_FATAL ANY)
if(NOT readme STREQUAL "a line\nand another\n")
    message(FATAL_ERROR "the source archive's README.md: \"${readme}\"")
endif()
# A root of Debian 12, at a plain path whatever the temporary folder's.
file(READ ${record}/debootstrap debootstrap)
file(READ ${record}/root root)
if(NOT debootstrap MATCHES "^--variant=minbase bookworm /[A-Za-z0-9/._-]+ http"
        OR NOT root MATCHES "^/[A-Za-z0-9/._-]+\n$")
    message(FATAL_ERROR "made the root with \"${debootstrap}\", built in ${root}")
endif()
# The build, in the root, gets only what it declares, whatever else the
# maker has.
file(STRINGS ${record}/env environment)
set(wanted PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/build/home
    TMPDIR=/build/tmp LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=1700000000)
foreach(word IN LISTS environment)
    if(NOT word MATCHES "^(PATH|HOME|TMPDIR|LC_ALL|SOURCE_DATE_EPOCH|\
NODE_EXTRA_CA_CERTS|DEBFULLNAME|DEBEMAIL|DEB_BUILD_MAINT_OPTIONS|\
CMAKE_BUILD_PARALLEL_LEVEL|CTEST_PARALLEL_LEVEL)=")
        message(FATAL_ERROR "the build in the root got the maker's ${word}")
    endif()
endforeach()
foreach(word IN LISTS wanted ITEMS DEBEMAIL=a@example.org)
    if(NOT word IN_LIST environment)
        message(FATAL_ERROR "the build in the root lacks ${word}: ${environment}")
    endif()
endforeach()
# Every mount of the root's is gone before the work folder is removed.
file(STRINGS ${record}/mounted mounted)
file(STRINGS ${record}/unmounted unmounted)
list(SORT mounted)
list(SORT unmounted)
if(NOT mounted OR NOT mounted STREQUAL unmounted)
    message(FATAL_ERROR "mounted ${mounted}, unmounted ${unmounted}")
endif()
file(GLOB left RELATIVE ${hostile} ${hostile}/*)
file(GLOB tmp_left "${odd}/*")
if(NOT left STREQUAL ".gitconfig;template" OR tmp_left)
    message(FATAL_ERROR "the release left in the maker's HOME ${left}, in \
its temporary folder ${tmp_left}")
endif()

# A maker who is not root makes the release too, with sudo for the root's
# part alone: git reads the maker's clone as the maker.
file(WRITE ${PREFIX}/not-root "")
run("${maker}" ${tree}/scripts/release ${PREFIX}/not-root-out)
file(STRINGS ${record}/sudo sudo)
if(NOT status EQUAL 0 OR NOT sudo MATCHES "^${tree}/scripts/release-root /"
        OR NOT EXISTS ${PREFIX}/not-root-out/SHA256SUMS)
    message(FATAL_ERROR "scripts/release as a maker who is not root (status \
${status}), with sudo for ${sudo}:\n${out}${err}")
endif()
list(LENGTH sudo times)
if(NOT times EQUAL 1)
    message(FATAL_ERROR "scripts/release ran as root more than its root: ${sudo}")
endif()
file(REMOVE ${PREFIX}/not-root)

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
set(unset_epoch ${maker})
list(FILTER unset_epoch EXCLUDE REGEX "^SOURCE_DATE_EPOCH=")
run("${unset_epoch}" ${CMAKE_COMMAND} -E env --unset=SOURCE_DATE_EPOCH
    ${tree}/scripts/release ${PREFIX}/replaced)
file(STRINGS ${record}/env environment)
if(NOT status EQUAL 0 OR NOT "SOURCE_DATE_EPOCH=${own}" IN_LIST environment)
    message(FATAL_ERROR "with a replace ref for HEAD, SOURCE_DATE_EPOCH is not the \
commit's own ${own} (status ${status}):\n${out}${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E env HOME=${PREFIX}
        ${GIT} -C ${tree} replace -d HEAD
    OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Each way a release fails before it is whole leaves DIR as it was (here
# not there at all, and then empty) and says so on standard error in one
# line; the whole log of a failed step is kept in the temporary folder.  A
# SOURCE_DATE_EPOCH that is no whole number is refused before any work.
file(MAKE_DIRECTORY ${PREFIX}/tmp ${PREFIX}/empty)
set(kept "(${PREFIX}/tmp/simpson-release-log\\.[A-Za-z0-9]+)")
foreach(fault epoch missing root install build)
    set(env ${maker} TMPDIR=${PREFIX}/tmp)
    set(log_text "")
    if(fault STREQUAL "epoch")
        list(APPEND env SOURCE_DATE_EPOCH=abc)
        string(CONCAT wanted "^scripts/release: SOURCE_DATE_EPOCH is "
            "'abc', not a whole number of seconds since 1970\n$")
    elseif(fault STREQUAL "missing")
        string(CONCAT wanted "^scripts/release: missing; install with "
            "apt-get install --no-install-recommends foo bar\n$")
    elseif(fault STREQUAL "root")
        string(CONCAT wanted "^scripts/release: making the Debian 12 root "
            "failed; its whole log is ${kept}\n$")
        set(log_text "E: no Release file")
    elseif(fault STREQUAL "install")
        string(CONCAT wanted "^scripts/release: installing the release's "
            "packages in the root failed; its whole log is ${kept}\n$")
        set(log_text "E: Unable to locate package g\\+\\+")
    else()
        string(CONCAT wanted "^scripts/release: the x86_64 workflow "
            "failed; its whole log is ${kept}\n$")
        set(log_text "^the whole log of x86_64\n$")
    endif()
    file(WRITE ${PREFIX}/${fault} "")
    file(WRITE ${PREFIX}/fail-${fault} "")
    file(REMOVE ${record}/debootstrap)
    foreach(dir ${PREFIX}/absent ${PREFIX}/empty)
        run("${env}" ${tree}/scripts/release ${dir})
        file(GLOB held ${dir}/*)
        # What a failed build printed before it failed comes first.
        string(REGEX REPLACE "^no README[^\n]*\n" "" err "${err}")
        string(REGEX MATCH "${wanted}" said "${err}")
        set(log_kept "${CMAKE_MATCH_1}")
        if(status EQUAL 0 OR said STREQUAL "" OR held OR
                (dir MATCHES "absent$" AND EXISTS ${dir}))
            message(FATAL_ERROR "scripts/release, ${fault}, into ${dir} \
(status ${status}):\n${out}${err}")
        endif()
        if(NOT log_kept STREQUAL "")
            file(READ "${log_kept}" text)
            if(NOT text MATCHES "${log_text}")
                message(FATAL_ERROR "${fault}: the log kept, ${log_kept}: ${text}")
            endif()
        endif()
    endforeach()
    if(fault MATCHES "^(epoch|missing)$" AND EXISTS ${record}/debootstrap)
        message(FATAL_ERROR "scripts/release made a root with ${fault}")
    endif()
    file(REMOVE ${PREFIX}/${fault} ${PREFIX}/fail-${fault})
endforeach()

# ---- The root's side ----
set(src ${PREFIX}/build/simpson-9.9.9-src)
set(release ${PREFIX}/build/release)
file(MAKE_DIRECTORY ${src}/scripts ${release} ${PREFIX}/build/home)
foreach(script build-release buildinfo checksums)
    file(COPY ${SOURCE}/scripts/${script} DESTINATION ${src}/scripts)
endforeach()
stand_in(${src}/scripts/needs "[ -f @PREFIX@/missing ] && [ \"$1\" = release ] && printf 'foo\\nbar\\n'
exit 0\n")
file(COPY ${tree}/CMakeLists.txt ${tree}/README.md DESTINATION ${src})
file(WRITE ${release}/simpson-9.9.9-src.tar.gz "source")
stand_in(${PREFIX}/root-bin/cmake [=[
case "$*" in
--list-presets=package) printf '  "x86_64"\n' ;;
'--workflow --preset '*)
    test -f README.md || exit 1
    if [ -f "@PREFIX@/fail-$3" ]; then echo "the $3 workflow fails here"; exit 1; fi
    env >"@PREFIX@/record/env-$3"
    # A test that commits, as the suite's do, runs the hooks that its git
    # configuration names.
    git init -q "@PREFIX@/record/commits-$3" &&
        git -C "@PREFIX@/record/commits-$3" -c user.name=a \
            -c user.email=a@example.org commit -q --allow-empty -m test
    rm -rf "build-$3" && mkdir "build-$3"
    [ -f "@PREFIX@/no-package" ] ||
        echo package >"build-$3/simpson-9.9.9-linux-x86_64.tar.gz" ;;
*) exit 1 ;;
esac
]=])
stand_in(${PREFIX}/root-bin/npm [=[
if [ -f "@PREFIX@/fail-npm" ]; then echo "npm ERR! the registry is not reached"; exit 1; fi
mkdir -p "$HOME/.npm/_cacache"
]=])
stand_in(${PREFIX}/root-bin/dpkg-query [=[
case "$*" in
*'${Version}'\ libstdc++6) cat "@PREFIX@/libstdc++6" ;;
*'${Version}'\ *) echo 2.36-9 ;;
*) printf 'installed\tg++\t4:12.2.0-3\nconfig-files\told\t1\ninstalled\tbash\t5.2.15-2+b7\n' ;;
esac
]=])
file(WRITE ${PREFIX}/libstdc++6 "12.2.0-14+deb12u1")
# A global git configuration whose hooks leave a mark when they run.
file(WRITE ${PREFIX}/global.gitconfig "[core]\n\thooksPath = ${PREFIX}/hooks\n")
file(WRITE ${PREFIX}/hooks/pre-commit "#!/bin/sh\ntouch ${PREFIX}/hooked\n")
file(CHMOD ${PREFIX}/hooks/pre-commit PERMISSIONS OWNER_READ OWNER_WRITE
    OWNER_EXECUTE)
set(in_root "PATH=${PREFIX}/root-bin:$ENV{PATH}" HOME=${PREFIX}/build/home
    LC_ALL=C.UTF-8 SOURCE_DATE_EPOCH=1700000000
    GIT_CONFIG_GLOBAL=${PREFIX}/global.gitconfig)
set(build_release env -i ${in_root}
    bash ${src}/scripts/build-release 0123abc ${release})

run("" ${build_release})
file(GLOB made RELATIVE ${release} ${release}/*)
set(expected SHA256SUMS simpson-9.9.9-linux-x86_64.tar.gz
    simpson-9.9.9-src.tar.gz simpson-9.9.9.buildinfo)
if(NOT status EQUAL 0 OR NOT made STREQUAL expected)
    message(FATAL_ERROR "scripts/build-release (status ${status}) made \
${made}, not ${expected}:\n${out}${err}")
endif()
file(READ ${release}/simpson-9.9.9.buildinfo buildinfo)
string(CONCAT wanted "\nCommit: 0123abc\n.*\nInstalled-Build-Depends:\n"
    " bash \\(= 5.2.15-2\\+b7\\),\n g\\+\\+ \\(= 4:12.2.0-3\\)\n$")
if(NOT buildinfo MATCHES "${wanted}")
    message(FATAL_ERROR "the record of the release lacks the root's \
packages:\n${buildinfo}")
endif()
file(READ ${record}/env-x86_64 environment)
if(NOT environment MATCHES "\nSIMPSON_PAGE_TESTS=required\n"
        OR NOT environment MATCHES "\nSIMPSON_REPRODUCIBLE_TESTS=required\n")
    message(FATAL_ERROR "the workflows may skip tests:\n${environment}")
endif()
if(EXISTS ${PREFIX}/hooked)
    message(FATAL_ERROR "git hooks of a global configuration ran in the workflows")
endif()

# Each step that fails is named, with its log, for scripts/release.
foreach(fault npm x86_64 no-package)
    file(REMOVE_RECURSE ${release} ${PREFIX}/build/failed)
    file(MAKE_DIRECTORY ${release})
    file(WRITE ${PREFIX}/fail-${fault} "")
    file(WRITE ${PREFIX}/${fault} "")
    run("" ${build_release})
    file(READ ${PREFIX}/build/failed failed)
    if(fault STREQUAL "npm")
        set(wanted "^npm ci \\(the page's driver\\)\t([^\n]*/logs/npm.log)\n$")
        set(log_text "npm ERR! the registry is not reached")
    elseif(fault STREQUAL "x86_64")
        set(wanted "^the x86_64 workflow\t([^\n]*/logs/x86_64.log)\n$")
        set(log_text "the x86_64 workflow fails here")
    else()
        set(wanted "^the x86_64 workflow \\(it made no package\\)\t([^\n]*)\n$")
        set(log_text "")
    endif()
    if(status EQUAL 0 OR NOT failed MATCHES "${wanted}")
        message(FATAL_ERROR "scripts/build-release, ${fault} (status ${status}), \
wrote \"${failed}\":\n${out}${err}")
    endif()
    file(READ "${CMAKE_MATCH_1}" text)
    if(NOT text MATCHES "${log_text}")
        message(FATAL_ERROR "${fault}: the log ${CMAKE_MATCH_1} holds: ${text}")
    endif()
    file(REMOVE ${PREFIX}/fail-${fault} ${PREFIX}/${fault})
endforeach()

# Refused where the C++ library is newer than the oldest Debian's.
file(WRITE ${PREFIX}/libstdc++6 "14.2.0-19")
run("" ${build_release})
string(REPLACE "\n" " " said "${err}")
if(status EQUAL 0 OR NOT said MATCHES "built on Debian 12.*libstdc\\+\\+6 is 14.2.0-19")
    message(FATAL_ERROR "scripts/build-release with libstdc++6 14.2.0-19 \
(status ${status}):\n${out}${err}")
endif()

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
file(REMOVE_RECURSE ${PREFIX})
