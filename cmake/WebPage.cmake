# The page in the browser (web/), built beside the WebAssembly program
# from the page's module, which is the program with the page's exports:
# build-wasi/web/ holds the page, its styles, simpson.js (its scripts) and
# simpson-wasm.js, the program stripped and written as base64 in a classic
# script with program.js, which runs it: a page opened from disk can load
# that where it could fetch no .wasm file; and
# simpson-<version>-web.zip holds that folder, ready to open or to put on
# any static host.

# The page's module: the program with the page's exports, web/module.cpp,
# built as the program is, but as a reactor: its _initialize runs the
# constructors once, and the page then calls as many exports of an
# instance as it needs (web/module.cpp says why).
add_executable(simpson_page web/module.cpp)
simpson_compile_options(simpson_page)
simpson_wasi_options(simpson_page)
target_link_options(simpson_page PRIVATE -mexec-model=reactor)
target_compile_definitions(simpson_page PRIVATE
    SIMPSON_WERSJA="${PROJECT_VERSION}")
simpson_choose_link(simpson_page)

set(web ${PROJECT_BINARY_DIR}/web)
# zip makes the archive; at configure time, so that a missing zip is told
# with its package before anything is built.
simpson_find_tool(ZIP zip NAMES zip)
# The page itself and its styles, copied as they are.
set(web_files index.html simpson.css noscript.css)
# The page's scripts, in the order in which they run, joined into
# simpson.js, which index.html loads: each refers only to those before it
# and to program.js, which comes with the module in simpson-wasm.js.
set(web_scripts texts-pl.js texts-en.js integral.js parts.js
    worker.js address.js fields.js draw.js rule-figure.js points-table.js
    sweep.js error-figure.js lines.js page.js)
set(web_outputs ${web}/simpson-wasm.js ${web}/simpson.js)
foreach(file IN LISTS web_files)
    add_custom_command(OUTPUT ${web}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy
            ${PROJECT_SOURCE_DIR}/web/${file} ${web}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/web/${file}
        VERBATIM)
    list(APPEND web_outputs ${web}/${file})
endforeach()
string(REPLACE ";" "|" scripts "${web_scripts}")
set(script_sources ${web_scripts})
list(TRANSFORM script_sources PREPEND ${PROJECT_SOURCE_DIR}/web/)
add_custom_command(OUTPUT ${web}/simpson.js
    COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/web
        -DFILES=${scripts} -DOUTPUT=${web}/simpson.js
        -P ${PROJECT_SOURCE_DIR}/cmake/JoinScripts.cmake
    DEPENDS ${script_sources} ${PROJECT_SOURCE_DIR}/cmake/JoinScripts.cmake
    VERBATIM)
# The license goes with the page, as with every other download.
add_custom_command(OUTPUT ${web}/LICENSE
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${web}/LICENSE
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
    VERBATIM)
list(APPEND web_outputs ${web}/LICENSE)
add_custom_command(OUTPUT ${web}/simpson-wasm.js
    COMMAND ${CMAKE_STRIP} -o ${PROJECT_BINARY_DIR}/simpson-page.wasm
        $<TARGET_FILE:simpson_page>
    COMMAND ${CMAKE_COMMAND} -DWASM=${PROJECT_BINARY_DIR}/simpson-page.wasm
        -DRUNNER=${PROJECT_SOURCE_DIR}/web/program.js
        -DOUTPUT=${web}/simpson-wasm.js
        -P ${PROJECT_SOURCE_DIR}/cmake/EmbedWasm.cmake
    DEPENDS simpson_page ${PROJECT_SOURCE_DIR}/cmake/EmbedWasm.cmake
        ${PROJECT_SOURCE_DIR}/web/program.js
    VERBATIM)

set(web_zip ${PROJECT_BINARY_DIR}/simpson-${PROJECT_VERSION}-web.zip)
# The zip holds these files alone, whatever else the folder holds from an
# earlier build.
set(zipped ${web_files} simpson.js simpson-wasm.js LICENSE)
string(REPLACE ";" "|" zipped "${zipped}")
add_custom_command(OUTPUT ${web_zip}
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${web} -DFILES=${zipped}
        -DTOP=simpson-${PROJECT_VERSION}-web -DPACKAGE=${web_zip}
        -DDATE=${SIMPSON_SOURCE_DATE}
        -P ${PROJECT_SOURCE_DIR}/cmake/WebZip.cmake
    DEPENDS ${web_outputs} ${PROJECT_SOURCE_DIR}/cmake/WebZip.cmake
        ${PROJECT_SOURCE_DIR}/cmake/ZipFiles.cmake
    VERBATIM)
add_custom_target(web_page ALL DEPENDS ${web_outputs} ${web_zip})

if(BUILD_TESTING)
    # The module is the same bytes with a wasm-opt on PATH as without.
    add_test(NAME ModuleIgnoresWasmOptOnPath
        COMMAND ${CMAKE_COMMAND} -DBUILD=${PROJECT_BINARY_DIR}
            -DMODULE=$<TARGET_FILE:simpson>
            -P ${PROJECT_SOURCE_DIR}/tests/check_wasm_opt.cmake)
    # No colour codes in a log: neither Node.js's test runner nor the
    # browser's driver writes them.
    set(quiet NO_COLOR=1 FORCE_COLOR=0)
    # The page's own arithmetic, its texts and its runner of the program,
    # under Node.js's test runner.
    set(node_tests texts draw integral parts program sweep)
    list(TRANSFORM node_tests PREPEND ${PROJECT_SOURCE_DIR}/web/tests/)
    list(TRANSFORM node_tests APPEND .test.mjs)
    add_test(NAME PageRunnerAndArithmetic
        COMMAND ${SIMPSON_NODE} --test ${node_tests})
    set_tests_properties(PageRunnerAndArithmetic PROPERTIES TIMEOUT 120
        ENVIRONMENT "SIMPSON_WASM=${PROJECT_BINARY_DIR}/simpson-page.wasm;${quiet}")
    # The page in Chromium, driven by playwright-core, a ctest entry for
    # each part of it, each with a time limit of its own; skipped, with the
    # reason, where either is missing.  Each has a HOME of its own in the
    # build folder, which it requires to stay empty: Chromium writes only
    # into its own folder there.
    foreach(part answers rule errors links screens)
        string(SUBSTRING ${part} 0 1 first)
        string(TOUPPER ${first} first)
        string(SUBSTRING ${part} 1 -1 rest)
        set(name Page${first}${rest}InChromium)
        set(home ${PROJECT_BINARY_DIR}/page-test-home/${part})
        add_test(NAME ${name}
            COMMAND ${SIMPSON_NODE}
                ${PROJECT_SOURCE_DIR}/web/tests/page-${part}.test.mjs ${web})
        set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240
            ENVIRONMENT "HOME=${home};SIMPSON_TEST_HOME=${home};${quiet}")
    endforeach()
endif()
