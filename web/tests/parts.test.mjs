// What the page says of the error of the program's result, against
// mpmath's numbers (web/tests/parts.json, written by
// scripts/error-parts-table): the exact value, h, every part of the error
// and the errors of the page's trapezoid rule, each digit; that the parts
// add up; and that Simpson's rule is the trapezoid rule without its leading
// error to within float rounding.  The table stands on the floats of a
// model of the program, which it records: the module (SIMPSON_WASM) must
// give the same.

import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import * as integral from '../integral.js';
import * as parts from '../parts.js';
import * as program from '../program.js';
import * as jobs from '../jobs.js';

const table = JSON.parse(readFileSync(new URL('parts.json', import.meta.url), 'utf8')).rows;

// What the page asks of its worker for a row, from the row's floats.
function pageNumbers(p) {
    const answer = jobs.answer({ pp: p.pp, kp: p.kp, typed: [String(p.pp), String(p.kp)],
                                 printed: p.printed });
    const got = jobs.parts({ pp: p.pp, kp: p.kp, n: p.n, points: Float32Array.from(p.x),
                             step: p.step, result: p.result, printed: p.printed,
                             t2n: p.t2n, tn: p.tn });
    return { answer, got };
}

for (const { answers, program: p, expected } of table) {
    test(`${answers.join(' ')}: every digit of the error's parts is mpmath's`, () => {
        const { answer, got } = pageNumbers(p);
        assert.equal(answer.exact.text, expected.exact, 'exact');
        assert.equal(answer.error.text, expected.whole, 'error of the printed result');
        for (const key of ['h', 'whole', 'printing', 'float', 'rule', 'rounding', 'nodes',
                           'arithmetic', 't2n', 'tn']) {
            assert.equal(got[key].text, expected[key], key);
        }
        assert.equal(got.rules, expected.rules, 'which part rules');
    });

    test(`${answers.join(' ')}: the parts add up, and Simpson is made of trapezoids`, () => {
        const { got } = pageNumbers(p);
        // Half a unit of the last of three digits, for each part shown.
        const slack = (...keys) => keys.reduce((sum, key) => sum +
            (got[key].value === 0 ? 0
                : 0.5 * 10 ** (Math.floor(Math.log10(Math.abs(got[key].value))) - 2)), 0);
        const near = (whole, sum, keys) => assert.ok(
            Math.abs(got[whole].value - sum) <= slack(whole, ...keys) * 1.0001,
            `${whole} ${got[whole].value} against ${sum}`);
        near('whole', got.printing.value + got.rounding.value + got.rule.value,
             ['printing', 'rounding', 'rule']);
        near('float', got.rounding.value + got.rule.value, ['rounding', 'rule']);
        near('rounding', got.nodes.value + got.arithmetic.value, ['nodes', 'arithmetic']);
        // Each of the three sums rounds each of its 2n + 1 terms and its
        // total to float.
        const combined = (4 * p.t2n - p.tn) / 3;
        const size = Math.max(Math.abs(p.t2n), Math.abs(p.tn), Math.abs(p.result));
        assert.ok(Math.abs(combined - p.result) <= (2 * p.n + 2) * 2 ** -23 * size,
                  `(4 T2n - Tn) / 3 = ${combined}, S = ${p.result}`);
    });
}

// The module, as the wasi build makes it (SIMPSON_WASM), gives the floats
// the table records from the model of the program
// (scripts/simpson_program.py), so that the table holds mpmath's numbers
// for what the page shows.
test('the table stands on the module\'s own floats', { skip: !process.env.SIMPSON_WASM },
    async () => {
        const compiled = await program.compile(
            readFileSync(process.env.SIMPSON_WASM).toString('base64'));
        for (const { answers, program: p } of table) {
            const input = answers.join('\n') + '\n';
            const run = await program.run(compiled, input);
            const read = await program.read(compiled, input);
            const points = await program.points(compiled, read.pp, read.kp, read.lkrokow);
            const sweep = await program.sweep(compiled, read.pp, read.kp, read.lkrokow,
                                              read.lkrokow);
            const n = read.lkrokow;
            assert.deepEqual({
                printed: run.stdout.split('Simpson tako rzecze: ')[1], pp: read.pp,
                kp: read.kp, n, step: points.step, x: Array.from(points.x),
                result: sweep.results[n], t2n: sweep.trapezoid[n], tn: sweep.trapezoidNodes[n],
            }, p, `${answers.join(' ')}: the module's floats are not the model's`);
        }
    });
