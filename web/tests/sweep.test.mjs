// Which numbers of steps the error figure shows, and that the calls it
// makes for them, each of bounded cost, give every one its own numbers.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import sweep from '../sweep.js';

for (const [limit, n] of [[1, 1], [499, 10], [2500, 1777], [100000, 99999]]) {
    test(`the steps to ${limit}: every one to 1000, then 2.3 % apart, and ${n}`, () => {
        const steps = sweep.steps(limit, n);
        assert.deepEqual(steps.slice(0, Math.min(limit, 1000)),
                         Array.from({ length: Math.min(limit, 1000) }, (_, k) => k + 1));
        assert.equal(steps.at(-1), limit);
        assert.ok(steps.includes(n));
        for (let i = 1; i < steps.length; i++) {
            assert.ok(steps[i] > steps[i - 1], `${steps[i - 1]} then ${steps[i]}`);
            assert.ok(steps[i] <= Math.max(steps[i - 1] + 1, Math.ceil(steps[i - 1] * 1.024)),
                      `a gap from ${steps[i - 1]} to ${steps[i]}`);
        }
    });
}

// A program whose every table, indexed by the number of steps up to the
// limit as program.js gives it, holds for n steps a number of n's own.
function recording(limit) {
    const calls = [];
    return {
        calls,
        sweep: async (pp, kp, from, to) => {
            calls.push([from, to]);
            const table = (scale) => {
                const t = new Float64Array(limit + 1);
                for (let k = from; k <= to; k++) {
                    t[k] = scale * k;
                }
                return t;
            };
            return { results: table(1), trapezoid: table(2), bound: table(3) };
        },
    };
}

test('each step gets its own numbers, in calls of bounded cost', async () => {
    const p = recording(5000);
    const steps = sweep.steps(5000, 10);
    const got = await sweep.run(p, { pp: 0, kp: 1 }, steps, async () => true);
    for (const k of steps) {
        assert.deepEqual([got.results[k], got.trapezoid[k], got.bound[k]], [k, 2 * k, 3 * k]);
    }
    for (const [from, to] of p.calls) {
        const cost = 7 * (to - from + 1) * (from + to) / 2;
        assert.ok(from === to || cost <= 250000, `the call ${from} to ${to}`);
    }
    assert.ok(p.calls.length > 1);
});

test('a sweep stops when told to between calls', async () => {
    const p = recording(5000);
    let asked = 0;
    const got = await sweep.run(p, { pp: 0, kp: 1 }, sweep.steps(5000, 10),
                                async () => ++asked < 2);
    assert.equal(got, null);
    assert.equal(p.calls.length, 2);
});
