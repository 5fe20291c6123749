// What the page computes itself, beside the program: the nodes and
// parabolas it draws, and the labels of its axes.

import { createRequire } from 'node:module';
import { test } from 'node:test';
import assert from 'node:assert/strict';

const require = createRequire(import.meta.url);
const maths = require('../maths.js');

function near(actual, expected, relative) {
    assert.ok(Math.abs(actual - expected) <= relative * Math.abs(expected),
              `${actual} is not within ${relative} of ${expected}`);
}

test('nodes accumulate in float from the start', () => {
    // The last node is not the end: 0.1 is no float, and the rounding of
    // ten additions lands one float above 1.
    const { krok, x } = maths.nodes(0, 1, 10);
    assert.equal(krok, Math.fround(0.1));
    assert.equal(x.length, 11);
    assert.equal(x[10], 1.0000001192092896);
    assert.deepEqual(maths.nodes(0, 1, -3).x, []);
});

test('a parabola runs through f at both ends and at the midpoint', () => {
    const p = maths.parabola(0, 0.5, 1, maths.f(0), maths.f(0.5), maths.f(1));
    // The quadratic Bezier curve at t = 1/2 is (fa + 2c + fb) / 4.
    near((p.fa + 2 * p.c + p.fb) / 4, maths.f(0.5), 1e-15);
    assert.equal(p.fa, 1.5);
});

test('the points of the rule are the nodes and the float midpoints', () => {
    const x = maths.nodes(0, 1, 10).x;
    const points = maths.points(x);
    assert.equal(points.length, 21);
    assert.equal(points[1], Math.fround(x[1] / 2));
    assert.equal(points[20], x[10]);
    assert.deepEqual(maths.points([2]), [2]);
});

// The trapezoid rule in single precision: on [0, 1] with one step it is
// (f(0) + f(1)) / 2; each area and the sum are floats.
test('the trapezoid rule rounds each area and the sum to float', () => {
    assert.equal(maths.trapezoid([1.5, 1.7093504667282104], 1),
                 Math.fround((1.5 + 1.7093504667282104) / 2));
    assert.equal(maths.trapezoid([1, 1, 1], Math.fround(0.1)),
                 Math.fround(Math.fround(0.1) + Math.fround(0.1)));
    assert.equal(maths.trapezoid([1], 0.5), 0);
    assert.equal(maths.trapezoid([1, 3], -2), -4);
});

const tickRows = [
    [0, 3, ['0.0', '0.5', '1.0', '1.5', '2.0', '2.5', '3.0']],
    [1e8, 1.0001e8, ['1e+8', '1.00002e+8', '1.00004e+8', '1.00006e+8',
                     '1.00008e+8', '1.0001e+8']],
    [0, 1e30, ['0', '2e+29', '4e+29', '6e+29', '8e+29', '1e+30']],
];
for (const [low, high, labels] of tickRows) {
    test(`ticks from ${low} to ${high}`, () => {
        const t = maths.ticks(low, high, 6);
        assert.deepEqual(t.values.map((v) => maths.tickLabel(v, t.step)), labels);
    });
}
