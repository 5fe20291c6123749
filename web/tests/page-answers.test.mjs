// The page's answers in Chromium: for answers typed into the fields, the
// program's own line as the native program prints it, the page's own
// refusals of what it cannot pass as one answer, and the lines it sets
// beside a result (what the program read, the exact integral, the ends as
// typed, why a result is not a number), each as mpmath's digits give it.

import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import en from '../texts-en.js';
import pl from '../texts-pl.js';
import { refused } from './messages.mjs';
import { expected as results } from './results.mjs';
import { answerFor, ask, limitOf, lineFor, listen, marks, open, query, saidFor, session,
         settled, withClipboard } from './page.mjs';

const shared = session('answers');

// A text as a regular expression that matches it alone.
const literal = (text) => text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');

// What the page says beside the line for an interval as wide as float's
// range, from the table's row: an overflow of the areas, or a finite
// result with its error against the interval as typed.
function widest(row) {
    const finite = Number.isFinite(Number(row.printed));
    const typed = `wpisanym wynosi ${row.typed}; zaokrąglenie końców do float zmienia ` +
        `ją o ${row.rounding}.`;
    return {
        exact: `Wartość dokładna: ${row.exact}.`,
        typed: new RegExp(literal(finite ? typed + pl.typedError(row.typederror) : typed) + '$'),
        note: finite ? '' : /^Pole kroku albo suma pól wychodzi poza zakres liczb float/,
    };
}

describe('the page served over HTTP', () => {
    let page;
    let record;
    let limit;
    before(async () => {
        ({ page, record } = await open(shared, shared.base));
        await lineFor(page, query('0', '1', '10'));
        limit = await limitOf(page);
    });
    after(async () => page.close());

    // The lines that the native program prints for the same answers
    // (tests/results.tsv, and for the refusals tests/dialogue_test.cpp).
    const rows = [
        ['0', '1', '10', results('0', '1', '10').line],
        ['1', '0', '10', results('1', '0', '10').line],
        ['0', '1', '1', results('0', '1', '1').line],
        ['2.36', '-4.21', '13', results('2.36', '-4.21', '13').line],
        ['1e8', '1.0001e8', '10', results('1e8', '1.0001e8', '10').line],
        ['0', '1', '0', results('0', '1', '0').line],
        ['-3e38', '3e38', '1', results('-3e38', '3e38', '1').line],
        ['0', '1', '2.5', results('0', '1', '2').line],
        ['0,5', '1', '10', refused('startWithComma')],
        ['abc', '1', '10', refused('startNotANumber')],
        ['0', '1', '99999999999', refused('stepsOutOfRange')],
    ];
    for (const [a, b, n, expected] of rows) {
        test(`${a} ${b} ${n} shows the program's line`, async () => {
            assert.equal(await answerFor(page, a, b, n), expected);
            const status = expected.startsWith('Blad') ? 1 : 0;
            assert.equal(await page.locator('#kod').textContent(),
                         `Kod wyjścia: ${status}`);
            assert.equal(await page.locator('#wiersz').getAttribute('lang'), 'pl');
        });
    }

    // At the limit the module tells, and one more.
    test('the largest number of steps is computed, one more refused', async () => {
        const line = await answerFor(page, '0', '1', String(limit));
        assert.match(line, /^Simpson tako rzecze: /);
        assert.ok(Math.abs(Number(line.split(' ').at(-1)) -
                           Number(results('0', '1', '10').exact)) < 1e-5, line);
        assert.equal(await answerFor(page, '0', '1', String(limit + 1)),
                     refused('tooManySteps'));
        // The slider, which cannot show the number refused, stays at the
        // limit, at its right end; so for 0 steps at 1, at its left end.
        const slider = page.locator('#suwak');
        const stands = async () => [await slider.inputValue(),
                                    await slider.getAttribute('aria-valuetext')];
        assert.deepEqual(await stands(), [await slider.getAttribute('max'), pl.steps(limit)]);
        await answerFor(page, '0', '1', '1');
        await answerFor(page, '0', '1', '0');
        assert.deepEqual(await stands(), ['0', pl.steps(1)]);
    });

    // Where the program reads only part of the third field as its number
    // of steps, the slider and the steppers cannot move what it read:
    // they are off until the field holds a number of steps again.
    test('a number of steps read from part of the field turns the slider off', async () => {
        const controls = () => Promise.all(['#suwak', '#mniej', '#wiecej'].map((id) =>
            page.locator(id).isDisabled()));
        await answerFor(page, '0', '1', '10abc');
        assert.deepEqual(await controls(), [true, true, true]);
        await answerFor(page, '0', '1', '10');
        assert.deepEqual(await controls(), [false, false, false]);
    });

    // The fields then hold the answers as the page passed them, trimmed.
    test('the answers run trimmed, and the fields show them so', async () => {
        await ask(page, ' 0\t', '1 ', '\t10');
        await lineFor(page, query('0', '1', '10'));
        assert.deepEqual(await Promise.all(['#a', '#b', '#n'].map((id) =>
            page.locator(id).inputValue())), ['0', '1', '10']);
    });

    // What the page cannot pass as one answer it refuses itself, and the
    // program does not run: an empty field, and one with the program's
    // white space inside, a line break among it.  The page trims only the
    // program's white space, which a no-break space is not: that one the
    // program refuses.
    const fieldRows = [
        ['', '1', '10', 'Pole „Początek przedziału” jest puste.'],
        ['0', '', '10', 'Pole „Koniec przedziału” jest puste.'],
        ['0', '1 2', '10', 'Pole „Koniec przedziału” zawiera odstęp albo koniec wiersza: program wziąłby je za dwie odpowiedzi.'],
        ['0', '1', '1\t0', 'Pole „Liczba kroków” zawiera odstęp albo koniec wiersza: program wziąłby je za dwie odpowiedzi.'],
    ];
    for (const [a, b, n, expected] of fieldRows) {
        test(`${JSON.stringify([a, b, n])} is refused by the page`, async () => {
            assert.equal(await answerFor(page, a, b, n), expected);
            assert.equal(await page.locator('#kod').textContent(), 'Programu nie uruchomiono.');
            assert.ok(await page.locator('#regula').isHidden());
        });
    }
    test('a no-break space is the program\'s to refuse', async () => {
        assert.equal(await answerFor(page, '\u00a00', '1', '10'),
                     refused('startNotANumber'));
    });

    // What the page says beside the program's line: what the program
    // read where a field held more or less than one answer, the exact
    // integral over the ends it read (mpmath's digits), the integral over
    // the ends as typed where they are no floats, and why a result is not
    // a number.  The picture is for what was read.
    const besides = [
        ['0', '1', '10', {
            exact: `Wartość dokładna: ${results('0', '1', '10').exact}.` }],
        ['2-3', '7', '12', {
            read: 'Program odczytał: a = 2, b = -3, n = 7.',
            exact: `Wartość dokładna: ${results('2', '-3', '7').exact}.`, parabolas: 7 }],
        ['0', '1', '1e2', {
            read: 'Program odczytał: a = 0, b = 1, n = 1.',
            exact: `Wartość dokładna: ${results('0', '1', '1').exact}.`, parabolas: 1 }],
        ['1', '1.0000001', '10', {
            exact: `Wartość dokładna: ${results('1', '1.0000001', '10').exact}.`,
            typed: 'Program liczy na liczbach float, więc bierze 1.00000012 ' +
                '(dokładnie 1.00000011920928955078125) zamiast wpisanego ' +
                '1.0000001. Całka po przedziale wpisanym wynosi ' +
                `${results('1', '1.0000001', '10').typed}; zaokrąglenie końców ` +
                `do float zmienia ją o ${results('1', '1.0000001', '10').rounding}. ` +
                'Ta część błędu zostaje przy każdej liczbie kroków: względem ' +
                'całki po przedziale wpisanym błąd wyniku wynosi ' +
                `${results('1', '1.0000001', '10').typederror}.` }],
        ['5', '5.001', '10', {
            exact: `Wartość dokładna: ${results('5', '5.001', '10').exact}.`,
            typed: new RegExp(`przedziale wpisanym wynosi ${literal(
                results('5', '5.001', '10').typed)};`) }],
        ['-3e38', '3e38', '1', {
            exact: `Wartość dokładna: ${results('-3e38', '3e38', '1').exact}.`,
            typed: new RegExp('bierze -3.00000001e\\+38 \\(dokładnie ' +
                '-300000000549775575777803994281145270272\\) zamiast wpisanego -3e38 .* ' +
                `wpisanym wynosi ${literal(results('-3e38', '3e38', '1').typed)};`),
            note: /^Krok \(b − a\) \/ n wychodzi poza zakres liczb float/ }],
        // A finite step whose last node, added up in float, overflows.
        ['0', '3.4028234e38', '10', {
            exact: `Wartość dokładna: ${results('0', '3.4028234e38', '10').exact}.`,
            typed: /./,
            note: /^Krok jest skończony, ale ostatnie węzły/ }],
        // The sum of the areas overflows with this f (the table's result is
        // not finite): then the page gives no error against the typed
        // interval, which a result that is finite has.
        ['-3.4028234e38', '3.4028234e38', '10', widest(results('-3.4028234e38',
                                                           '3.4028234e38', '10'))],
        ['0', '1', '0', {
            exact: `Wartość dokładna: ${results('0', '1', '0').exact}.`,
            parts: `Błąd wyniku: ${results('0', '1', '0').error}.`,
            note: 'Przy liczbie kroków 0 lub mniejszej program nic nie ' +
                'całkuje i wypisuje 0.' }],
        // Every part is zero: no word of a rule's error left out of the
        // figure.
        ['2', '2', '5', { exact: `Wartość dokładna: ${results('2', '2', '5').exact}.`,
            parts: new RegExp(`^(?!.*${literal(pl.ruleNotDrawn)}).*${literal(pl.rules.empty)}$`) }],
        // The exponent counts with the digits, as the program's reader
        // counts it: this end is 10000, a float.
        ['0.' + '0'.repeat(1000) + '1e1005-1', '7', '3', {
            read: /^Program odczytał: a = 0\.0{38}… \(1008 znaków\), b = -1, n = 7\.$/,
            exact: `Wartość dokładna: ${results('10000', '-1', '7').exact}.` }],
    ];
    for (const [a, b, n, expected] of besides) {
        test(`${a.slice(0, 20)} ${b} ${n}: what the page says beside the line`, async () => {
            await answerFor(page, a, b, n);
            await settled(page, query(a, b, n)).catch(() => {});
            const lines = { read: '#odczytano', exact: '#dokladnie', typed: '#wpisano',
                            note: '#uwaga', parts: '#czesci' };
            for (const [key, selector] of Object.entries(lines)) {
                if (key === 'parts' && expected.parts === undefined) {
                    continue;
                }
                const text = await page.locator(selector).textContent();
                if (expected[key] instanceof RegExp) {
                    assert.match(text, expected[key], key);
                } else {
                    assert.equal(text, expected[key] ?? '', key);
                }
            }
            if (expected.parabolas !== undefined) {
                assert.equal(await marks(page, 'parabole'), expected.parabolas);
            }
        });
    }

    // What the program read, where a field held two answers: an answer of
    // up to 60 characters whole, a longer one cut to its first 40 and its
    // length.
    test('a long answer that the program read is cut after 60 characters', async () => {
        for (const [zeros, shown] of [[57, (a) => a], [58, (a) => pl.cut(a.slice(0, 40), 61)]]) {
            const a = '0.' + '0'.repeat(zeros) + '1';
            await answerFor(page, `${a}-1`, '7', '3');
            assert.equal(await page.locator('#odczytano').textContent(),
                         pl.read(shown(a), '-1', '7'));
        }
    });

    // As a screen reader hears the page: each computation, a move of the
    // slider among them, says the program's line (in Polish, as printed)
    // and its error once, from the one region that speaks of it; a
    // refusal its line.  No region speaks within another.
    test('a screen reader hears each computation once, briefly', async () => {
        await answerFor(page, '0', '1', '2');
        await settled(page, query('0', '1', '2'));
        await listen(page);
        await page.locator('#suwak').focus();
        await page.keyboard.press('ArrowLeft');
        await settled(page, query('0', '1', '1'));
        const row = results('0', '1', '1');
        assert.deepEqual(await saidFor(page, query('0', '1', '1')), [{
            id: 'ogloszenie', text: `${row.line}; błąd ${row.error}`,
            pieces: [[row.line, 'pl'], [`; błąd ${row.error}`, 'pl']] }]);
        await ask(page, '0,5', '1', '10');
        const said = await saidFor(page, query('0,5', '1', '10'));
        assert.deepEqual(said.map((s) => s.id), ['ogloszenie']);
        assert.ok(said[0].text.startsWith(refused('startWithComma')), said[0].text);
        const live = await page.evaluate(() => [...document.querySelectorAll(
            '[aria-live]:not([aria-live="off"]), [role="status"]')]
            .map((e) => e.parentElement.closest('[aria-live], [role="status"]') === null));
        assert.deepEqual(live, live.map(() => true));
    });

    // Of quick presses of the slider's keys, 15 ms apart, only the last
    // computation is said, once the answers settle.
    test('a screen reader hears only the last of quick presses', async () => {
        await answerFor(page, '0', '10', '16');
        await settled(page, query('0', '10', '16'));
        await listen(page);
        await page.evaluate(() => {
            const slider = document.getElementById('suwak');
            for (let k = 0; k < 5; k++) {
                setTimeout(() => slider.dispatchEvent(new KeyboardEvent('keydown', {
                    key: 'ArrowRight', bubbles: true, cancelable: true })), 15 * k);
            }
        });
        const row = results('0', '10', '21');
        const said = await saidFor(page, query('0', '10', '21'));
        assert.deepEqual(said.map((s) => s.text), [`${row.line}; błąd ${row.error}`]);
    });

    // A press while a computation runs makes it stale: of two presses in
    // one task, the first's line is never shown, nor said.
    test('a computation asked for while one runs is shown alone', async () => {
        await listen(page);
        await answerFor(page, '0', '10', '22');
        await saidFor(page, query('0', '10', '22'));
        await page.evaluate(() => {
            window.simpsonLines = [];
            const line = document.getElementById('wiersz');
            new MutationObserver(() => window.simpsonLines.push(line.dataset.zapytanie))
                .observe(line, { attributes: true, attributeFilter: ['data-zapytanie'] });
            const slider = document.getElementById('suwak');
            for (const key of ['PageUp', 'ArrowLeft']) {
                slider.dispatchEvent(new KeyboardEvent('keydown', {
                    key, bubbles: true, cancelable: true }));
            }
        });
        const row = results('0', '10', '21');
        const said = await saidFor(page, query('0', '10', '21'));
        assert.deepEqual(said.map((s) => s.text), [`${row.line}; błąd ${row.error}`]);
        assert.deepEqual(await page.evaluate(() => window.simpsonLines),
                         [query('0', '10', '21')]);
    });

    // A result that is no number is said without an error; one whose
    // number begins with a 9 with its error, as any other number.
    for (const [a, b, n] of [['0', '3e38', '1'], ['-8.90114498', '-8.90120983', '1']]) {
        test(`a screen reader hears ${results(a, b, n).printed} once`, async () => {
            await listen(page);
            await ask(page, a, b, n);
            const row = results(a, b, n);
            const said = await saidFor(page, query(a, b, n));
            assert.deepEqual(said.map((s) => s.text),
                             [row.error === '' ? row.line : `${row.line}; błąd ${row.error}`]);
        });
    }

    // More than 10,000 characters go to the program's worker; more than
    // 100,000, which no link carries, leave the address without them.
    test('answers too long for a link are run, and the link says so', async () => {
        const a = '1.' + '3'.repeat(150000);
        assert.equal(await answerFor(page, a, '2', '10'),
                     results('1.3333333333', '2', '10').line);
        await settled(page, query(a, '2', '10'));
        assert.equal(await page.evaluate(() => location.search), '');
        await page.locator('#kopiuj').click();
        assert.equal(await page.locator('#skopiowano').textContent(),
                     pl.linkTooLong);
    });

    test('asks no other host and logs no error', () => {
        // The page's workers come from blobs of its own scripts.
        const foreign = record.requests.filter((url) => !url.startsWith(shared.base) &&
                                                        !url.startsWith('blob:'));
        assert.deepEqual(foreign, []);
        assert.deepEqual(record.errors, []);
    });
});

describe('in English', () => {
    test('the page speaks English, the program\'s lines stay as printed', async () => {
        const { page, record } = await open(shared, shared.base + '?a=0&b=1&n=10&lang=en');
        assert.equal(await lineFor(page, query('0', '1', '10')), results('0', '1', '10').line);
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        assert.equal(await page.locator('#wiersz').getAttribute('lang'), 'pl');
        // The announcement speaks the program's line in Polish too.
        await page.locator('#ogloszenie', { hasText: 'error' }).waitFor({ state: 'attached' });
        assert.equal(await page.locator('#ogloszenie span').getAttribute('lang'), 'pl');
        assert.equal(await page.locator('#ogloszenie span').textContent(),
                     results('0', '1', '10').line);
        assert.equal(await page.locator('#znaczenie').textContent(),
                     `Meaning: Thus spoke Simpson: ${results('0', '1', '10').printed}.`);
        await page.locator('#dokladnie', { hasText: 'Exact' }).waitFor();
        assert.equal(await page.locator('#dokladnie').textContent(),
                     `Exact value: ${results('0', '1', '10').exact}.`);
        await listen(page);
        await ask(page, '0,5', '1', '10');
        await page.locator('#znaczenie', { hasText: 'comma' }).waitFor();
        // A refusal is said with its meaning, in English.
        const said = await saidFor(page, query('0,5', '1', '10'));
        assert.deepEqual(said.map((s) => s.pieces.filter(([text]) => text !== '')), [[
            [refused('startWithComma'), 'pl'],
            [' Meaning: Error: the start of the interval is written with a comma ' +
             '(use a point, e.g. 0.5).', 'en']]]);
        assert.equal(await page.locator('#wiersz').textContent(), refused('startWithComma'));
        assert.equal(await page.locator('#znaczenie').textContent(),
            'Meaning: Error: the start of the interval is written with a comma ' +
            '(use a point, e.g. 0.5).');
        // The refused field is described by the line and by its meaning.
        assert.equal(await page.locator('#a').getAttribute('aria-invalid'), 'true');
        assert.equal(await page.locator('#a').getAttribute('aria-describedby'),
                     'wiersz znaczenie');
        assert.deepEqual(record.errors, []);
        await page.close();
    });
});

// Where the browser makes no workers, the page does their work itself.
describe('the page without workers', () => {
    test('answers and works out the exact numbers itself', async () => {
        const page = await shared.browser.newPage();
        await page.addInitScript(() => {
            window.Worker = undefined;
        });
        const { record } = await open(shared, shared.base + '?a=0&b=1&n=10', page);
        assert.equal(await lineFor(page, query('0', '1', '10')), results('0', '1', '10').line);
        await settled(page, query('0', '1', '10'));
        assert.equal(await page.locator('#dokladnie').textContent(),
                     `Wartość dokładna: ${results('0', '1', '10').exact}.`);
        assert.equal(await page.locator('#czesci').textContent() === '', false);
        const a = '1.' + '3'.repeat(20000);
        assert.equal(await answerFor(page, a, '2', '10'),
                     results('1.3333333333', '2', '10').line);
        assert.deepEqual(record.requests.filter((url) => url.startsWith('blob:')), []);
        assert.deepEqual(record.errors, []);
        await page.close();
    });
});

// The page's workers do their work: each job of the exact numbers, and a
// run of long answers, is answered from a worker, from disk as over HTTP.
// A worker whose script fails would leave all of it to the page's thread,
// and the page would answer the same, only slower.
describe('the page\'s workers', () => {
    for (const where of ['base', 'disk']) {
        test(`answer the page's jobs (${where})`, async () => {
            const page = await shared.browser.newPage();
            await page.addInitScript(() => {
                const Made = window.Worker;
                window.workerReplies = [];
                window.Worker = class extends Made {
                    constructor(...args) {
                        super(...args);
                        this.addEventListener('message', (e) => {
                            window.workerReplies.push('id' in e.data ? 'program' : 'job');
                        });
                    }
                };
            });
            const { record } = await open(shared, shared[where] + '?a=0&b=1&n=10', page);
            await settled(page, query('0', '1', '10'));
            const jobs = await page.evaluate(() => window.workerReplies);
            assert.deepEqual(jobs, ['job', 'job']);
            const a = '1.' + '3'.repeat(20000);
            assert.equal(await answerFor(page, a, '2', '10'),
                         results('1.3333333333', '2', '10').line);
            assert.ok((await page.evaluate(() => window.workerReplies)).includes('program'));
            assert.deepEqual(record.errors, []);
            await page.close();
        });
    }
});

// The moments of the first computation that bench/page reports, each
// once, in the order the page reaches them.
describe('the page\'s timing marks', () => {
    test('mark each moment of the first computation once', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=1&n=10');
        await settled(page, query('0', '1', '10'));
        await ask(page, '0', '1', '11');
        await settled(page, query('0', '1', '11'));
        const marks = await page.evaluate(() =>
            performance.getEntriesByType('mark').map((mark) => mark.name));
        assert.deepEqual([...marks].sort(), ['simpson: figure', 'simpson: line',
            'simpson: module', 'simpson: rule', 'simpson: scripts', 'simpson: sweep']);
        await page.close();
    });
});

// What an earlier computation left on the page goes with the next
// result: the refused field's mark, the word that the link was copied;
// and the links to the other languages carry the new answers.
describe('a new result', () => {
    test('clears what the earlier computation left, and moves the links', async () => {
        const { context, page } = await withClipboard(shared, shared.base + '?a=0,5&b=1&n=10');
        await page.locator('#odpowiedz.odmowa').waitFor();
        assert.equal(await page.locator('#a').getAttribute('aria-invalid'), 'true');
        await page.locator('#kopiuj').click();
        await page.locator('#skopiowano', { hasText: pl.copied }).waitFor();
        await answerFor(page, '0.5', '1', '10');
        assert.equal(await page.locator('#a').getAttribute('aria-invalid'), null);
        assert.equal(await page.locator('#a').getAttribute('aria-describedby'), null);
        assert.equal(await page.locator('#skopiowano').textContent(), '');
        assert.equal(await page.locator('#jezyki a[hreflang=en]').getAttribute('href'),
                     query('0.5', '1', '10') + '&lang=en');
        await context.close();
    });

    // A refusal after a result: no figure, no line beside the answer, no
    // word that the link was copied, and language links to the refused
    // answers.
    test('a refusal clears what the earlier result left', async () => {
        const { context, page } = await withClipboard(shared, shared.base + '?a=0&b=1&n=10');
        await settled(page, query('0', '1', '10'));
        await page.locator('#kopiuj').click();
        await page.locator('#skopiowano', { hasText: pl.copied }).waitFor();
        await ask(page, '0,5', '1', '10');
        await page.locator('#odpowiedz.odmowa').waitFor();
        for (const id of ['#regula', '#zbieznosc']) {
            assert.ok(await page.locator(id).isHidden(), id);
        }
        for (const id of ['#odczytano', '#dokladnie', '#czesci', '#wpisano', '#uwaga', '#trapez',
                          '#tozsamosc', '#skopiowano']) {
            assert.equal(await page.locator(id).textContent(), '', id);
        }
        assert.equal(await page.locator('#jezyki a[hreflang=en]').getAttribute('href'),
                     query('0,5', '1', '10') + '&lang=en');
        await context.close();
    });
});

// The page's workers, watched and steered as a test needs:
// - the jobs of the kinds that window.simpsonHold names are held back,
//   unsent, until window.simpsonRelease(): the page as it is while those
//   jobs take long;
// - a worker posted a job of a kind, or a call of the program, that
//   window.simpsonFail names fails, as one that a browser refuses does;
// - the program's calls that window.simpsonReject names are answered
//   with an error, as a worker's program that cannot be run answers;
// - window.simpsonPosted lists the kinds of job and the calls posted,
//   window.simpsonEnded the kinds of the workers ended ('program' for
//   the program's).
// An ended worker takes nothing more, as a real one does.
function watchWorkers() {
    const Made = window.Worker;
    const held = [];
    window.simpsonHold = new Set();
    window.simpsonFail = new Set();
    window.simpsonReject = new Set();
    window.simpsonRelease = () => {
        window.simpsonHold.clear();
        held.splice(0).forEach((send) => send());
    };
    window.simpsonPosted = [];
    window.simpsonEnded = [];
    window.Worker = class extends Made {
        postMessage(data, ...rest) {
            const job = data.kind ?? data.name ?? 'module';
            this.kind ??= data.kind ?? 'program';
            window.simpsonPosted.push(job);
            if (this.ended) {
                return;
            }
            if (window.simpsonFail.has(job)) {
                queueMicrotask(() => this.dispatchEvent(new Event('error')));
            } else if (window.simpsonReject.has(job)) {
                const error = 'RangeError: out of memory';
                queueMicrotask(() => this.dispatchEvent(
                    new MessageEvent('message', { data: { id: data.id, error } })));
            } else if (window.simpsonHold.has(job)) {
                held.push(() => this.send(data, rest));
            } else {
                this.send(data, rest);
            }
        }
        send(data, rest) {
            if (!this.ended) {
                super.postMessage(data, ...rest);
            }
        }
        terminate() {
            this.ended = true;
            window.simpsonEnded.push(this.kind);
            super.terminate();
        }
    };
}

// What shows while the slower parts of a computation are worked out:
// the figure busy while its errors are computed, the word that the page
// is working once the exact numbers take more than a second, the parts'
// own word while they are computed; and none of them once they are
// there, nor later from a timer left behind.
describe('while the slower parts are worked out', () => {
    let context;
    let page;
    before(async () => {
        context = await shared.browser.newContext();
        await context.clock.install();
        await context.addInitScript(watchWorkers);
        page = await context.newPage();
        await page.goto(shared.base + '?a=0&b=1&n=10');
        await settled(page, query('0', '1', '10'));
    });
    after(() => context.close());

    test('the word that the page is working is gone once the answers are there', async () => {
        await page.clock.fastForward(2000);
        assert.equal(await page.locator('#czekam').textContent(), '');
    });

    test('the figure is busy while its errors are computed', async () => {
        await page.evaluate(() => {
            const figure = document.getElementById('zbieznosc');
            window.figureStates = [];
            new MutationObserver(() => window.figureStates.push(
                [figure.dataset.stan, figure.getAttribute('aria-busy')]))
                .observe(figure, { attributes: true, attributeFilter: ['data-stan', 'aria-busy'] });
        });
        await ask(page, '0', '2', '10');
        await settled(page, query('0', '2', '10'));
        const states = await page.evaluate(() => window.figureStates);
        assert.deepEqual(states.filter(([stan]) => stan === 'liczy').at(-1), ['liczy', 'true']);
        assert.deepEqual(states.at(-1), ['gotowe', 'false']);
    });

    test('the page says it works while the exact numbers take long', async () => {
        await page.evaluate(() => window.simpsonHold.add('answer').add('parts'));
        await ask(page, '0', '3', '10');
        const q = query('0', '3', '10');
        await page.locator(`#zbieznosc[data-zapytanie="${q}"]`).waitFor();
        await page.clock.fastForward(1500);
        assert.equal(await page.locator('#czekam').textContent(), pl.working);
        // The exact value there, the parts still computed.
        await page.evaluate(() => {
            window.simpsonHold.delete('answer');
            window.simpsonRelease();
            window.simpsonHold.add('parts');
        });
        await page.locator('#czesci', { hasText: pl.partsWorking }).waitFor();
        assert.equal(await page.locator('#czekam').textContent(), '');
        await page.evaluate(() => window.simpsonRelease());
        await settled(page, q);
        assert.notEqual(await page.locator('#czesci').textContent(), pl.partsWorking);
    });

    // A job asked while one of its kind is in flight ends it with its
    // worker: the answer shown is the new job's, never the old one's.
    // Jobs asked in turn share one worker.  Both jobs are held back
    // until the new one is posted, so that the old one is in flight.
    // Ends that this page has not computed, whose answers are none it
    // keeps.  No other page is opened, which would hide this one and
    // stop its resize events.
    test('a job superseded in flight gives way to the new one', async () => {
        const ended = () => page.evaluate(() => window.simpsonEnded.slice());
        const posted = (n) => page.waitForFunction((n) =>
            window.simpsonPosted.filter((kind) => kind === 'answer').length === n, n);
        const was = await ended();
        await ask(page, '0', '5', '10');
        await settled(page, query('0', '5', '10'));
        assert.deepEqual(await ended(), was);
        await page.evaluate(() => window.simpsonHold.add('answer'));
        const before = await page.evaluate(() =>
            window.simpsonPosted.filter((kind) => kind === 'answer').length);
        await ask(page, '2', '-3', '7');
        await posted(before + 1);
        await ask(page, '5', '5.001', '10');
        await posted(before + 2);
        await page.evaluate(() => window.simpsonRelease());
        await settled(page, query('5', '5.001', '10'));
        assert.equal(await page.locator('#dokladnie').textContent(),
                     `Wartość dokładna: ${results('5', '5.001', '10').exact}.`);
        assert.deepEqual(await ended(), [...was, 'answer']);
    });

    test('a refusal takes the word that the page works with it, and its figures', async () => {
        await page.evaluate(() => window.simpsonHold.add('answer'));
        await ask(page, '0', '4', '10');
        await page.locator(`#zbieznosc[data-zapytanie="${query('0', '4', '10')}"]`).waitFor();
        await page.clock.fastForward(1500);
        assert.equal(await page.locator('#czekam').textContent(), pl.working);
        await ask(page, '0,5', '4', '10');
        await page.locator('#odpowiedz.odmowa').waitFor();
        assert.equal(await page.locator('#czekam').textContent(), '');
        // Nor later, from a timer left behind.
        await page.clock.fastForward(1500);
        assert.equal(await page.locator('#czekam').textContent(), '');
        await page.evaluate(() => window.simpsonRelease());
        // A window resized after the refusal draws no figure, and fails
        // nowhere.
        const failures = [];
        page.on('pageerror', (error) => failures.push(error.message));
        await page.evaluate(() => {
            window.resized = false;
            window.addEventListener('resize', () => {
                window.resized = true;
            }, { once: true });
        });
        await page.setViewportSize({ width: 700, height: 900 });
        await page.waitForFunction(() => window.resized);
        await page.clock.fastForward(500);
        assert.deepEqual(failures, []);
        for (const id of ['#regula', '#zbieznosc']) {
            assert.ok(await page.locator(id).isHidden(), id);
        }
    });
});

// A worker that fails, as one that the page's policy or the browser
// refuses: its work is done on the page's thread, from then on, and the
// worker is ended.  A failure that the program's worker reports is shown
// as the page's own are.
describe('a worker that fails', () => {
    let page;
    beforeEach(async () => {
        page = await shared.browser.newPage();
        await page.addInitScript(watchWorkers);
    });
    afterEach(() => page.close());
    const ended = () => page.evaluate(() => window.simpsonEnded);

    test('leaves the exact numbers to the page\'s thread', async () => {
        await page.addInitScript(() => window.simpsonFail.add('answer'));
        const exactShown = async (a, b, n) => {
            await settled(page, query(a, b, n));
            assert.equal(await page.locator('#dokladnie').textContent(),
                         `Wartość dokładna: ${results(a, b, n).exact}.`);
            assert.deepEqual(await ended(), ['answer']);
        };
        await page.goto(shared.base + query('0', '3', '4'));
        await exactShown('0', '3', '4');
        // The next job too, on the page's thread.
        await ask(page, '0', '3', '5');
        await exactShown('0', '3', '5');
    });

    test('leaves the program\'s long runs to the page\'s thread', async () => {
        await page.addInitScript(() => window.simpsonFail.add('run'));
        await page.goto(shared.base + query('0', '1', '10'));
        for (const digits of [20000, 30000]) {
            const a = '1.' + '3'.repeat(digits);
            assert.equal(await answerFor(page, a, '2', '10'),
                         results('1.3333333333', '2', '10').line);
            assert.deepEqual(await ended(), ['program']);
        }
    });

    test('is shown as a failure of the page', async () => {
        await page.addInitScript(() => window.simpsonReject.add('run'));
        await page.goto(shared.base + query('0', '1', '10'));
        const a = '1.' + '3'.repeat(20000);
        await ask(page, a, '2', '10');
        await page.locator('#odpowiedz.awaria').waitFor();
        assert.equal(await page.locator('#wiersz').textContent(),
                     pl.crashed + 'RangeError: out of memory');
    });
});

// A trap of the program, which ends its run as a crash ends a process,
// is shown as the program's stop, with the trap's message, in the page's
// language.
// Makes the program's runs trap: from the first, or from when the page
// sets window.simpsonTrap.
function trapRuns(fromFirst) {
    window.simpsonTrap = fromFirst;
    const Made = WebAssembly.Instance;
    WebAssembly.Instance = function (module, imports) {
        const made = new Made(module, imports);
        const run = made.exports.simpson_uruchom;
        const trap = (...args) => {
            if (window.simpsonTrap) {
                throw new WebAssembly.RuntimeError('unreachable');
            }
            return run(...args);
        };
        return { exports: { ...made.exports, simpson_uruchom: trap } };
    };
}

describe('a trap of the program', () => {
    for (const [lang, texts] of [['pl', pl], ['en', en]]) {
        test(`is shown as its stop, in the page's language (${lang})`, async () => {
            const page = await shared.browser.newPage();
            await page.addInitScript(trapRuns, true);
            const address = '?a=0&b=1&n=10' + (lang === 'pl' ? '' : '&lang=' + lang);
            await open(shared, shared.base + address, page);
            await page.locator('#odpowiedz.awaria').waitFor();
            assert.equal(await page.locator('#wiersz').textContent(), texts.crashed + 'unreachable');
            assert.equal(await page.locator('#wiersz').getAttribute('lang'), lang);
            await page.close();
        });
    }

    test('after a result takes its figures and lines away', async () => {
        const page = await shared.browser.newPage();
        await page.clock.install();
        await page.addInitScript(trapRuns, false);
        await open(shared, shared.base + '?a=0&b=1&n=10', page);
        await settled(page, query('0', '1', '10'));
        await page.evaluate(() => {
            window.simpsonTrap = true;
        });
        await ask(page, '0', '2', '10');
        await page.locator('#odpowiedz.awaria').waitFor();
        // Nor does a window resized after it draw them again.
        await page.setViewportSize({ width: 700, height: 900 });
        await page.clock.fastForward(500);
        for (const id of ['#regula', '#zbieznosc']) {
            assert.ok(await page.locator(id).isHidden(), id);
        }
        assert.equal(await page.locator('#dokladnie').textContent(), '');
        await page.close();
    });
});

// A failure of the page's own while it computes is shown as one, not
// left as an answer that never comes.
describe('a failure of the page', () => {
    test('is shown in the line, with its message', async () => {
        const page = await shared.browser.newPage();
        await page.addInitScript(() => {
            performance.mark = (name) => {
                if (name === 'simpson: line') {
                    throw new Error('no marks here');
                }
            };
        });
        await open(shared, shared.base + '?a=0&b=1&n=10', page);
        await page.locator('#odpowiedz.awaria').waitFor();
        assert.equal(await page.locator('#wiersz').textContent(),
                     pl.crashed + 'no marks here');
        await page.close();
    });
});

describe('the page opened from disk', () => {
    test('runs the program and draws', async () => {
        const { page, record } = await open(shared, shared.disk + '?a=0&b=3&n=4');
        assert.equal(await lineFor(page, query('0', '3', '4')), results('0', '3', '4').line);
        await settled(page, query('0', '3', '4'));
        assert.equal(await marks(page, 'parabole'), 4);
        // Opened from disk, the page still writes its address.
        assert.equal(await answerFor(page, '0', '3', '5'), results('0', '3', '5').line);
        assert.deepEqual(record.errors, []);
        assert.deepEqual(record.requests.filter((url) => !/^(file|blob):/.test(url)), []);
        await page.close();
    });
});

// The page paints nothing before the result of a link's answers is
// there: its first frame shows the line, not empty fields laid out again
// a frame later, and is not held back for the error figure, whose
// computation starts after it.
describe('the first frame', () => {
    for (const where of ['base', 'disk']) {
        test(`shows the result line (${where === 'base' ? 'over HTTP' : 'from disk'})`,
            async () => {
                const page = await shared.browser.newPage();
                await page.addInitScript(() => {
                    requestAnimationFrame(() => {
                        window.firstFrameShows = document.getElementById('wiersz')
                            ?.textContent ?? null;
                        window.firstFrameFigure = document.getElementById('zbieznosc')
                            ?.dataset.stan ?? null;
                    });
                });
                const address = shared[where] + query('0', '1', '10');
                const { record } = await open(shared, address, page);
                await lineFor(page, query('0', '1', '10'));
                assert.equal(await page.evaluate(() => window.firstFrameShows),
                             results('0', '1', '10').line);
                assert.equal(await page.evaluate(() => window.firstFrameFigure), null);
                assert.deepEqual(record.errors, []);
                await page.close();
            });
    }
});
