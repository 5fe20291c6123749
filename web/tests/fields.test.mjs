// What the fields and the slider make of what a user does: the slider's
// scale of steps, the number of steps a field holds as typed, and the
// steps a key asks for.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import * as fields from '../fields.js';

// The scale gives each of the first twenty steps a place of its own,
// which the slider turns back into that number, and spans the slider
// from 1 step to the limit; a limit of 1 or 2 (the first, before the
// program has told its own) is still a scale.
for (const limit of [1, 2, 499]) {
    test(`the slider's scale up to ${limit} steps`, () => {
        const places = Array.from({ length: limit }, (_, k) => fields.placeOf(k + 1, limit));
        assert.equal(places[0], 0);
        assert.equal(places.at(-1), limit === 1 ? 0 : 1000);
        places.slice(1).forEach((place, k) => assert.ok(place >= places[k], `at ${k + 2}`));
        for (let n = 1; n <= Math.min(20, limit); n++) {
            assert.equal(fields.stepsAt(fields.placeOf(n, limit), limit), n);
        }
        assert.equal(fields.stepsAt(1000, limit), limit);
    });
}

test('the first twenty steps take nearly half of the slider', () => {
    const place = fields.placeOf(20, 499);
    assert.ok(place > 450 && place < 500, `20 steps at ${place}`);
});

const typed = [['5', 5], ['12', 12], ['+12', 12], ['007', 7], ['123456789', 123456789],
               ['1234567890', null], ['', null], ['-1', null], ['1.5', null], ['1e2', null],
               [' 12', null], ['++1', null]];
for (const [text, n] of typed) {
    test(`the third field's ${JSON.stringify(text)} is ${n} steps to the steppers`, () => {
        assert.equal(fields.typedSteps(text), n);
    });
}

const keys = [['ArrowRight', 10, 11], ['ArrowUp', 10, 11], ['ArrowLeft', 10, 9],
              ['ArrowDown', 10, 9], ['PageUp', 10, 20], ['PageDown', 20, 10],
              ['PageDown', 5, 1], ['PageUp', 495, 499], ['ArrowLeft', 1, 1],
              ['ArrowRight', 499, 499], ['Home', 250, 1], ['End', 2, 499], ['a', 10, null]];
for (const [key, n, to] of keys) {
    test(`${key} at ${n} of 499 steps asks for ${to}`, () => {
        assert.equal(fields.keySteps(key, n, 499), to);
    });
}
