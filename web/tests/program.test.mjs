// The page's runner of the program and what it takes from the module: the
// exit status of a run, a trap told from a result, a fresh instance for
// every run; what the program reads of the page's fields; the limit, the
// rule's points, f, and the results for every number of steps, each the
// program's own.  And f's copies in the page's exact arithmetic and in the
// integral table's generator, held against the module's f.

import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import * as program from '../program.js';
import * as integral from '../integral.js';
import * as parts from '../parts.js';
import * as sweeps from '../sweep.js';
import { refused } from './messages.mjs';
import { expected as results } from './results.mjs';

// A module in bytes, a reactor as the page's: one memory, an empty
// _initialize, simpson_uruchom (which runs the program) with the body
// given (no locals), and proc_exit imported as function 0.
function moduleBytes(body) {
    const name = (text) => [text.length, ...Buffer.from(text)];
    const section = (id, bytes) => [id, bytes.length, ...bytes];
    const bytes = [
        0x00, 0x61, 0x73, 0x6d, 0x01, 0x00, 0x00, 0x00,
        // Types: (i32) -> () for proc_exit, () -> () for the others.
        ...section(1, [2, 0x60, 1, 0x7f, 0, 0x60, 0, 0]),
        ...section(2, [1, ...name('wasi_snapshot_preview1'), ...name('proc_exit'),
                       0, 0]),
        ...section(3, [2, 1, 1]),
        ...section(5, [1, 0, 1]),
        ...section(7, [3, ...name('memory'), 2, 0, ...name('_initialize'), 0, 1,
                       ...name('simpson_uruchom'), 0, 2]),
        ...section(10, [2, 2, 0, 0x0b, body.length + 2, 0, ...body, 0x0b]),
    ];
    return new Uint8Array(bytes);
}
function module(body) {
    return WebAssembly.compile(moduleBytes(body));
}

const rows = [
    ['returns from main', [], { status: 0, crash: null }],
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

// The module is compiled and instantiated at once; where a browser
// refuses that on its page's thread (a RangeError, as Chromium's for more
// than 8 MB), in a task, and the program runs all the same.  Any other
// failure is the promise's.
const refusals = [
    ['compiling', ['Module']],
    ['instantiating', ['Instance']],
    ['both', ['Module', 'Instance']],
];
for (const [what, refused] of refusals) {
    test(`a browser that refuses ${what} at once`, async () => {
        const kept = { Module: WebAssembly.Module, Instance: WebAssembly.Instance };
        for (const name of refused) {
            WebAssembly[name] = function () {
                throw new RangeError(`${name} refused at once`);
            };
        }
        try {
            const base64 = Buffer.from(moduleBytes([0x41, 3, 0x10, 0])).toString('base64');
            const compiled = await program.compile(base64);
            assert.equal((await program.run(compiled, '')).status, 3);
        } finally {
            Object.assign(WebAssembly, kept);
        }
    });
}
test('a module that does not compile rejects the promise', async () => {
    const compiling = program.compile(Buffer.from('not wasm').toString('base64'));
    await assert.rejects(compiling, WebAssembly.CompileError);
});

const withWasm = { skip: !process.env.SIMPSON_WASM };

// The program as the wasi build makes it (SIMPSON_WASM), compiled once.
let compiledBuild = null;
function wasiBuild() {
    compiledBuild ??= program.compile(
        readFileSync(process.env.SIMPSON_WASM).toString('base64'));
    return compiledBuild;
}

// The number after "Simpson tako rzecze: ", or the refusal's line.
async function printed(compiled, input) {
    const outcome = await program.run(compiled, input);
    return outcome.status === 0 ? outcome.stdout.split('Simpson tako rzecze: ')[1]
        : outcome.stderr.trim();
}

// The program itself twice on one compiled module: each run starts from
// the program's first state.
test('the program runs afresh each time', withWasm, async () => {
    const compiled = await wasiBuild();
    for (const input of ['0\n1\n10\n', '0\n1\n10\n']) {
        const outcome = await program.run(compiled, input);
        assert.equal(outcome.status, 0);
        assert.equal(outcome.stdout.split('\n')[1], results('0', '1', '10').line);
        assert.equal(outcome.stderr, '');
    }
});

// What the program reads of the page's three fields, from its own reader:
// a field may hold more or less than one answer; and the field whose
// answer the program refuses, which the page marks.
const readRows = [
    ['0\n1\n10\n', 0, 1, 10, ['0', '1', '10'], null],
    ['2-3\n7\n12\n', 2, -3, 7, ['2', '-3', '7'], null],
    [' 1 \n1.0000001\n1e2\n', 1, 1.0000001192092896, 1, ['1', '1.0000001', '1'], null],
    ['-1e-45\n3.4e38\n10.5\n', -1.401298464324817e-45, 3.3999999521443642e+38, 10,
     ['-1e-45', '3.4e38', '10'], null],
    ['1.00000005960464477539062500000000001\n−\n2\n', 1.0000001192092896, 0, 0,
     ['1.00000005960464477539062500000000001', '', ''], 'b'],
    ['\u00f3 0\n', 0, 0, 0, ['', '', ''], 'a'],
    ['0,5\n1\n10\n', 0, 0, 0, ['', '', ''], 'a'],
    ['0\n', 0, 0, 0, ['0', '', ''], 'b'],
    ['0\n1\nx\n', 0, 1, 0, ['0', '1', ''], 'n'],
];
for (const [input, pp, kp, lkrokow, answers, refused] of readRows) {
    test(`the program reads ${JSON.stringify(input)}`, withWasm, async () => {
        assert.deepEqual(await program.read(await wasiBuild(), input),
                         { pp, kp, lkrokow, answers, refused });
    });
}
test('the program refuses the steps of one more than the limit', withWasm, async () => {
    const compiled = await wasiBuild();
    const { mostSteps } = await program.describe(compiled);
    for (const [steps, refused] of [[mostSteps, null], [mostSteps + 1, 'n']]) {
        assert.equal((await program.read(compiled, `0\n1\n${steps}\n`)).refused,
                     refused);
    }
});

// f as the program computes it, at the points of two rows of the table of
// results, -1 to 1 in one step and 0 to 1 in two (0, 0.5 and 1 among
// them), and NaN at infinity; more points than one call of the module
// takes come back whole and in their order.
test('f is the program\'s at the points given', withWasm, async () => {
    const compiled = await wasiBuild();
    const points = [...results('-1', '1', '1').points, ...results('0', '1', '2').points];
    const values = await program.integrand(compiled,
                                           [...points.map((p) => Number(p.x)), Infinity]);
    assert.deepEqual(points.map((p, k) => integral.printed(values[k], 9)),
                     points.map((p) => p.fx));
    assert.ok(Number.isNaN(values.at(-1)));
    const { perCall } = await program.describe(compiled);
    const many = Array.from({ length: 2 * perCall + 7 }, (_, i) => i / 100);
    const all = await program.integrand(compiled, many);
    assert.equal(all.length, many.length);
    for (const i of [0, perCall - 1, perCall, 2 * perCall + 6]) {
        assert.equal(all[i], (await program.integrand(compiled, [many[i]]))[0], `point ${i}`);
    }
});

// The limit the module tells the page is the one the program keeps: it
// integrates that many steps, and refuses one more, naming the limit.
test('the module\'s limit is the program\'s', withWasm, async () => {
    const compiled = await wasiBuild();
    const { mostSteps } = await program.describe(compiled);
    const atLimit = Number(await printed(compiled, `0\n1\n${mostSteps}\n`));
    assert.ok(Math.abs(atLimit - Number(results('0', '1', '10').exact)) < 1e-5, atLimit);
    assert.equal(await printed(compiled, `0\n1\n${mostSteps + 1}\n`),
                 refused('tooManySteps'));
});

// The rule's points at the limit: the nodes by accumulation from the
// start, each midpoint the float nearest the mean of its nodes, f at each;
// one node for no step, none for fewer.
test('the rule\'s points are the program\'s, at the limit too', withWasm, async () => {
    const compiled = await wasiBuild();
    const { mostSteps } = await program.describe(compiled);
    const p = await program.points(compiled, 0, 1, mostSteps);
    assert.equal(p.x.length, 2 * mostSteps + 1);
    assert.equal(p.x[0], 0);
    assert.equal(p.step, Math.fround(1 / mostSteps));
    for (let k = 2; k < p.x.length; k += 2) {
        assert.equal(p.x[k], Math.fround(p.x[k - 2] + p.step), `node ${k / 2}`);
        assert.equal(p.x[k - 1], Math.fround((p.x[k - 2] + p.x[k]) / 2), `midpoint ${k - 1}`);
    }
    assert.deepEqual(Array.from(p.fx), Array.from(await program.integrand(compiled, p.x)));
    assert.deepEqual(Array.from((await program.points(compiled, 2, 5, 0)).x), [2]);
    assert.equal((await program.points(compiled, 2, 5, -3)).x.length, 0);
});

// The export of the results for every number of steps gives the float
// that the program prints for each that the error figure shows (every one
// up to 1000, and then a hundredth of a decade apart, up to the limit), as
// the page asks for them, on a table of intervals: across zero, reversed,
// far out, a tiny one, past the float range.
const sweepRows = [[0, 1], [-1, 1], [0, 10], [2.36, -4.21], [1e8, 1.0001e8],
                   [5, 5.001], [-3e38, 3e38], [0, 3e38]];
for (const [a, b] of sweepRows) {
    test(`the results for ${a} to ${b} are the program's for every count shown`, withWasm,
        async () => {
            const compiled = await wasiBuild();
            const { mostSteps } = await program.describe(compiled);
            const read = await program.read(compiled, `${a}\n${b}\n1\n`);
            const counts = sweeps.steps(mostSteps, 1);
            const p = { sweep: (...args) => program.sweep(compiled, ...args) };
            const sweep = await sweeps.run(p, read, counts, async () => true);
            const wrong = [];
            for (const n of counts) {
                const line = await printed(compiled, `${a}\n${b}\n${n}\n`);
                if (integral.printed(sweep.results[n], 6) !== line) {
                    wrong.push(`${n}: ${sweep.results[n]} for ${line}`);
                }
            }
            assert.deepEqual(wrong, []);
        });
}

// The export's rules on the exact nodes, which the error figure takes for
// the rules' own errors: Simpson's rule and the trapezoid rule on the
// 2n + 1 points pp + k h, h = (kp - pp) / 2n, in double, against the same
// rules with f and the sums exact (parts.json, mpmath's): the export's
// sums, which keep what each addition loses, come within the bound it
// gives, and within a few units in the last place, where a plain sum is
// off by tens of them.
const exactRules = JSON.parse(readFileSync(new URL('parts.json', import.meta.url),
                                           'utf8')).rules;
function unitsApart(x, y) {
    return Math.abs(x - y) / (2 ** (Math.floor(Math.log2(Math.abs(y))) - 52));
}
for (const [a, b] of [...new Set(exactRules.map((r) => `${r.a} ${r.b}`))]
    .map((pair) => pair.split(' ').map(Number))) {
    test(`the rules on the exact nodes from ${a} to ${b} are Simpson's and the trapezoids'`,
        withWasm, async () => {
            const compiled = await wasiBuild();
            const wrong = [];
            for (const rule of exactRules.filter((r) => r.a === a && r.b === b)) {
                const n = rule.n;
                const sweep = await program.sweep(compiled, a, b, n, n);
                const here = { simpson: Number(rule.simpson),
                               trapezoid: Number(rule.trapezoid) };
                const bound = sweep.bound[n];
                const simpson = sweep.simpsonExact[n];
                const trapezoid = sweep.trapezoidExact[n];
                if (!(Math.abs(simpson - here.simpson) <= bound) ||
                    !(Math.abs(trapezoid - here.trapezoid) <= bound) ||
                    !(unitsApart(simpson, here.simpson) <= 4) ||
                    !(unitsApart(trapezoid, here.trapezoid) <= 4)) {
                    wrong.push(`${n}: ${simpson} and ${trapezoid} for ${here.simpson} ` +
                               `and ${here.trapezoid}, bound ${bound}`);
                }
            }
            assert.deepEqual(wrong, []);
        });
}

// And the bound holds against the rules on the exact nodes in exact
// arithmetic (parts.js's f, to 2^-120), where the nodes' rounding in
// double counts: far from 0, where each node is off by a unit of 1e8,
// and over a long interval.
function trueExactNodeRules(pp, kp, n) {
    const bits = 120;
    const a = integral.fromNumber(Math.fround(pp));
    const b = integral.fromNumber(Math.fround(kp));
    const width = integral.difference(b, a);
    let simpson = 0n;
    let trapezoid = 0n;
    parts.exactPoints(a, b, n).forEach((x, k) => {
        const fx = parts.f(x, bits);
        const end = k === 0 || k === 2 * n;
        simpson += BigInt(end ? 1 : k % 2 === 1 ? 4 : 2) * fx;
        trapezoid += BigInt(end ? 1 : 2) * fx;
    });
    const times = (sum, den) => integral.toNumber(sum * width.num / (width.den * den), bits);
    return { simpson: times(simpson, BigInt(6 * n)), trapezoid: times(trapezoid, BigInt(4 * n)) };
}
for (const [a, b] of [[1e8, 1.0001e8], [-30, 30], [0, 1]]) {
    test(`the bound from ${a} to ${b} holds against the rules in exact arithmetic`,
        withWasm, async () => {
            const compiled = await wasiBuild();
            const { mostSteps } = await program.describe(compiled);
            const wrong = [];
            for (const n of [1, 7, 50, mostSteps]) {
                const sweep = await program.sweep(compiled, a, b, n, n);
                const exact = trueExactNodeRules(a, b, n);
                const bound = sweep.bound[n];
                if (!(Math.abs(sweep.simpsonExact[n] - exact.simpson) <= bound) ||
                    !(Math.abs(sweep.trapezoidExact[n] - exact.trapezoid) <= bound)) {
                    wrong.push(`${n}: ${sweep.simpsonExact[n]} and ${sweep.trapezoidExact[n]} ` +
                               `for ${exact.simpson} and ${exact.trapezoid}, bound ${bound}`);
                }
            }
            assert.deepEqual(wrong, []);
        });
}

// The page's exact integral stands on its antiderivative of f: over a
// short interval around x it is f(x) times the width to within the width
// cubed, which the module's f, a float, matches to its last bit.
test('integral.js integrates the module\'s f', withWasm, async () => {
    const compiled = await wasiBuild();
    const xs = [-6, -2.5, -1, -0.3, 0, 0.7, 1, 2, 3.1, 4.5, 6, 17, 1e3, 1e8];
    const fs = await program.integrand(compiled, xs);
    const width = 2 ** -20;
    xs.forEach((x, i) => {
        const a = integral.fromNumber(x - width / 2);
        const b = integral.fromNumber(x + width / 2);
        const mean = integral.decide((p) => integral.integral(a, b, p), 12, 6).value / width;
        assert.ok(Math.abs(mean - fs[i]) <= 2 ** -23 * Math.max(1, Math.abs(fs[i])),
                  `at ${x}: ${mean} against the module's ${fs[i]}`);
    });
});

// The integral table's generator (scripts/integral-table) gives its f at a
// few floats, its rows of the kind "f": each the module's f, the float
// nearest it, or its neighbour.
test('the integral table\'s generator has the module\'s f', withWasm, async () => {
    const compiled = await wasiBuild();
    const table = JSON.parse(readFileSync(new URL('integrals.json', import.meta.url),
                                          'utf8')).rows;
    const rows = table.filter((row) => row[0] === 'f');
    assert.ok(rows.length > 0, 'no rows of f in integrals.json');
    const fs = await program.integrand(compiled, rows.map((row) => Number(row[1])));
    rows.forEach((row, i) => {
        const nearest = Math.fround(Number(row[3]));
        const ulp = Math.abs(Math.fround(nearest * (1 + 2 ** -23)) - nearest) || 2 ** -149;
        assert.ok(Math.abs(fs[i] - nearest) <= ulp,
                  `f(${row[1]}): the module's ${fs[i]}, the table's ${row[3]}`);
    });
});
