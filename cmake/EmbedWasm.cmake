# Writes OUTPUT, the program ready for the page to run: RUNNER (program.js)
# and the module WASM in base64 in one classic script, which compiles the
# module as soon as it is loaded, sets simpsonModule to the promise of it
# and tells the page so.  The page loads it as it comes (async), beside
# its other scripts, since it is the largest: it is read while they load.
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w 0 ${WASM}
    OUTPUT_VARIABLE bytes COMMAND_ERROR_IS_FATAL ANY)
file(READ ${RUNNER} runner)
file(WRITE ${OUTPUT}.new "${runner}
// simpson.wasm, the program built for WASI, in base64.
var simpsonWasm = '${bytes}';
var simpsonModule = simpsonProgram.compile(simpsonWasm);
document.dispatchEvent(new Event('simpson-wasm'));
")
file(RENAME ${OUTPUT}.new ${OUTPUT})
