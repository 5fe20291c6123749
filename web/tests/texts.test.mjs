// Every language of languages.js has the same texts as the first: the same
// keys, each a string in each or a function of as many arguments in each,
// and every texts file of web/ is a language of the list; every fixed text
// fills an element of index.html, and every element of index.html that a
// text fills has one; and the English meaning knows every line the program
// prints, from main.cpp's own texts.

import { readdirSync, readFileSync } from 'node:fs';
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { languages } from '../languages.js';
import en from '../texts-en.js';
const [first] = languages;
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

test('every language has the texts of the first', () => {
    const loose = (lines) => lines.map((line) => line.replace(
        /: (null or function|function\/1)$/, ': maybe a function'));
    // The meaning of the program's lines is for languages but Polish.
    const kept = (texts) => loose(shape(texts)).filter((l) => !l.startsWith('meaning'));
    for (const texts of languages.slice(1)) {
        assert.deepEqual(kept(texts), kept(first), texts.lang);
    }
});

test('every texts file is a language of the list, once', () => {
    const files = readdirSync(new URL('..', import.meta.url))
        .filter((name) => /^texts-.+\.js$/.test(name)).sort();
    const listed = languages.map((texts) => `texts-${texts.lang}.js`);
    assert.deepEqual([...listed].sort(), files);
    assert.equal(new Set(listed).size, listed.length);
});

test('every fixed text has its element, and every element its text', () => {
    for (const id of Object.keys(first.fixed)) {
        assert.match(html, new RegExp(`id="${id}"`), id);
    }
    // Elements that the page fills with a fixed text are empty in
    // index.html, but for the title, which stands there for the page
    // without scripts.
    const empty = [...html.matchAll(/<(p|span|summary|th|label|button|h1|h2|figcaption) id="([^"]+)"[^>]*><\/\1>/g)]
        .map((m) => m[2]);
    const filled = new Set([...Object.keys(first.fixed), 'wiersz']);
    const byScript = ['regula-naglowek', 'zbieznosc-naglowek', 'czekam', 'o-odnosniku',
                      'znaczenie', 'kod', 'do-druku', 'odczytano', 'dokladnie', 'wpisano',
                      'uwaga', 'trapez', 'tozsamosc', 'skopiowano', 'ogloszenie',
                      'odczyt-punktu', 'tabela-druk'];
    for (const id of empty) {
        assert.ok(filled.has(id) || byScript.includes(id), `${id} is never filled`);
    }
    assert.match(html, new RegExp(`<h1 id="naglowek">${first.fixed.naglowek}</h1>`));
    assert.match(html, new RegExp(`<title>${first.title}</title>`));
});

// A text left in another language's words: every text, and what every
// function of texts gives for a few answers, differs from language to
// language.
function spoken(texts) {
    const out = new Map();
    const walk = (table, path) => {
        for (const [key, value] of Object.entries(table)) {
            if (key === 'lang' || key === 'name') {
                continue;
            }
            if (typeof value === 'string') {
                out.set(path + key, value);
            } else if (typeof value === 'function') {
                for (const args of [[2], [7, 8, 9], ['1', '2', '3']]) {
                    try {
                        const said = value(...args);
                        if (typeof said === 'string') {
                            out.set(`${path}${key}(${args})`, said);
                        }
                    } catch {
                        // A text that takes other arguments.
                    }
                }
            } else if (value !== null && typeof value === 'object' &&
                       !Array.isArray(value)) {
                walk(value, path + key + '.');
            }
        }
    };
    walk(texts, '');
    return out;
}

test('no language keeps another\'s words', () => {
    const all = languages.map((texts) => [texts.lang, spoken(texts)]);
    for (const [lang, texts] of all) {
        for (const [other, others] of all) {
            if (other === lang) {
                continue;
            }
            const same = [...texts].filter(([key, text]) => others.get(key) === text &&
                /[a-z]{3}/i.test(text.replace(/<[^>]+>|Simpson|simpson/g, '')));
            assert.deepEqual(same, [], `${lang} as ${other} writes it`);
        }
    }
});

test('every meaning of a language knows every line the program prints', () => {
    for (const texts of languages.filter((t) => t.meaning !== null)) {
        for (const message of programMessages()) {
            assert.notEqual(texts.meaning('Blad: ' + message), null,
                            `${texts.lang}: ${message}`);
        }
        assert.notEqual(texts.meaning('Simpson tako rzecze: 1.70652'), null, texts.lang);
    }
});

// The program's messages, from main.cpp's own texts (up to its usage),
// each with a number for its {}.
function programMessages() {
    const texts = source.slice(source.indexOf('/*** Texts and the step limit ***/'),
                               source.indexOf('// --help: the usage'));
    const messages = [...texts.matchAll(/"([^"]*)"/g)].map((m) => m[1])
        .filter((m) => !/^Podaj|^Blad: $|tako rzecze|^\{\}|^ \(zobacz/.test(m) &&
                !/argument/.test(m))
        .map((m) => m.replace('{}', '12'));
    assert.ok(messages.length > 10);
    return messages;
}

test('the English meaning of a result', () => {
    assert.equal(en.meaning('Simpson tako rzecze: 1.70652'),
                 'Meaning: Thus spoke Simpson: 1.70652.');
});
