// The exact integral that the page sets beside the program's result:
// every digit it prints, against mpmath's on intervals of each kind where
// double precision would lose them (web/tests/integrals.json, written by
// scripts/integral-table), and how it writes them.
//
// SIMPSON_INTEGRALS=TABLE checks another table of the same form instead.

import { readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import * as exact from '../integral.js';
import { expected as results } from './results.mjs';

const table = JSON.parse(readFileSync(process.env.SIMPSON_INTEGRALS ??
    new URL('integrals.json', import.meta.url), 'utf8')).rows;

function end(kind, text) {
    return kind.startsWith('typed') ? exact.fromDecimal(text)
                            : exact.fromNumber(Number(text));
}

function printed(a, b) {
    return exact.decide((p) => exact.integral(a, b, p), 12, 6);
}

// The rows of the kind "f" are f itself, which program.test.mjs holds
// against the module's.
const kinds = [...new Set(table.map((row) => row[0]))].filter((kind) => kind !== 'f');
for (const kind of kinds) {
    const rows = table.filter((row) => row[0] === kind);
    test(`every digit of the integral is right: ${rows.length} ${kind}`, () => {
        const wrong = [];
        for (const [, a, b, , expected] of rows) {
            const shown = printed(end(kind, a), end(kind, b));
            if (shown === null || shown.text !== expected) {
                wrong.push(`${a} to ${b}: ${shown && shown.text}, not ${expected}`);
            }
        }
        assert.deepEqual(wrong, []);
    });
}

test('an empty interval has the integral 0 exactly', () => {
    const a = exact.fromDecimal('2.5');
    assert.deepEqual(printed(a, exact.fromNumber(2.5)),
                     { text: '0', value: 0, digits: Infinity });
});

// Fewer digits where even the most bits do not decide twelve: the bound
// of a quantity that is off by a whole unit of the last digit asked for.
test('digits that no precision decides are not printed', () => {
    // A third within 2^-50, about 9e-16: sure to 14 digits, not to 15.
    const third = (p) => ({ value: (1n << BigInt(p)) / 3n, bound: 1n << BigInt(p - 50) });
    assert.equal(exact.decide(third, 12, 6).text, '0.333333333333');
    assert.equal(exact.decide(third, 16, 6).text, '0.33333333333333');
    const unsure = (p) => ({ value: 1n << BigInt(p - 30), bound: 1n << BigInt(p - 30) });
    assert.equal(exact.decide(unsure, 12, 6), null);
});

// As C's %#.12g writes a number, the program's own form (a point, and an
// exponent with its sign and two digits at least), so that it can be
// typed back into a field.
const writtenRows = [
    [false, '170652182694', 0, '1.70652182694'],
    [true, '534709803124', -9, '-5.34709803124e-09'],
    [false, '458749041855', -4, '0.000458749041855'],
    [false, '340282346639', 38, '3.40282346639e+38'],
    [false, '100000000000', 11, '100000000000'],
    [false, '100000000000', 12, '1.00000000000e+12'],
    [false, '183', -6, '1.83e-06'],
    [true, '150', 2, '-150'],
    [false, '123456', 5, '123456'],
];
for (const [negative, digits, exponent, text] of writtenRows) {
    test(`${digits} at 10^${exponent} is written ${text}`, () => {
        assert.equal(exact.written(negative, digits, exponent), text);
    });
}

test('a decimal is read as the number it stands for', () => {
    const same = (text, num, den) =>
        assert.deepEqual(exact.fromDecimal(text), { num, den }, text);
    same('-2.5e1', -25n, 1n);
    same('.5', 5n, 10n);
    same('3.', 3n, 1n);
    same('1e-3', 1n, 1000n);
    assert.equal(exact.fromDecimal('1-2'), null);
    assert.equal(exact.fromDecimal('.'), null);
    assert.equal(exact.fromDecimal('0x10'), null);
    assert.ok(exact.same(exact.fromDecimal('0.5'), exact.fromNumber(0.5)));
    assert.ok(!exact.same(exact.fromDecimal('0.1'), exact.fromNumber(0.1)));
    assert.ok(exact.same(exact.fromNumber(-Math.pow(2, -149)),
                         { num: -1n, den: 1n << 149n }));
    assert.ok(exact.same(exact.fromNumber(3.4028234663852886e38),
                         { num: 0xffffffn << 104n, den: 1n }));
});

// The digits of a float as the program's %g rounds them: exactly, a tie
// to the even digit (3.265625 and -2.939453125 are floats).
const printedRows = [
    [3.265625, 6, '3.26562'],
    [-2.939453125, 9, '-2.93945312'],
    [2.5, 1, '2'],
    [3.5, 1, '4'],
    [1.70652186870574951171875, 6, '1.70652'],
    [0.00001, 6, '1e-05'],
    [123456, 6, '123456'],
    [1234567, 6, '1.23457e+06'],
    [Infinity, 6, 'inf'],
    [NaN, 6, 'nan'],
];
for (const [x, count, text] of printedRows) {
    test(`${x} with ${count} digits is printed ${text}`, () => {
        assert.equal(exact.printed(x, count), text);
    });
}

// A decimal's exponent counts together with its digits, as the program's
// reader counts them; one of very many digits or of a very small value is
// taken to 3000 digits, with its slack in the bound, so that it costs no
// more than that.
test('a long or tiny decimal is read as the program reads it', () => {
    const big = exact.fromDecimal('0.' + '0'.repeat(100000) + '1e100005');
    assert.deepEqual(big, { num: 10000n, den: 1n });
    const tiny = exact.fromDecimal('-1e-99999999');
    assert.equal(tiny.num, 0n);
    assert.ok(!exact.same(tiny, exact.fromNumber(0)));
    const long = exact.fromDecimal('1.' + '3'.repeat(1000000));
    assert.ok(long.slack < -2990);
    // The integral from 0 to 1.333..., to twelve digits: that over 1.3 and
    // forty 3s as written, mpmath's (tests/results.tsv), which differs in
    // the forty-first digit.
    assert.equal(exact.decide((p) => exact.integral(exact.fromNumber(0), long, p), 12, 6)
        .text, results('0', '1.' + '3'.repeat(40), '1').typed);
});

// The README's table of results gives the exact integral of each interval
// with seven digits (bench/accuracy writes it): those of integral.js.
test('the README\'s exact values are integral.js\'s', () => {
    const readme = readFileSync(new URL('../../README.md', import.meta.url), 'utf8');
    const rows = [...readme.matchAll(/^\| \[([^,]+), ([^\]]+)\] \| ([^ |]+) \|/gm)];
    assert.ok(rows.length > 0, 'no table of results in the README');
    for (const [, a, b, shown] of rows) {
        const value = exact.decide((p) => exact.integral(exact.fromDecimal(a),
            exact.fromDecimal(b), p), 7, 7);
        assert.equal(shown, value.text, `[${a}, ${b}]`);
    }
});
