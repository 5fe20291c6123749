// Which numbers of steps the error figure shows, and that the calls it
// makes for them, each of bounded cost, give every one its own numbers.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import * as sweep from '../sweep.js';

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
        // Beyond a thousand no closer than 2.2 %, but for n and the limit,
        // from 1023 on.
        const beyond = steps.filter((k) => k > 1000 && k !== n && k !== limit);
        if (limit > 1100) {
            assert.equal(beyond[0], 1023);
        }
        for (let i = 1; i < beyond.length; i++) {
            assert.ok(beyond[i] >= beyond[i - 1] * 1.022, `${beyond[i - 1]} then ${beyond[i]}`);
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
            // A run that takes no step forward fails here, not by its time.
            if (calls.length === limit) {
                throw new Error(`more calls than the ${limit} numbers of steps`);
            }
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
    // Each call takes steps that follow one another, each step once, and
    // as many as its cost allows: the next step would be one too many.
    const cost = (from, to) => 7 * (to - from + 1) * (from + to) / 2;
    assert.deepEqual(p.calls.flatMap(([from, to]) =>
        Array.from({ length: to - from + 1 }, (_, k) => from + k)), steps);
    assert.ok(p.calls.every(([from, to]) => steps.includes(from) && steps.includes(to)));
    for (const [c, [from, to]] of p.calls.entries()) {
        assert.ok(from === to || cost(from, to) <= 250000, `the call ${from} to ${to}`);
        const next = p.calls[c + 1];
        if (next !== undefined && next[0] === to + 1) {
            assert.ok(cost(from, to + 1) > 250000, `the call ${from} to ${to} stops short`);
        }
    }
    assert.ok(p.calls.length > 1);
});

// A number of steps that costs more than a call's bound alone still gets
// a call of its own.
test('each step beyond what a call may cost gets a call of its own', async () => {
    const p = recording(100000);
    const steps = sweep.steps(100000, 99999);
    const got = await sweep.run(p, { pp: 0, kp: 1 }, steps, async () => true);
    assert.deepEqual(steps.map((k) => got.results[k]), steps);
    assert.deepEqual(p.calls.filter(([from]) => 7 * from > 250000),
                     steps.filter((k) => 7 * k > 250000).map((k) => [k, k]));
});

test('a sweep stops when told to between calls', async () => {
    const p = recording(5000);
    let asked = 0;
    const got = await sweep.run(p, { pp: 0, kp: 1 }, sweep.steps(5000, 10),
                                async () => ++asked < 2);
    assert.equal(got, null);
    assert.equal(p.calls.length, 2);
});
