// Links, the language, the slider and many requests in Chromium: a link is
// a computation, Back returns to the earlier one, the copy button copies
// the computation shown, the language switches in place and keeps it; the
// slider reaches every small number of steps by dragging, steps by one
// from the keyboard, and shows what the program read; of many presses in a
// row the last one's answer is shown.

import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { languages } from '../languages.js';
import { expected as results } from './results.mjs';
import { answerFor, limitOf, lineFor, marks, open, query, session, settled, withClipboard }
    from './page.mjs';

// In a folder whose path is too long for Chromium's socket, as below a
// build folder deep in the file system: Chromium then takes a temporary
// folder of the system's, and must start all the same.
const shared = session('links-in-a-folder-too-deep-for-the-socket-of-chromium-' +
                       'which-takes-another');

describe('a link', () => {
    test('with the answers runs them at once', async () => {
        const { page, record } = await open(shared, shared.base + '?a=-1&b=1&n=100');
        assert.equal(await lineFor(page, query('-1', '1', '100')),
                     results('-1', '1', '100').line);
        assert.equal(await page.locator('#a').inputValue(), '-1');
        assert.deepEqual(record.errors, []);
        await page.close();
    });

    test('with an answer missing fills the others and waits', async () => {
        const { page } = await open(shared, shared.base + '?a=2&b=5');
        await page.locator('#o-odnosniku', { hasText: 'W odnośniku brakuje: Liczba kroków' })
            .waitFor();
        assert.equal(await page.locator('#a').inputValue(), '2');
        assert.equal(await page.locator('#b').inputValue(), '5');
        assert.equal(await page.locator('#n').inputValue(), '');
        assert.equal(await page.locator('#wiersz').textContent(), '');
        assert.equal(new URL(page.url()).search, '?a=2&b=5');
        // The field that the link lacks has the focus.
        assert.equal(await page.evaluate(() => document.activeElement.id), 'n');
        // With no computation shown, the address names the language only,
        // and the link of the language is marked as the current one.
        await page.locator('#jezyki a[hreflang=en]').click();
        await page.waitForURL((url) => url.search === '?lang=en');
        assert.equal(await page.locator('#a').inputValue(), '2');
        assert.equal(await page.locator('#jezyki a[hreflang=en]').getAttribute('aria-current'),
                     'true');
        // A stepper computes from where the slider stands.
        await page.locator('#wiecej').click();
        await page.locator('#wiersz[data-zapytanie^="?a=2&b=5&n="]').waitFor();
        await page.close();
    });

    // With two answers missing, the first of them has the focus; one name
    // the page does not know is said as several are.
    test('with two answers missing waits in the first', async () => {
        const { page } = await open(shared, shared.base + '?a=2');
        await page.locator('#o-odnosniku', { hasText: 'W odnośniku brakuje' }).waitFor();
        assert.equal(await page.evaluate(() => document.activeElement.id), 'b');
        assert.equal(await page.locator('#wiersz').textContent(), '');
        await page.goto(shared.base + '?x=1');
        await page.locator('#o-odnosniku', { hasText: 'Strona nie zna parametrów' }).waitFor();
        await page.close();
    });

    test('of names the page does not know says so, and runs the example', async () => {
        const { page } = await open(shared, shared.base + '?A=0&B=1&N=3');
        assert.equal(await lineFor(page, query('0', '1', '10')), results('0', '1', '10').line);
        assert.equal(await page.locator('#o-odnosniku').textContent(),
                     'Strona nie zna parametrów odnośnika A, B, N (zna a, b, n i lang), ' +
                     'więc liczy przykład.');
        await page.close();
    });

    // Blanks at an answer's ends are trimmed, as the program skips them;
    // a line break inside is refused as a blank is; a + in a hand-written
    // link is a plus, not a blank.
    const rows = [
        ['?a=0&b=1&n=10%20', query('0', '1', '10'), results('0', '1', '10').line],
        ['?a=1e+0&b=2&n=3', query('1e+0', '2', '3'), results('1e+0', '2', '3').line],
        ['?a=1%0A2&b=3&n=10', query('1\n2', '3', '10'), 'Pole „Początek przedziału” ' +
         'zawiera odstęp albo koniec wiersza: program wziąłby je za dwie odpowiedzi.'],
    ];
    for (const [address, wanted, expected] of rows) {
        test(`${address} is read as the program would`, async () => {
            const { page } = await open(shared, shared.base + address);
            assert.equal(await lineFor(page, wanted), expected);
            await page.close();
        });
    }

    test('is copied by a button, after a refusal too', async () => {
        const { context, page } = await withClipboard(shared, shared.base + '?a=0&b=3&n=4');
        await lineFor(page, query('0', '3', '4'));
        await page.locator('#kopiuj').click();
        await page.locator('#skopiowano', { hasText: 'Skopiowano odnośnik.' }).waitFor();
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()), page.url());
        await answerFor(page, '0', '', '4');
        await page.locator('#kopiuj').click();
        await page.locator('#skopiowano', { hasText: 'Skopiowano odnośnik.' }).waitFor();
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
                     shared.base + '?a=0&b=&n=4');
        await context.close();
    });

    // Where the clipboard refuses the link, or there is none, the page
    // shows the link to copy by hand.
    for (const [how, script] of [['refuses', () => {
        navigator.clipboard.writeText = () => Promise.reject(new Error('refused'));
    }], ['is missing', () => {
        Object.defineProperty(navigator, 'clipboard', { value: undefined });
    }]]) {
        test(`is shown where the clipboard ${how}`, async () => {
            const page = await shared.browser.newPage();
            await page.addInitScript(script);
            await open(shared, shared.base + '?a=0&b=3&n=4', page);
            await lineFor(page, query('0', '3', '4'));
            await page.locator('#kopiuj').click();
            await page.locator('#skopiowano', { hasText: 'Odnośnik: ' }).waitFor();
            assert.equal(await page.locator('#skopiowano').textContent(),
                         'Odnośnik: ' + page.url());
            await page.close();
        });
    }

    test('Back returns to the earlier computation', async () => {
        const { page } = await open(shared, shared.base);
        await lineFor(page, query('0', '1', '10'));
        await answerFor(page, '0', '1', '1');
        await page.goBack();
        assert.equal(await lineFor(page, query('0', '1', '10')), results('0', '1', '10').line);
        assert.equal(await page.locator('#n').inputValue(), '10');
        // Back to an entry of another language shows the page in it.
        await answerFor(page, '0', '1', '1');
        await page.locator('#jezyki a[hreflang=en]').click();
        await page.waitForURL((url) => url.search === query('0', '1', '1') + '&lang=en');
        await page.goBack();
        await lineFor(page, query('0', '1', '10'));
        await page.waitForFunction(() => document.documentElement.lang === 'pl');
        assert.equal(await page.title(), languages[0].title);
        await page.close();
    });
});

describe('the language', () => {
    // Each language of languages.js, by a link of its own: every fixed
    // text in its place, the link of each language there, the current one
    // marked, and the program's line in Polish.
    for (const texts of languages) {
        test(`${texts.lang}: the page has every text of its own`, async () => {
            const suffix = texts === languages[0] ? '' : `&lang=${texts.lang}`;
            const { page, record } = await open(shared,
                                                shared.base + '?a=0&b=1&n=10' + suffix);
            await lineFor(page, query('0', '1', '10'));
            assert.equal(await page.evaluate(() => document.documentElement.lang),
                         texts.lang);
            assert.equal(await page.title(), texts.title);
            const shown = await page.evaluate((ids) => ids.map((id) =>
                document.getElementById(id).innerHTML), Object.keys(texts.fixed));
            assert.deepEqual(shown, Object.values(texts.fixed));
            const links = await page.locator('#jezyki a').evaluateAll((all) =>
                all.map((a) => [a.hreflang, a.textContent, a.hasAttribute('aria-current')]));
            assert.deepEqual(links, languages.map((other) =>
                [other.lang, other.name, other === texts]));
            assert.equal(await page.locator('#wiersz').getAttribute('lang'), 'pl');
            // The names that a screen reader gives the controls.
            const names = await Promise.all(['#jezyki', '#suwak', '#mniej', '#wiecej'].map(
                (id) => page.locator(id).getAttribute('aria-label')));
            assert.deepEqual(names, [texts.languages, texts.sliderLabel, texts.fewerSteps,
                                     texts.moreSteps]);
            assert.deepEqual(record.errors, []);
            await page.close();
        });
    }

    // In place: the page is not loaded again, so a link served over HTTP
    // that is no longer there does not matter; the computation stays, and
    // the address says the language.
    test('switches in place and keeps the computation', async () => {
        const { page, record } = await open(shared, shared.base + '?a=0&b=3&n=4');
        await lineFor(page, query('0', '3', '4'));
        await page.evaluate(() => {
            window.stayed = true;
        });
        await page.locator('#jezyki a[hreflang=en]').click();
        await page.locator('#dokladnie', { hasText: 'Exact value' }).waitFor();
        assert.equal(await page.evaluate(() => window.stayed), true);
        assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
        assert.equal(new URL(page.url()).search, '?a=0&b=3&n=4&lang=en');
        assert.equal(await page.locator('#etykieta-a').textContent(), 'Start of the interval');
        assert.equal(await page.locator('#wiersz').textContent(), results('0', '3', '4').line);
        assert.equal(await page.locator('#jezyki a[hreflang=pl]').getAttribute('href'), '?a=0&b=3&n=4');
        // The current language moves with it.
        assert.deepEqual(await page.locator('#jezyki a').evaluateAll((all) =>
            all.map((a) => [a.hreflang, a.getAttribute('aria-current')])), [['pl', null], ['en', 'true']]);
        await page.locator('#jezyki a[hreflang=pl]').click();
        await page.locator('#dokladnie', { hasText: 'Wartość' }).waitFor();
        assert.equal(new URL(page.url()).search, '?a=0&b=3&n=4');
        assert.deepEqual(record.errors, []);
        await page.close();
    });
});

describe('the slider', () => {
    test('steps by one from the keyboard, and the error figure keeps its dots',
        async () => {
            const { page } = await open(shared, shared.base + '?a=0&b=10&n=20');
            await settled(page, query('0', '10', '20'));
            const dots = await page.locator('#wykres-bledu .bledy').getAttribute('d');
            const slider = page.getByRole('slider');
            assert.equal(await slider.getAttribute('aria-valuetext'), '20 kroków');
            await slider.focus();
            // Said at once, in the key's own task, before the computation.
            assert.equal(await slider.evaluate((e) => {
                e.dispatchEvent(new KeyboardEvent('keydown', {
                    key: 'ArrowRight', bubbles: true, cancelable: true }));
                return e.getAttribute('aria-valuetext');
            }), '21 kroków');
            assert.equal(await lineFor(page, query('0', '10', '21')),
                         results('0', '10', '21').line);
            assert.equal(await page.locator('#n').inputValue(), '21');
            assert.equal(await marks(page, 'parabole'), 21);
            await settled(page, query('0', '10', '21'));
            assert.equal(await page.locator('#wykres-bledu .bledy').getAttribute('d'), dots);
            assert.equal(await page.locator('#wykres-bledu .biezacy').getAttribute('data-n'), '21');
            // A page key: ten steps, up and back.
            await slider.press('PageUp');
            await lineFor(page, query('0', '10', '31'));
            await slider.press('PageDown');
            await lineFor(page, query('0', '10', '21'));
            await slider.press('ArrowLeft');
            await slider.press('ArrowLeft');
            assert.equal(await lineFor(page, query('0', '10', '19')), results('0', '10', '19').line);
            assert.equal(new URL(page.url()).search, query('0', '10', '19'));
            await slider.press('End');
            const limit = await limitOf(page);
            await lineFor(page, query('0', '10', String(limit)));
            await page.close();
        });

    // Its ends are 1 and the limit, by dragging and by keys.
    test('reaches both ends, by dragging and by keys', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=1&n=10');
        await lineFor(page, query('0', '1', '10'));
        const limit = await limitOf(page);
        const box = await page.locator('#suwak').boundingBox();
        const slider = page.getByRole('slider');
        const drag = async (from, to) => {
            await page.mouse.move(box.x + from, box.y + box.height / 2);
            await page.mouse.down();
            await page.mouse.move(box.x + to, box.y + box.height / 2, { steps: 5 });
            await page.mouse.up();
            return page.locator('#n').inputValue();
        };
        assert.equal(await drag(box.width / 2, box.width + 20), String(limit));
        await lineFor(page, query('0', '1', String(limit)));
        await slider.press('ArrowRight');
        await slider.press('PageUp');
        assert.equal(await page.locator('#n').inputValue(), String(limit));
        assert.equal(await drag(box.width / 2, -20), '1');
        await lineFor(page, query('0', '1', '1'));
        await slider.press('ArrowLeft');
        assert.equal(await page.locator('#n').inputValue(), '1');
        await slider.press('End');
        await lineFor(page, query('0', '1', String(limit)));
        await slider.press('ArrowLeft');
        await lineFor(page, query('0', '1', String(limit - 1)));
        await slider.press('ArrowRight');
        await lineFor(page, query('0', '1', String(limit)));
        await page.close();
    });

    // Dragging on a phone reaches every count from 1 to 20.
    test('reaches every small count by dragging', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=1&n=10',
                                    { width: 360, height: 740 });
        await lineFor(page, query('0', '1', '10'));
        await page.locator('#suwak').scrollIntoViewIfNeeded();
        const box = await page.locator('#suwak').boundingBox();
        const reached = new Set();
        await page.mouse.move(box.x + 1, box.y + box.height / 2);
        await page.mouse.down();
        for (let x = 0; x <= box.width; x++) {
            await page.mouse.move(box.x + x, box.y + box.height / 2);
            reached.add(Number(await page.locator('#n').inputValue()));
        }
        await page.mouse.up();
        for (let n = 1; n <= 20; n++) {
            assert.ok(reached.has(n), `${n} steps not reached in ${box.width} pixels`);
        }
        await page.close();
    });

    // After a refusal the program read no number of steps: the slider and
    // the steppers move from the number typed.
    test('after a refused link moves from the number typed', async () => {
        const { page } = await open(shared, shared.base + '?a=1,5&b=2&n=300&lang=en');
        await lineFor(page, query('1,5', '2', '300'));
        const slider = page.getByRole('slider');
        await page.waitForFunction(() =>
            document.getElementById('suwak').getAttribute('aria-valuetext') === '300 steps');
        await page.locator('#wiecej').click();
        await lineFor(page, query('1,5', '2', '301'));
        assert.equal(await page.locator('#n').inputValue(), '301');
        await slider.press('ArrowRight');
        await lineFor(page, query('1,5', '2', '302'));
        assert.equal(await slider.getAttribute('aria-valuetext'), '302 steps');
        await page.locator('#mniej').click();
        await lineFor(page, query('1,5', '2', '301'));
        await page.close();
    });

    // A stepper that reaches its end keeps the focus, marked as disabled
    // for a screen reader.
    test('a stepper that reaches its end keeps the focus', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=1&n=2');
        await lineFor(page, query('0', '1', '2'));
        const limit = await limitOf(page);
        for (const [id, from, to] of [['#mniej', 2, 1], ['#wiecej', limit - 1, limit]]) {
            await answerFor(page, '0', '1', String(from));
            await page.locator(id).focus();
            await page.keyboard.press('Enter');
            await lineFor(page, query('0', '1', String(to)));
            assert.equal(await page.locator(id).getAttribute('aria-disabled'), 'true');
            assert.equal(await page.evaluate(() => document.activeElement.id), id.slice(1));
        }
        await page.close();
    });

    // The slider shows what the program read, and stands still where the
    // program reads the third field as something else.
    test('shows what the program read', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=1&n=2.5');
        await lineFor(page, query('0', '1', '2.5'));
        assert.equal(await page.getByRole('slider').getAttribute('aria-valuetext'), '2 kroki');
        assert.equal(await marks(page, 'parabole'), 2);
        await answerFor(page, '2-3', '7', '12');
        assert.ok(await page.getByRole('slider').isDisabled());
        await answerFor(page, '2', '7', '12');
        assert.ok(await page.getByRole('slider').isEnabled());
        await page.close();
    });
});

// Many presses in one task: the last one's answer is shown, and nothing
// fails for the runs it drops.
test('of many presses at once the last is answered', async () => {
    const { page, record } = await open(shared, shared.base);
    await lineFor(page, query('0', '1', '10'));
    await page.evaluate(() => {
        const n = document.getElementById('n');
        const form = document.getElementById('pytania');
        for (let k = 1; k <= 200; k++) {
            n.value = String(k);
            form.requestSubmit();
        }
    });
    assert.equal(await lineFor(page, query('0', '1', '200')), results('0', '1', '200').line);
    await settled(page, query('0', '1', '200'));
    assert.equal(await marks(page, 'parabole'), 200);
    assert.deepEqual(record.errors, []);
    await page.close();
});
