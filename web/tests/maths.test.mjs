// What the page computes itself, beside the program: erf and the exact
// integral, against tabulated values, and the labels of its axes.

import { createRequire } from 'node:module';
import { test } from 'node:test';
import assert from 'node:assert/strict';

const require = createRequire(import.meta.url);
const maths = require('../maths.js');

function near(actual, expected, relative) {
    assert.ok(Math.abs(actual - expected) <= relative * Math.abs(expected),
              `${actual} is not within ${relative} of ${expected}`);
}

// erf and erfc to 17 digits (mpmath at 30 digits), on both sides of the
// point where the series hands over to the continued fraction.
const erfRows = [
    [0.1, 0.1124629160182849],
    [0.5, 0.52049987781304654],
    [1, 0.84270079294971487],
    [1.5, 0.96610514647531073],
    [2, 0.99532226501895273],
    [2.5, 0.99959304798255504],
    [-3, -0.99997790950300141],
];
for (const [x, value] of erfRows) {
    test(`erf ${x}`, () => near(maths.erf(x), value, 1e-15));
}
const erfcRows = [
    [1.5, 0.033894853524689273],
    [3, 2.2090496998585441e-5],
    [5, 1.5374597944280349e-12],
    [10, 2.0884875837625448e-45],
];
for (const [x, value] of erfcRows) {
    test(`erfc ${x}`, () => near(maths.erfc(x), value, 1e-13));
}

// The integral of f over float ends, to 15 digits (mpmath), where its
// pieces cancel too: a short interval, and one far out where erf is 1.
const integralRows = [
    [0, 1, 1.70652182694429],
    [0, 10, 7.72529845452921],
    [-1, 1, 2.49364826562485],
    [Math.fround(2.36), Math.fround(-4.21), -5.28497657496495],
    [5, Math.fround(5.001), -0.000458749041854988],
    [-3, -2.5, 0.0614921935884785],
];
for (const [a, b, value] of integralRows) {
    test(`the integral from ${a} to ${b}`, () =>
        near(maths.exactIntegral(a, b), value, 1e-13));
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
    const p = maths.parabola(0, 1);
    // The quadratic Bezier curve at t = 1/2 is (fa + 2c + fb) / 4.
    near((p.fa + 2 * p.c + p.fb) / 4, maths.f(0.5), 1e-15);
    assert.equal(p.fa, 1.5);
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

test('the fields are read as the program reads them', () => {
    assert.equal(maths.parseEnd('-2.5e1'), -25);
    assert.equal(maths.parseEnd('.5'), 0.5);
    assert.equal(maths.parseEnd('1-2'), null);
    assert.equal(maths.parseEnd('0x10'), null);
    assert.equal(maths.parseEnd('1e39'), null);
    assert.equal(maths.parseSteps('10abc'), 10);
    assert.equal(maths.parseSteps('2.5'), 2);
    assert.equal(maths.parseSteps('ten'), null);
});
