// What the page computes itself to place its figures: the parabolas it
// draws through the program's points, the range it shows, and the labels
// of its axes.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import * as draw from '../draw.js';
import * as rule from '../rule-figure.js';

test('a parabola runs through its three points', () => {
    // Any three values: the page has no f of its own.
    const p = rule.parabola(0, 0.5, 1, 1.5, 1.75, 1.25);
    // The quadratic Bezier curve at t = 1/2 is (fa + 2c + fb) / 4.
    assert.ok(Math.abs((p.fa + 2 * p.c + p.fb) / 4 - 1.75) < 1e-15);
    assert.equal(p.fa, 1.5);
    assert.equal(p.fb, 1.25);
});

// A single number is shown with room around it, however large: at 2^60 a
// width of 2 would vanish in double.
const rangeRows = [[0, 1, 0, 1], [2, 2, 1, 3], [2 ** 60, 2 ** 60, 2 ** 60 - 2 ** 40, 2 ** 60 + 2 ** 40]];
for (const [a, b, low, high] of rangeRows) {
    test(`the picture of ${a} to ${b} spans ${low} to ${high}`, () => {
        assert.deepEqual(rule.range({ pp: a, kp: b }, { x: [a, b] }), { low, high });
    });
}

const tickRows = [
    [0, 3, ['0.0', '0.5', '1.0', '1.5', '2.0', '2.5', '3.0']],
    [0, 6, ['0', '1', '2', '3', '4', '5', '6']],
    [0, 6e-4, ['0.0000', '0.0001', '0.0002', '0.0003', '0.0004', '0.0005', '0.0006']],
    [0, 6e5, ['0', '100000', '200000', '300000', '400000', '500000', '600000']],
    [0, 6e6, ['0', '1e+6', '2e+6', '3e+6', '4e+6', '5e+6', '6e+6']],
    [1e8, 1.0001e8, ['1e+8', '1.00002e+8', '1.00004e+8', '1.00006e+8',
                     '1.00008e+8', '1.0001e+8']],
    [0, 1e30, ['0', '2e+29', '4e+29', '6e+29', '8e+29', '1e+30']],
    [0, 1e-30, ['0', '2e-31', '4e-31', '6e-31', '8e-31', '1e-30']],
    [-2e-5, 2e-5, ['-2e-5', '-1e-5', '0', '1e-5', '2e-5']],
];
for (const [low, high, labels] of tickRows) {
    test(`ticks from ${low} to ${high}`, () => {
        const t = draw.ticks(low, high, 6);
        assert.deepEqual(t.values.map((v) => draw.tickLabel(v, t.step)), labels);
    });
}

// A dot is a circle of radius r about its centre: two half circles from
// its left to its right edge and back.
for (const [cx, cy, r] of [[0, 0, 1], [10.5, -3, 2], [100, 40, 0.75]]) {
    test(`a dot of radius ${r} at ${cx}, ${cy}`, () => {
        const arc = '([^ ,]+),([^ ,]+) 0 1,0 ([^ ,]+),([^ ,]+)';
        const [x0, y0, rx1, ry1, dx1, dy1, rx2, ry2, dx2, dy2] = draw.dot(cx, cy, r)
            .match(new RegExp(`^M([^ ,]+),([^ ,]+) a${arc} a${arc}$`)).slice(1).map(Number);
        assert.deepEqual([x0, y0, rx1, ry1, rx2, ry2], [cx - r, cy, r, r, r, r]);
        assert.deepEqual([x0 + dx1, dy1, x0 + dx1 + dx2, dy2], [cx + r, 0, cx - r, 0]);
    });
}

