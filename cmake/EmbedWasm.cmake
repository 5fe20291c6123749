# Writes OUTPUT, the program ready for the page to run: RUNNER (program.js)
# and the module WASM in base64, bundled by BUNDLE (esbuild's command line)
# into one classic script, which compiles the module as soon as it is
# loaded, sets simpsonModule to the promise of it and simpsonProgram to
# the runner (so that a reader can run the program from the browser's
# console too), and tells the page so.
# A page opened from disk can load that where it could fetch no .wasm
# file.  The page loads it as it comes (async), beside its other scripts,
# since it is the largest: it is read while they load.
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w 0 ${WASM}
    OUTPUT_VARIABLE bytes COMMAND_ERROR_IS_FATAL ANY)
set(entry ${OUTPUT}.entry.js)
file(WRITE ${entry} "// The page's module, compiled as soon as this is loaded.
import * as simpsonProgram from '${RUNNER}';

globalThis.simpsonProgram = simpsonProgram;
globalThis.simpsonModule = simpsonProgram.compile('${bytes}');
document.dispatchEvent(new Event('simpson-wasm'));
")
execute_process(COMMAND ${BUNDLE} ${entry} --outfile=${OUTPUT}.new
    COMMAND_ERROR_IS_FATAL ANY)
file(REMOVE ${entry})
file(RENAME ${OUTPUT}.new ${OUTPUT})
