// What a saved figure's files are named and hold, under Node.js: the
// file's name of the title and the answers, the CSV's quoting, and the
// raised characters of a superscript.

import { test } from 'node:test';
import assert from 'node:assert/strict';

import { csv, fileName, raised } from '../save.js';

// Letters lose their marks (ł and Ł too), the minus sign is a hyphen,
// and anything else but digits, points, plus and minus signs is a '-';
// the title is cut to 80 characters and its ends trimmed of '-', each
// answer cut to 24.
test('a file is named by the title and the answers', () => {
    const names = [
        [['Reguła Simpsona: 4 kroki = 8 podprzedziałów', { a: '0', b: '3', n: '4' }, 'svg'],
         'Regula-Simpsona-4-kroki-8-podprzedzialow_a=0_b=3_n=4.svg'],
        [['Błąd — ŁÓDŹ, ŚRODEK', { a: '−1.5e+3', b: '2,5', n: ' 7' }, 'csv'],
         'Blad-LODZ-SRODEK_a=-1.5e+3_b=2-5_n=-7.csv'],
        [['x'.repeat(81), { a: '1'.repeat(30), b: '2'.repeat(25), n: '3'.repeat(25) }, 'svg'],
         `${'x'.repeat(80)}_a=${'1'.repeat(24)}_b=${'2'.repeat(24)}_n=${'3'.repeat(24)}.svg`],
        [[' — Błąd: ', { a: '1', b: '2', n: '3' }, 'csv'], 'Blad_a=1_b=2_n=3.csv'],
    ];
    for (const [[title, values, extension], name] of names) {
        assert.equal(fileName(title, values, extension), name);
    }
});

// RFC 4180: a cell with a comma, a quote, a CR or an LF is quoted, its
// quotes doubled; any other cell stands as it is; every line ends CR LF.
test('rows as CSV', () => {
    assert.equal(csv([['n', 'Rule, error', 'say "6"'], [1, 'a\rb', 'a\nb'], ['R', 2.5, '']]),
                 'n,"Rule, error","say ""6"""\r\n1,"a\rb","a\nb"\r\nR,2.5,\r\n');
});

test('a superscript in raised characters', () => {
    assert.equal(raised('0123456789'), '⁰¹²³⁴⁵⁶⁷⁸⁹');
    assert.equal(raised('-4+2−1x'), '⁻⁴⁺²⁻¹x');
});
