// Runs a WebAssembly program built for WASI (preview 1) under Node.js, as
// a native program runs: this process's standard input, output and error
// are the program's, its arguments follow the module's path, and its exit
// status is this process's.  It sees no files and no environment.
//
// usage: node run-wasi.mjs PROGRAM.wasm [ARGUMENT...]
//
// Node 18, Debian 12's, needs --experimental-wasi-unstable-preview1
// before the script's name; later versions accept it and need nothing.
// Pass --no-warnings too, or Node writes on standard error that WASI is
// experimental.
//
// It uses the global process, never an import of node:process: that import
// reads every property of process, process.stdin among them, which makes
// standard input non-blocking, and the program's reads then fail.
import { readFile } from 'node:fs/promises';
import { WASI } from 'node:wasi';

const [program, ...args] = process.argv.slice(2);
if (program === undefined) {
    process.stderr.write('usage: node run-wasi.mjs PROGRAM.wasm [ARGUMENT...]\n');
    process.exit(2);
}

const wasi = new WASI({
    version: 'preview1',
    args: [program, ...args],
    env: {},
    returnOnExit: true,
});
const module = await WebAssembly.compile(await readFile(program));
// wasiImport, not getImportObject(), which Node 18 lacks.
const instance = await WebAssembly.instantiate(module, {
    wasi_snapshot_preview1: wasi.wasiImport,
});
process.exitCode = wasi.start(instance);
