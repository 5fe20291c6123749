# The tables of expected values were made from the files they name, as
# they stand: each table records, in a line or a field "made from NAME
# HASH, ...", the files that made it (the reference's f,
# scripts/simpson_f.py; the model of the program,
# scripts/simpson_program.py; the script that wrote it), each with the
# start of its SHA-256.  A table made from another f, model or script is
# stale: this says which, and the script that makes it again.  SOURCE is
# the project's folder.
cmake_minimum_required(VERSION 3.25)
set(faults "")
foreach(table tests/results.tsv web/tests/integrals.json web/tests/parts.json)
    file(STRINGS ${SOURCE}/${table} made REGEX "made from [^\"]*" LIMIT_COUNT 1)
    if(NOT made MATCHES "made from ([^\"]*)")
        list(APPEND faults "${table}: no \"made from\"")
        continue()
    endif()
    string(REPLACE ", " ";" sources "${CMAKE_MATCH_1}")
    set(stale "")
    set(script "")
    foreach(source IN LISTS sources)
        string(REGEX REPLACE " [0-9a-f]+$" "" name "${source}")
        string(REGEX REPLACE "^.* " "" recorded "${source}")
        if(NOT name MATCHES "\\.py$")
            set(script ${name})
        endif()
        set(hash "")
        if(EXISTS ${SOURCE}/${name})
            file(SHA256 ${SOURCE}/${name} hash)
            string(SUBSTRING ${hash} 0 16 hash)
        endif()
        if(NOT hash STREQUAL recorded)
            list(APPEND stale ${name})
        endif()
    endforeach()
    if(stale)
        list(JOIN stale ", " names)
        list(APPEND faults "${table} is stale, made from another ${names}: \
run ${script}")
    endif()
endforeach()
if(faults)
    list(JOIN faults "\n" shown)
    message(FATAL_ERROR "tables not made from the files as they stand:\n${shown}")
endif()
