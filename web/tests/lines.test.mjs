// The decisions that the lines beside the answer make of numbers already
// decided: which float is shown with its whole value, which of two
// numbers is below the other for certain, and why the page's trapezoid
// rule comes closer than the program's result.  The page's tests hold the
// lines' words for the answers of parts.json; these hold the edges that
// no answer there reaches.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import * as lines from '../lines.js';
import pl from '../texts-pl.js';

// A float's whole value is shown where it takes at most 40 digits, not
// counting a sign, a leading "0." and the zeros after it.  Each whole
// value as Python's decimal writes the float exactly.
const floatRows = [
    [0.5, '0.5'],
    [1.00000011920928955078125, pl.exactly('1.00000012', '1.00000011920928955078125')],
    [7.805819990380769e-09, pl.exactly('7.80581999e-09',
                                       '0.000000007805819990380769013427197933197021484375')],
    [7.628200293652299e-09, '7.62820029e-09'],
    [-7.805819990380769e-09, pl.exactly('-7.80581999e-09',
                                        '-0.000000007805819990380769013427197933197021484375')],
    [Infinity, 'inf'],
];
for (const [x, shown] of floatRows) {
    test(`the float ${x} is shown as ${shown}`, () => {
        assert.equal(lines.floatText(x, pl), shown);
    });
}

// Numbers as the exact arithmetic decides them: a value to so many sure
// digits, each within half a unit of its last digit, or null where no
// digit is sure.  |x| is below |y| for certain only where the two ranges
// do not meet.
const d = (value, digits) => ({ value, digits, text: value.toPrecision(digits) });
const belowRows = [
    [null, d(1, 1), false],
    [d(1, 1), null, false],
    [d(0.001, 1), d(0, 1), false],
    [d(0.01, 1), d(1, 1), true],
    [d(0, 1), d(0.5, 1), true],
    // Ranges that touch: 1 ± 0.5 and 2 ± 0.5.
    [d(1, 1), d(2, 1), false],
    [d(-1, 1), d(-2.5, 2), true],
    [d(1, 2), d(1.1, 2), false],
    [d(1.1, 2), d(1.2, 2), false],
    [d(1.09, 2), d(1.2, 2), true],
    [d(1.2, 2), d(1.25, 3), false],
    [d(1.5e-20, 2), d(1.7e-20, 2), true],
    [d(1.5e-20, 2), d(1.6e-20, 2), false],
];
for (const [x, y, below] of belowRows) {
    test(`|${JSON.stringify(x)}| is ${below ? '' : 'not '}surely below |${JSON.stringify(y)}|`,
         () => {
             assert.equal(lines.surelyBelow(x, y), below);
         });
}

// Why the trapezoid rule comes closer: the rule's own error where it is
// the larger part, else rounding, which is also the reason where the
// rule's own error is lost in rounding (null).
const reasonRows = [
    [d(2e-3, 2), d(1e-6, 1), 'rule'],
    [d(1e-9, 1), d(3e-7, 1), 'rounding'],
    [null, d(3e-7, 1), 'rounding'],
    [null, null, 'rounding'],
];
for (const [rule, rounding, why] of reasonRows) {
    test(`the trapezoid rule comes closer, for its ${why}`, () => {
        const el = { trapezoid: {}, identity: {} };
        const sweep = { trapezoid: [0, 1.5], trapezoidNodes: [0, 1.25] };
        const job = { t2n: d(1e-3, 1), tn: d(2e-1, 1), float: d(5e-2, 1), rule, rounding };
        lines.trapezoid(el, pl, 1, sweep, job, 1.5);
        assert.ok(el.trapezoid.textContent.endsWith(pl.trapezoidCloser(why)),
                  el.trapezoid.textContent);
    });
}
