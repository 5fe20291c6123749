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
file(MAKE_DIRECTORY ${web})
# zip makes the archive, esbuild the page's scripts; at configure time, so
# that a missing one is told with its package before anything is built.
simpson_find_tool(ZIP zip NAMES zip)
simpson_find_tool(ESBUILD esbuild NAMES esbuild)
# The page's styles, copied as they are.
set(web_files simpson.css noscript.css)
set(web_outputs ${web}/index.html ${web}/simpson-wasm.js ${web}/simpson.js)
foreach(file IN LISTS web_files)
    add_custom_command(OUTPUT ${web}/${file}
        COMMAND ${CMAKE_COMMAND} -E copy
            ${PROJECT_SOURCE_DIR}/web/${file} ${web}/${file}
        DEPENDS ${PROJECT_SOURCE_DIR}/web/${file}
        VERBATIM)
    list(APPEND web_outputs ${web}/${file})
endforeach()
# The page's scripts are ES modules, each of one concern, which import what
# they use; esbuild bundles page.js and all that it imports into
# simpson.js, one classic script, which a page opened from disk can load
# where it could load no module, and the browser loads at once where it
# would wait for each of many.  The bundle is ASCII, its other letters
# escaped.
file(GLOB page_scripts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/web/*.js)
set(bundle ${ESBUILD} --bundle --format=iife --charset=ascii --log-level=warning)
# The worker, worker.js and all that it imports, is bundled first into
# one script whose text simpson.js holds (workers.js imports it as
# simpson-worker-source): the page starts its workers from that text,
# opened from disk as over HTTP.  Its text is minified: the same code is
# there to read in simpson.js and simpson-wasm.js.
set(worker_bundle ${PROJECT_BINARY_DIR}/simpson-worker.txt)
add_custom_command(OUTPUT ${worker_bundle}
    COMMAND ${bundle} --minify ${PROJECT_SOURCE_DIR}/web/worker.js
        --outfile=${worker_bundle}
    DEPENDS ${page_scripts}
    VERBATIM)
add_custom_command(OUTPUT ${web}/simpson.js
    COMMAND ${bundle} ${PROJECT_SOURCE_DIR}/web/page.js
        --alias:simpson-worker-source=${worker_bundle} --loader:.txt=text
        --outfile=${web}/simpson.js
    DEPENDS ${page_scripts} ${worker_bundle}
    VERBATIM)
# index.html, with the notice without JavaScript in each language.
add_custom_command(OUTPUT ${web}/index.html
    COMMAND ${SIMPSON_NODE} ${PROJECT_SOURCE_DIR}/cmake/PageHtml.mjs
        ${PROJECT_SOURCE_DIR}/web/index.html ${web}/index.html ${PROJECT_VERSION}
    DEPENDS ${PROJECT_SOURCE_DIR}/web/index.html
        ${PROJECT_SOURCE_DIR}/cmake/PageHtml.mjs ${page_scripts}
    VERBATIM)
# The license goes with the page, as with every other download.
add_custom_command(OUTPUT ${web}/LICENSE
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${web}/LICENSE
    DEPENDS ${PROJECT_SOURCE_DIR}/LICENSE
    VERBATIM)
list(APPEND web_outputs ${web}/LICENSE)
# simpson-wasm.js: the module stripped, in base64, with program.js, which
# compiles it as soon as the script is loaded (cmake/EmbedWasm.cmake).
add_custom_command(OUTPUT ${web}/simpson-wasm.js
    COMMAND ${CMAKE_STRIP} -o ${PROJECT_BINARY_DIR}/simpson-page.wasm
        $<TARGET_FILE:simpson_page>
    COMMAND ${CMAKE_COMMAND} -DWASM=${PROJECT_BINARY_DIR}/simpson-page.wasm
        -DRUNNER=${PROJECT_SOURCE_DIR}/web/program.js
        "-DBUNDLE=${bundle}" -DOUTPUT=${web}/simpson-wasm.js
        -P ${PROJECT_SOURCE_DIR}/cmake/EmbedWasm.cmake
    DEPENDS simpson_page ${PROJECT_SOURCE_DIR}/cmake/EmbedWasm.cmake
        ${page_scripts}
    VERBATIM)

set(web_zip ${PROJECT_BINARY_DIR}/simpson-${PROJECT_VERSION}-web.zip)
# The zip holds these files alone, whatever else the folder holds from an
# earlier build.
set(zipped index.html ${web_files} simpson.js simpson-wasm.js LICENSE)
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
    set(node_tests texts draw integral parts program sweep lines address fields save)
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
            ENVIRONMENT
                "HOME=${home};SIMPSON_TEST_HOME=${home};SIMPSON_VERSION=${PROJECT_VERSION};${quiet}")
    endforeach()
endif()
