# The README's lines that run the WASI program work as typed where its
# reader stands: in the source's folder, unpacked in a release's folder
# as the quick start does, with the WASI archive beside it.  The archive is
# made of the program built, WASM, laid out as the release's is; the lines
# run in bash and must print the program's line for 0, 1, 10 from the
# tests' table, RESULTS.  SOURCE is the project's folder, WORK a folder for
# the release, NODE the Node.js that the lines name as node.
cmake_minimum_required(VERSION 3.25)
file(READ ${SOURCE}/README.md readme)
string(REGEX MATCH
    "\n      tar -xzf [^\n]*wasi-wasm32\\.tar\\.gz\n(      [^\n]*\n)*" block
    "${readme}")
string(REGEX REPLACE "\n      " "\n" block "${block}")
if(block STREQUAL "")
    message(FATAL_ERROR "README.md: no line that unpacks the WASI archive")
endif()

file(REMOVE_RECURSE ${WORK})
set(release ${WORK}/release)
set(src ${release}/simpson-${VERSION}-src)
set(wasi simpson-${VERSION}-wasi-wasm32)
file(MAKE_DIRECTORY ${src}/scripts ${WORK}/staging/${wasi}/bin)
file(COPY ${SOURCE}/scripts/run-wasi.mjs DESTINATION ${src}/scripts)
file(COPY_FILE ${WASM} ${WORK}/staging/${wasi}/bin/simpson.wasm)
execute_process(COMMAND tar -czf ${release}/${wasi}.tar.gz -C ${WORK}/staging ${wasi}
    COMMAND_ERROR_IS_FATAL ANY)
get_filename_component(node_dir ${NODE} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env "PATH=${node_dir}:$ENV{PATH}"
        bash -e -c "${block}"
    WORKING_DIRECTORY ${src}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(STRINGS ${RESULTS} rows REGEX "^0\t1\t10\t")
string(REGEX MATCH "^0\t1\t10\t([^\t]+)" unused "${rows}")
set(wanted "Podaj poczatek przedzialu calkowania: Podaj koniec przedzialu \
calkowania: Podaj liczbe krokow: \nSimpson tako rzecze: ${CMAKE_MATCH_1}")
if(NOT status EQUAL 0 OR NOT out STREQUAL wanted)
    message(FATAL_ERROR "the README's WASI lines, run in ${src}:\n${block}\
status ${status}, printed:\n${out}\n${err}\nwanted:\n${wanted}")
endif()
file(REMOVE_RECURSE ${WORK})
