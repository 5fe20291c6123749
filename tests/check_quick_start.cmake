# The README's quick start unpacks the source archive where its reader
# stands: in a release's folder, which holds every file that
# docs/release.md's table names (with VERSION, the project's version, and
# each processor of a <arch> row), SHA256SUMS, and what an earlier reading
# of the README may have unpacked there (the page's folder, the WASI
# archive's).  Its line that begins with "tar -xzf" runs there as typed,
# in bash and in sh, and must leave its shell in the source's folder,
# which holds the README.  SOURCE is the project's folder, WORK a folder
# for the release.
cmake_minimum_required(VERSION 3.25)
file(STRINGS ${SOURCE}/README.md readme)
set(line "")
set(inside FALSE)
foreach(text IN LISTS readme)
    if(text MATCHES "^#")
        set(inside FALSE)
        if(text STREQUAL "## Quick start")
            set(inside TRUE)
        endif()
    elseif(inside AND text MATCHES "^    (tar -xzf .*)$")
        set(line "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(line STREQUAL "")
    message(FATAL_ERROR "README.md: no line that begins with tar -xzf in \
its quick start")
endif()

# The release's files, empty archives but for the source's, which holds
# the README alone.
file(REMOVE_RECURSE ${WORK})
set(release ${WORK}/release)
file(STRINGS ${SOURCE}/docs/release.md rows REGEX "^\\| `simpson")
set(names "")
foreach(row IN LISTS rows)
    string(REGEX MATCH "^\\| `([^`]+)` \\| ([^|]*)\\|" unused "${row}")
    string(REPLACE "VERSION" "${VERSION}" name "${CMAKE_MATCH_1}")
    if(name MATCHES "<arch>")
        string(REGEX MATCHALL "[a-z0-9_]+" archs "${CMAKE_MATCH_2}")
        foreach(arch IN LISTS archs)
            string(REPLACE "<arch>" "${arch}" one "${name}")
            list(APPEND names "${one}")
        endforeach()
    else()
        list(APPEND names "${name}")
    endif()
endforeach()
set(source_archive "")
foreach(name IN LISTS names)
    if(name MATCHES "^simpson-${VERSION}-src\\.tar\\.gz$")
        set(source_archive ${name})
    elseif(name MATCHES "^(.+)\\.(tar\\.gz|zip)$")
        file(MAKE_DIRECTORY ${WORK}/empty/${CMAKE_MATCH_1})
        file(WRITE ${WORK}/empty/${CMAKE_MATCH_1}/README "")
        set(format gnutar)
        if(CMAKE_MATCH_2 STREQUAL "zip")
            set(format zip)
        endif()
        execute_process(
            COMMAND ${CMAKE_COMMAND} -E tar cf ${release}/${name}
                --format=${format} ${CMAKE_MATCH_1}
            WORKING_DIRECTORY ${WORK}/empty
            COMMAND_ERROR_IS_FATAL ANY)
        # An earlier reading may have unpacked it here.
        file(COPY ${WORK}/empty/${CMAKE_MATCH_1} DESTINATION ${release})
    else()
        file(WRITE ${release}/${name} "")
    endif()
endforeach()
if(source_archive STREQUAL "")
    message(FATAL_ERROR "docs/release.md names no simpson-VERSION-src.tar.gz")
endif()
file(WRITE ${release}/SHA256SUMS "")
file(COPY ${SOURCE}/README.md
    DESTINATION ${WORK}/source/simpson-${VERSION}-src)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar czf ${release}/${source_archive}
        simpson-${VERSION}-src
    WORKING_DIRECTORY ${WORK}/source
    COMMAND_ERROR_IS_FATAL ANY)

foreach(shell bash sh)
    file(REMOVE_RECURSE ${release}/simpson-${VERSION}-src)
    execute_process(
        COMMAND ${shell} -c "${line} && test -f README.md && pwd"
        WORKING_DIRECTORY ${release}
        RESULT_VARIABLE status
        OUTPUT_VARIABLE out
        ERROR_VARIABLE err
        OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0 OR NOT out MATCHES "/simpson-${VERSION}-src$")
        message(FATAL_ERROR "in a release's folder, ${shell} -c '${line}' \
(status ${status}) ends in \"${out}\":\n${err}")
    endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
