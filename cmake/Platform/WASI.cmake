# A WASI program is a WebAssembly module, linked statically by wasm-ld.
set(CMAKE_EXECUTABLE_SUFFIX .wasm)
