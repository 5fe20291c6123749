# WebAssembly for WASI (preview 1), with Debian's clang, lld, wasi-libc and
# the wasm32 libraries of the clang's LLVM: libc++-N-dev-wasm32 (with
# libc++abi-N-dev-wasm32) and libclang-rt-N-dev-wasm32, N being 14 on
# Debian 12 and 19 on Debian 13; the program is simpson.wasm, and the
# tests start it under Node.js through scripts/run-wasi.mjs.
set(CMAKE_SYSTEM_NAME WASI)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
include(${CMAKE_CURRENT_LIST_DIR}/../Tools.cmake)
simpson_find_compiler()
simpson_llvm_version(llvm)
simpson_find_tool(SIMPSON_WASM_LD lld-${llvm} NAMES wasm-ld-${llvm} wasm-ld
    NO_CACHE)
simpson_need_file(wasi-libc /usr/lib/wasm32-wasi/libc.a)
simpson_need_file(libc++-${llvm}-dev-wasm32
    /usr/lib/llvm-${llvm}/lib/wasm32-wasi/libc++.a)
simpson_need_file(libc++abi-${llvm}-dev-wasm32
    /usr/lib/llvm-${llvm}/lib/wasm32-wasi/libc++abi.a)
simpson_need_file(libclang-rt-${llvm}-dev-wasm32
    /usr/lib/llvm-${llvm}/lib/clang/*/lib/wasi/libclang_rt.builtins-wasm32.a)
# The platform file, Platform/WASI.cmake, is the project's own.
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/..)
# GNU strip does not read WebAssembly; LLVM's does.
simpson_find_tool(CMAKE_STRIP llvm-${llvm} NAMES llvm-strip-${llvm}
    PATHS /usr/lib/llvm-${llvm}/bin)

# Node 18, Debian 12's, wants the flag for WASI; --no-warnings keeps the
# note that WASI is experimental off the program's standard error.
simpson_find_tool(SIMPSON_NODE nodejs NAMES node nodejs)
set(CMAKE_CROSSCOMPILING_EMULATOR ${SIMPSON_NODE} --no-warnings
    --experimental-wasi-unstable-preview1
    ${CMAKE_CURRENT_LIST_DIR}/../../scripts/run-wasi.mjs)
