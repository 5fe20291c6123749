# The lists of platforms agree (SOURCE, the project's folder): each
# configure preset with a toolchain file (cmake/toolchains/NAME.cmake) has
# its build, test and workflow presets, and its row in docs/building.md;
# every package that a row of docs/building.md names, scripts/needs lists
# for CI (.ci/run installs what it lists); each platform that makes a
# package has its package preset, its workflow's package step, and its
# processor in docs/release.md; the compiler of each toolchain file is
# among the commands that scripts/needs checks for a release.  Adding a
# platform (docs/maintaining.md) touches all of them; this says which is
# left.
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE}/CMakePresets.json presets)
file(READ ${SOURCE}/docs/building.md building)
file(READ ${SOURCE}/docs/release.md release)
file(STRINGS ${SOURCE}/scripts/needs needs)
set(faults "")

# The names of the presets of a kind.
function(names kind var)
    set(out "")
    string(JSON count LENGTH "${presets}" ${kind})
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON name GET "${presets}" ${kind} ${i} name)
        list(APPEND out ${name})
    endforeach()
    set(${var} ${out} PARENT_SCOPE)
endfunction()
names(buildPresets builds)
names(testPresets tests)
names(packagePresets packages)
names(workflowPresets workflows)

# The rows of scripts/needs: the packages for CI, by the names that
# docs/building.md gives them (without LLVM's version), and the commands
# that a release needs.
set(installed "")
set(release_commands "")
foreach(line IN LISTS needs)
    if(line MATCHES "^ *\"([^ ]+) +(both|ci|release) +(command|file) ([^\"]+)\"$")
        string(REPLACE "-{llvm}" "" package "${CMAKE_MATCH_1}")
        if(NOT CMAKE_MATCH_2 STREQUAL "release")
            list(APPEND installed ${package})
        endif()
        if(NOT CMAKE_MATCH_2 STREQUAL "ci" AND CMAKE_MATCH_3 STREQUAL "command")
            list(APPEND release_commands ${CMAKE_MATCH_4})
        endif()
    endif()
endforeach()

# Every package of every row of docs/building.md: the first backticked
# list of its last cell.
string(REGEX MATCHALL "\n\\| `[a-z0-9_]+` \\|[^\n]*" rows "${building}")
foreach(row IN LISTS rows)
    string(REGEX MATCH "\\| `[^`]*` \\|[^|]*\\|([^|]*\\|)?[^|]*\\| *`([^`]*)`[^|]*\\|$"
        found "${row}")
    string(REGEX REPLACE " +" ";" named "${CMAKE_MATCH_2}")
    foreach(package IN LISTS named)
        if(package AND NOT package IN_LIST installed)
            list(APPEND faults "docs/building.md names ${package}, which \
scripts/needs does not list for CI")
        endif()
    endforeach()
endforeach()

file(GLOB toolchains ${SOURCE}/cmake/toolchains/*.cmake)
foreach(file IN LISTS toolchains)
    get_filename_component(name ${file} NAME_WE)
    file(READ ${file} toolchain)
    # The toolchain files that others include are no platform.
    string(FIND "${presets}" "\"name\": \"${name}\"" at)
    if(at EQUAL -1)
        continue()
    endif()
    foreach(kind builds tests workflows)
        if(NOT name IN_LIST ${kind})
            list(APPEND faults "CMakePresets.json: no ${kind} preset ${name}")
        endif()
    endforeach()
    string(FIND "${building}" "\n| `${name}` |" at)
    if(at EQUAL -1)
        list(APPEND faults "docs/building.md: no row for ${name}")
    endif()
    if(name IN_LIST packages)
        string(REGEX MATCH "\"name\": \"${name}\", \"steps\": \\[[^]]*\"package\""
            step "${presets}")
        if(NOT step)
            list(APPEND faults "CMakePresets.json: the workflow ${name} packages \
nothing")
        endif()
        string(REGEX MATCH "CMAKE_SYSTEM_PROCESSOR ([a-z0-9_]+)" unused "${toolchain}")
        string(FIND "${release}" "${CMAKE_MATCH_1}" at)
        if(at EQUAL -1)
            list(APPEND faults "docs/release.md: no package for ${CMAKE_MATCH_1}")
        endif()
    endif()
    # The compiler, by its name as the toolchain file writes it.
    string(REGEX MATCH "set\\(triple ([^)]+)\\)" unused "${toolchain}")
    set(triple ${CMAKE_MATCH_1})
    string(REGEX MATCH "set\\(CMAKE_CXX_COMPILER ([^)]+)\\)" unused "${toolchain}")
    string(REPLACE "\${triple}" "${triple}" compiler "${CMAKE_MATCH_1}")
    if(NOT compiler IN_LIST release_commands)
        list(APPEND faults "scripts/needs does not check for ${compiler} \
(${name}) for a release")
    endif()
endforeach()

if(faults)
    list(JOIN faults "\n" shown)
    message(FATAL_ERROR "the lists of platforms disagree:\n${shown}")
endif()
