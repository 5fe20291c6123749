# Writes OUTPUT, a classic script that sets simpsonWasm to the bytes of the
# module WASM in base64.
find_program(BASE64 base64 REQUIRED)
execute_process(COMMAND ${BASE64} -w 0 ${WASM}
    OUTPUT_VARIABLE bytes COMMAND_ERROR_IS_FATAL ANY)
file(WRITE ${OUTPUT} "// simpson.wasm, the program built for WASI, in base64.
var simpsonWasm = '${bytes}';
")
