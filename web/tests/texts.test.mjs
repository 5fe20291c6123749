// The page's two tables of texts (texts-pl.js, texts-en.js) hold the same
// texts: the same keys, each a string in both or a function of as many
// arguments in both; every fixed text fills an element of index.html, and
// every element of index.html that a text fills has one; and the English
// meaning knows every line the program prints, from main.cpp's own texts.

import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { test } from 'node:test';
import assert from 'node:assert/strict';

const require = createRequire(import.meta.url);
const { pl } = require('../texts-pl.js');
const { en } = require('../texts-en.js');
const html = readFileSync(new URL('../index.html', import.meta.url), 'utf8');
const source = readFileSync(new URL('../../main.cpp', import.meta.url), 'utf8');

// Each key of a table, with a description of its value: a path and the
// kind, a function's kind with its arity.
function shape(table, path = '') {
    return Object.keys(table).sort().flatMap((key) => {
        const value = table[key];
        const here = path + key;
        if (value !== null && typeof value === 'object') {
            return shape(value, here + '.');
        }
        return [`${here}: ${typeof value === 'function' ? 'function/' + value.length
            : value === null ? 'null or function' : typeof value}`];
    });
}

test('both languages have the same texts', () => {
    const loose = (lines) => lines.map((line) => line.replace(
        /: (null or function|function\/1)$/, ': maybe a function'));
    // The meaning of the program's lines is English's alone.
    assert.deepEqual(loose(shape(en)).filter((l) => !l.startsWith('meaning')),
                     loose(shape(pl)).filter((l) => !l.startsWith('meaning')));
});

test('every fixed text has its element, and every element its text', () => {
    for (const id of Object.keys(pl.fixed)) {
        assert.match(html, new RegExp(`id="${id}"`), id);
    }
    // Elements that the page fills with a fixed text are empty in
    // index.html, but for the title, which stands there for the page
    // without scripts.
    const empty = [...html.matchAll(/<(p|span|summary|th|label|button|h1|h2|figcaption) id="([^"]+)"[^>]*><\/\1>/g)]
        .map((m) => m[2]);
    const filled = new Set([...Object.keys(pl.fixed), 'wiersz']);
    const byScript = ['regula-naglowek', 'zbieznosc-naglowek', 'czekam', 'o-odnosniku',
                      'znaczenie', 'kod', 'do-druku', 'odczytano', 'dokladnie', 'wpisano',
                      'uwaga', 'trapez', 'tozsamosc', 'skopiowano', 'ogloszenie',
                      'odczyt-punktu'];
    for (const id of empty) {
        assert.ok(filled.has(id) || byScript.includes(id), `${id} is never filled`);
    }
    assert.match(html, new RegExp(`<h1 id="naglowek">${pl.fixed.naglowek}</h1>`));
    assert.match(html, new RegExp(`<title>${pl.title}</title>`));
});

test('the English meaning knows every line the program prints', () => {
    // The texts between main.cpp's section of texts and its usage.
    const texts = source.slice(source.indexOf('/*** Texts and the step limit ***/'),
                               source.indexOf('// --help: the usage'));
    const messages = [...texts.matchAll(/"([^"]*)"/g)].map((m) => m[1])
        .filter((m) => !/^Podaj|^Blad: $|tako rzecze|^\{\}|^ \(zobacz/.test(m) &&
                !/argument/.test(m))
        .map((m) => m.replace('{}', '12'));
    assert.ok(messages.length > 10);
    for (const message of messages) {
        assert.notEqual(en.meaning('Blad: ' + message), null, message);
    }
    assert.equal(en.meaning('Simpson tako rzecze: 1.70652'),
                 'Meaning: Thus spoke Simpson: 1.70652.');
});
