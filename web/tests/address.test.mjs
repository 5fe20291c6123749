// What a link asks of the page, and which answers its address can hold.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import * as address from '../address.js';

// [the link's query, its values, the answers it lacks, the names the page
// does not know, its language]
const linkRows = [
    ['?a=0&b=1&n=10', { a: '0', b: '1', n: '10' }, [], [], 'pl'],
    ['?a=0&b=1&n=10&lang=en', { a: '0', b: '1', n: '10' }, [], [], 'en'],
    ['?a=1e+5&b=1e%2B5&n=3&lang=xx', { a: '1e+5', b: '1e+5', n: '3' }, [], [], 'pl'],
    // A name without a value is there, empty; a value without a name is a
    // name of its own, '' itself.
    ['?a&b=&=5', { a: '', b: '', n: '' }, ['n'], [''], 'pl'],
    // What does not decode is kept as it stands.
    ['?a=%E0%A4%A&b=%zz&n=2&x%=1', { a: '%E0%A4%A', b: '%zz', n: '2' }, [], ['x%'], 'pl'],
];
for (const [search, values, missing, unknown, lang] of linkRows) {
    test(`the link ${search}`, () => {
        assert.deepEqual(address.linked(search), { values, missing, unknown, lang });
    });
}

// The address holds answers of 100,000 characters in all, not one more,
// whichever answer is long.
const fitRows = [
    [null, true],
    [{ a: '1'.repeat(99998), b: '1', n: '1' }, true],
    [{ a: '1'.repeat(99998), b: '1', n: '12' }, false],
    [{ a: '', b: '1'.repeat(100001), n: '' }, false],
    [{ a: '', b: '', n: '1'.repeat(100001) }, false],
];
for (const [values, fits] of fitRows) {
    test(`answers of ${values === null ? 'none' : values.a.length + values.b.length +
          values.n.length} characters ${fits ? '' : 'do not '}fit an address`, () => {
        assert.equal(address.fits(values), fits);
    });
}
