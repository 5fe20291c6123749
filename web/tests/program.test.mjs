// The page's runner of the program: the exit status of a run, a trap
// told from a result, and a fresh instance for every run.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import assert from 'node:assert/strict';

const require = createRequire(import.meta.url);
const program = require('../program.js');

// A module in bytes: one memory, _start with the body given (no locals),
// and proc_exit imported as function 0.
function module(body) {
    const name = (text) => [text.length, ...Buffer.from(text)];
    const section = (id, bytes) => [id, bytes.length, ...bytes];
    const bytes = [
        0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
        // Types: (i32) -> () for proc_exit, () -> () for _start.
        ...section(1, [2, 0x60, 1, 0x7f, 0, 0x60, 0, 0]),
        ...section(2, [1, ...name('wasi_snapshot_preview1'), ...name('proc_exit'),
                       0, 0]),
        ...section(3, [1, 1]),
        ...section(5, [1, 0, 1]),
        ...section(7, [2, ...name('memory'), 2, 0, ...name('_start'), 0, 1]),
        ...section(10, [1, body.length + 2, 0, ...body, 0x0b]),
    ];
    return WebAssembly.compile(new Uint8Array(bytes));
}

const rows = [
    ['returns from _start', [], { status: 0, crash: null }],
    ['calls proc_exit(3)', [0x41, 3, 0x10, 0], { status: 3, crash: null }],
    ['traps', [0x00], { status: null, crash: 'unreachable' }],
];
for (const [what, body, expected] of rows) {
    test(`a program that ${what}`, async () => {
        const outcome = await program.run(await module(body), '');
        assert.equal(outcome.status, expected.status);
        assert.equal(outcome.crash, expected.crash);
    });
}

// The program as the wasi build makes it (SIMPSON_WASM), compiled once.
let compiledBuild = null;
function wasiBuild() {
    compiledBuild ??= program.compile(
        readFileSync(process.env.SIMPSON_WASM).toString('base64'));
    return compiledBuild;
}

// The program itself, as the wasi build makes it, twice on one compiled
// module: each run starts from the program's first state.
test('the program runs afresh each time', { skip: !process.env.SIMPSON_WASM },
    async () => {
        const compiled = await wasiBuild();
        for (const input of ['0\n1\n10\n', '0\n1\n10\n']) {
            const outcome = await program.run(compiled, input);
            assert.equal(outcome.status, 0);
            assert.equal(outcome.stdout.split('\n')[1],
                         'Simpson tako rzecze: 1.70652');
            assert.equal(outcome.stderr, '');
        }
    });

// What the program reads of the page's three fields, from its own reader:
// a field may hold more or less than one answer.
const readRows = [
    ['0\n1\n10\n', 0, 1, 10, ['0', '1', '10']],
    ['2-3\n7\n12\n', 2, -3, 7, ['2', '-3', '7']],
    [' 1 \n1.0000001\n1e2\n', 1, 1.0000001192092896, 1, ['1', '1.0000001', '1']],
    ['-1e-45\n3.4e38\n10.5\n', -1.401298464324817e-45, 3.3999999521443642e+38, 10,
     ['-1e-45', '3.4e38', '10']],
    ['1.00000005960464477539062500000000001\n−\n2\n', 1.0000001192092896, 0, 0,
     ['1.00000005960464477539062500000000001', '', '']],
    ['\u00f3 0\n', 0, 0, 0, ['', '', '']],
];
for (const [input, pp, kp, lkrokow, answers] of readRows) {
    test(`the program reads ${JSON.stringify(input)}`,
        { skip: !process.env.SIMPSON_WASM }, async () => {
            const compiled = await wasiBuild();
            assert.deepEqual(await program.read(compiled, input),
                             { pp, kp, lkrokow, answers });
        });
}

// f as the program computes it, at the page's points, twice on one
// compiled module: f(1) is the float nearest 1.709350426, f(0.5) and
// f(-1) are written 1.75823 and 0.0264085, and f is NaN at infinity.
test('f is the program\'s at the points given', { skip: !process.env.SIMPSON_WASM },
    async () => {
        const compiled = await wasiBuild();
        for (let i = 0; i < 2; i++) {
            const values = await program.integrand(compiled, [0, 1, 0.5, -1, Infinity]);
            assert.equal(values[0], 1.5);
            assert.equal(values[1], Math.fround(1.709350426));
            assert.equal(values[2].toPrecision(6), '1.75823');
            assert.equal(values[3].toPrecision(6), '0.0264085');
            assert.ok(Number.isNaN(values[4]));
        }
        const many = Array.from({ length: 999 }, (_, i) => i / 100);
        const values = await program.integrand(compiled, many);
        assert.equal(values.length, 999);
        assert.equal(values[998], (await program.integrand(compiled, [9.98]))[0]);
        await assert.rejects(program.integrand(compiled, [...many, 10]), RangeError);
    });
