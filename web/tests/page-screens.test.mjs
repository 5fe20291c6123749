// The page on every screen in Chromium: a phone, 200 % zoom (a 1280-pixel
// screen is 640 CSS pixels wide), a projector, a wide screen, dark, on
// paper and without JavaScript.  Screenshots go into the build folder for
// a person to look at: page-360.png, page-1024.png (the README's
// docs/page.png), page-1366.png, page-1920.png, page-print.png (from a
// dark screen) and page-table.png (the table of points open).

import { dirname, join } from 'node:path';
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { languages } from '../languages.js';
import { answerFor, folder, limitOf, lineFor, open, query, session, settled } from './page.mjs';

const shared = session('screens');
const shots = dirname(folder);

// The figures' text in CSS pixels, the smallest.
function smallestText() {
    let least = Infinity;
    for (const svg of document.querySelectorAll('svg')) {
        // The picture is drawn inside the figure's edges.
        const style = getComputedStyle(svg);
        const inside = svg.getBoundingClientRect().width -
            parseFloat(style.borderLeftWidth) - parseFloat(style.borderRightWidth);
        const scale = inside / svg.viewBox.baseVal.width;
        for (const t of svg.querySelectorAll('text')) {
            least = Math.min(least, parseFloat(getComputedStyle(t).fontSize) * scale);
        }
    }
    return least;
}

// What a figure's layout gets wrong, in words: a text outside the picture
// or over another text, the frame outside the picture, an axis' tick
// inside the frame, a tick's label over the frame.
function misplaced() {
    const faults = [];
    // A text's box holds the line's leading above and below its glyphs:
    // two units of each may touch another's.
    const over = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width &&
        a.y + 2 < b.y + b.height && b.y + 2 < a.y + a.height;
    const inside = (b, view) => b.x >= 0 && b.y >= 0 && b.x + b.width <= view.width &&
        b.y + b.height <= view.height;
    for (const svg of document.querySelectorAll('svg')) {
        const view = svg.viewBox.baseVal;
        const frame = svg.querySelector('.ramka').getBBox();
        if (!inside(frame, view)) {
            faults.push(`${svg.id}: the frame`);
        }
        const texts = [...svg.querySelectorAll('text')]
            // The readout under the pointer, hidden until it points.
            .filter((t) => t.textContent !== '' && t.closest('.wskazanie') === null)
            .map((t) => ({ text: t.textContent, box: t.getBBox() }));
        texts.forEach((t, k) => {
            if (!inside(t.box, view)) {
                faults.push(`${svg.id}: ${t.text} outside`);
            }
            for (const other of texts.slice(k + 1)) {
                if (over(t.box, other.box)) {
                    faults.push(`${svg.id}: ${t.text} over ${other.text}`);
                }
            }
        });
        for (const tick of svg.querySelectorAll('.os-x line')) {
            if (tick.y2.baseVal.value <= frame.y + frame.height) {
                faults.push(`${svg.id}: an x tick inside the frame`);
            }
        }
        for (const tick of svg.querySelectorAll('.os-y line')) {
            if (tick.x1.baseVal.value >= frame.x) {
                faults.push(`${svg.id}: a y tick inside the frame`);
            }
        }
        for (const label of svg.querySelectorAll('.os-x text, .os-y text')) {
            if (over(label.getBBox(), frame)) {
                faults.push(`${svg.id}: ${label.textContent} over the frame`);
            }
        }
    }
    return faults;
}

// The contrast of two CSS colours, as WCAG defines it.
function contrast(one, two) {
    const luminance = (colour) => {
        const [r, g, b] = colour.match(/\d+(\.\d+)?/g).slice(0, 3).map((v) => {
            const c = Number(v) / 255;
            return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [a, b] = [luminance(one), luminance(two)].sort((x, y) => y - x);
    return (a + 0.05) / (b + 0.05);
}

// What a figure's marks and texts are drawn in, and on.
function colours() {
    const style = (selector, property) => {
        const e = document.querySelector(selector);
        return e === null ? null : getComputedStyle(e)[property];
    };
    return {
        background: style('#rysunek', 'backgroundColor'),
        curve: style('#rysunek .funkcja', 'stroke'),
        floor: style('#wykres-bledu .granica', 'stroke'),
        caption: style('#regula-podpis', 'color'),
        text: style('#rysunek text', 'fill'),
        page: style('body', 'backgroundColor'),
        field: style('#a', 'borderTopColor'),
        fieldGround: style('#a', 'backgroundColor'),
    };
}

// A field's edge stands out from the page and from the field, as WCAG
// asks of a control's: 3 to 1.
function fieldEdges(c) {
    assert.ok(contrast(c.field, c.page) >= 3, `a field's edge ${c.field} on ${c.page}`);
    assert.ok(contrast(c.field, c.fieldGround) >= 3,
              `a field's edge ${c.field} on ${c.fieldGround}`);
}

describe('on every screen', () => {
    const screens = [
        ['a phone', { width: 360, height: 740 }, '360'],
        ['200 % zoom', { width: 640, height: 400 }, null],
        ['a projector', { width: 1024, height: 768 }, '1024'],
        ['a wide projector', { width: 1366, height: 768 }, '1366'],
        ['a wide screen', { width: 1920, height: 1080 }, '1920'],
    ];
    for (const [what, viewport, shot] of screens) {
        test(`${what}: nothing wider than the screen, text of 12 px at least`, async () => {
            const { page } = await open(shared, shared.base + '?a=0&b=3&n=4', viewport);
            await settled(page, query('0', '3', '4'));
            const width = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(width <= viewport.width, `the page is ${width} px wide`);
            const least = await page.evaluate(smallestText);
            assert.ok(least >= 12, `figure text of ${least} px`);
            assert.deepEqual(await page.evaluate(misplaced), []);
            const box = (selector) => page.locator(selector).boundingBox();
            if (viewport.width >= 1024) {
                // The form, the answer and both figures on the first
                // screen, the figures side by side.
                for (const selector of ['#pytania', '#wiersz', '#rysunek', '#wykres-bledu']) {
                    const b = await box(selector);
                    assert.ok(b.y + b.height <= viewport.height,
                              `${selector} ends at ${b.y + b.height}`);
                }
                const rule = await box('#rysunek');
                const errors = await box('#wykres-bledu');
                assert.ok(errors.y < rule.y + rule.height && rule.y < errors.y + errors.height);
                assert.ok(errors.x >= rule.x + rule.width);
            }
            if (viewport.width === 1920) {
                // A large screen: the answer's column, the page's text and
                // the figures' grow with it.
                assert.ok((await box('#odpowiedz')).width > 400);
                assert.ok(least >= 13, `figure text of ${least} px`);
                // A wide error figure labels 1, 2 and 5 times the powers
                // of ten below four fifths of the limit, and the limit.
                const steps = await page.locator('#wykres-bledu .os-x text').allTextContents();
                assert.deepEqual(steps.slice(0, -1), ['1', '2', '5', '10', '20', '50', '100',
                                                      '200', String(await limitOf(page))]);
            }
            if (shot !== null) {
                await page.screenshot({ path: join(shots, `page-${shot}.png`), fullPage: true });
            }
            await page.close();
        });
    }

    // A window made narrower draws the figures anew in units of its new
    // width, and a reader's smaller default font (12 px) leaves their
    // text at 12 CSS pixels: a unit is never less than a pixel.
    test('a narrower window and a smaller font: figure text of 12 px at least', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=3&n=4');
        await settled(page, query('0', '3', '4'));
        const drawnBefore = () => page.evaluate(() => {
            for (const svg of document.querySelectorAll('svg')) {
                svg.firstElementChild.dataset.before = '';
            }
        });
        const drawnAnew = () => page.waitForFunction(() =>
            [...document.querySelectorAll('svg')].every((svg) =>
                svg.firstElementChild.dataset.before === undefined));
        await drawnBefore();
        await page.setViewportSize({ width: 360, height: 740 });
        await drawnAnew();
        assert.ok(await page.evaluate(smallestText) >= 12);
        const cdp = await page.context().newCDPSession(page);
        await cdp.send('Page.setFontSizes', { fontSizes: { standard: 12, fixed: 10 } });
        await drawnBefore();
        await page.setViewportSize({ width: 1000, height: 800 });
        await drawnAnew();
        assert.equal(await page.evaluate(() =>
            getComputedStyle(document.documentElement).fontSize), '12px');
        assert.ok(await page.evaluate(smallestText) >= 12);
        await page.close();
    });

    // Beside both figures an open table takes its figure across both
    // columns, so that it needs no sideways scrolling; the figures are
    // drawn anew for their widths, their text of 12 px.
    for (const width of [1024, 1280, 1366]) {
        test(`${width} px: an open table needs no sideways scrolling`, async () => {
            const { page } = await open(shared, shared.base + '?a=0&b=1&n=499&lang=en',
                                        { width, height: 768 });
            await settled(page, query('0', '1', '499'));
            for (const table of ['#tabela', '#dane-bledu']) {
                await page.locator(`${table} summary`).click();
                await page.locator(`${table} tbody tr`).first().waitFor();
                const box = await page.locator(`${table} .przewijana`).evaluate((e) =>
                    [e.scrollWidth, e.clientWidth]);
                assert.ok(box[0] <= box[1], `${table}: ${box[0]} px of table in ${box[1]}`);
                const least = await page.evaluate(smallestText);
                assert.ok(least >= 12, `${table} open: figure text of ${least} px`);
                // Each figure drawn anew, as wide in its units as it stands.
                const widths = await page.evaluate(() => [...document.querySelectorAll('svg')]
                    .map((svg) => {
                        const style = getComputedStyle(svg);
                        return [Math.round(svg.getBoundingClientRect().width -
                                           parseFloat(style.borderLeftWidth) -
                                           parseFloat(style.borderRightWidth)),
                                svg.viewBox.baseVal.width];
                    }));
                widths.forEach(([stands, drawn]) => assert.equal(drawn, stands, table));
                await page.locator(`${table} summary`).click();
            }
            await page.close();
        });
    }

    // The form at every width a phone or a zoomed screen has, in either
    // language: each label just above its field, the labels of fields side
    // by side in line, the steppers either side of the slider on its line,
    // in the order that Tab goes, and the trapezoids' checkbox a target of
    // 24 pixels.
    const form = () => {
        const box = (e) => e.getBoundingClientRect();
        const get = (id) => box(document.getElementById(id));
        return {
            fields: ['a', 'b', 'n'].map((key) => {
                const input = document.getElementById(key);
                return { key, label: box(input.labels[0]), input: box(input),
                         pole: box(input.closest('.pole')) };
            }),
            steppers: ['mniej', 'suwak', 'wiecej'].map(get),
            checkbox: get('pokaz-trapezy'),
        };
    };
    for (const width of [320, 360, 390, 412, 430, 460, 499, 520, 640, 660, 800, 1024]) {
        for (const lang of ['pl', 'en']) {
            test(`the form at ${width} px, ${lang}: labels and steppers in line`, async () => {
                const { page } = await open(shared, shared.base + `?a=0&b=3&n=4&lang=${lang}`,
                                            { width, height: 800 });
                await settled(page, query('0', '3', '4'));
                const { fields, steppers, checkbox } = await page.evaluate(form);
                for (const { key, label, input } of fields) {
                    assert.ok(label.bottom <= input.top + 1 && input.top - label.bottom < 12,
                              `${key}: its label ends at ${label.bottom}, ` +
                              `the field starts at ${input.top}`);
                }
                for (const one of fields) {
                    for (const other of fields) {
                        if (one.pole.top < other.pole.bottom && other.pole.top < one.pole.bottom) {
                            assert.equal(one.label.top, other.label.top,
                                         `the labels of ${one.key} and ${other.key}`);
                        }
                    }
                }
                const [fewer, slider, more] = steppers;
                const middle = (r) => (r.top + r.bottom) / 2;
                assert.ok(fewer.right <= slider.left && slider.right <= more.left,
                          `−, slider, + from ${fewer.left}, ${slider.left}, ${more.left}`);
                assert.ok(Math.abs(middle(fewer) - middle(slider)) < 4 &&
                          Math.abs(middle(more) - middle(slider)) < 4,
                          `−, slider, + at ${middle(fewer)}, ${middle(slider)}, ${middle(more)}`);
                assert.ok(checkbox.width >= 24 && checkbox.height >= 24,
                          `the checkbox of ${checkbox.width} by ${checkbox.height}`);
                await page.close();
            });
        }
    }

    // A result's number is never broken, a float's whole value may be.
    const phone = ['?a=-5e-21&b=0&n=1', '?a=-3e38&b=3e38&n=10',
                   '?a=1e-45&b=1.00000005960464477539062500000000001&n=10'];
    for (const address of phone) {
        test(`a phone: ${address} fits and keeps its number whole`, async () => {
            const { page } = await open(shared, shared.base + address, { width: 360, height: 740 });
            await page.locator('#zbieznosc[data-stan="gotowe"]').waitFor({ timeout: 60000 });
            const width = await page.evaluate(() => document.documentElement.scrollWidth);
            assert.ok(width <= 360, `the page is ${width} px wide`);
            const rects = await page.locator('#wiersz .liczba').evaluate((n) =>
                n.getClientRects().length);
            assert.equal(rects, 1);
            await page.close();
        });
    }

    test('dark: the page and its figures are dark, their marks light', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=3&n=4');
        await page.emulateMedia({ colorScheme: 'dark' });
        await settled(page, query('0', '3', '4'));
        const c = await page.evaluate(colours);
        const [r, g, b] = c.background.match(/\d+/g).map(Number);
        assert.ok(r + g + b < 150, c.background);
        assert.ok(contrast(c.curve, c.background) >= 4.5, `f: ${c.curve}`);
        assert.ok(contrast(c.floor, c.background) >= 3, `the floor: ${c.floor}`);
        fieldEdges(c);
        await page.close();
    });

    test('light: every mark stands out from its ground', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=3&n=4');
        await settled(page, query('0', '3', '4'));
        const c = await page.evaluate(colours);
        assert.ok(contrast(c.floor, c.background) >= 3, `the floor: ${c.floor}`);
        assert.ok(contrast(c.curve, c.background) >= 4.5, `f: ${c.curve}`);
        fieldEdges(c);
        await page.close();
    });

    // On paper, from a phone as from a desk, and from a screen in dark
    // mode: the answers as text, no controls, both figures on one A4
    // page, in light colours, their text of 9 points (12 CSS pixels) at
    // least; the table of points where it is open; no hint for a pointer.
    for (const [width, scheme] of [[360, 'light'], [1280, 'light'], [1280, 'dark']]) {
        test(`on paper from ${width} px, ${scheme}: the answers, both figures, one page`,
            async () => {
                const { page } = await open(shared, shared.base + '?a=0&b=3&n=4',
                                            { width, height: 800 });
                await page.emulateMedia({ colorScheme: scheme });
                await settled(page, query('0', '3', '4'));
                await page.emulateMedia({ media: 'print', colorScheme: scheme });
                for (const hidden of ['#pytania', '#kopiuj', '#regula-wskazowka', '#tabela']) {
                    assert.ok(await page.locator(hidden).isHidden(), hidden);
                }
                assert.equal(await page.locator('#do-druku').textContent(),
                             'Odpowiedzi: a = 0, b = 3, n = 4.');
                assert.ok(await page.locator('#do-druku').isVisible());
                const c = await page.evaluate(colours);
                assert.equal(c.background, 'rgb(255, 255, 255)');
                for (const key of ['curve', 'caption', 'text']) {
                    assert.ok(contrast(c[key], c.background) >= 4.5, `${key}: ${c[key]}`);
                }
                assert.ok(contrast(c.floor, c.background) >= 3, `the floor: ${c.floor}`);
                // Printed as Chromium prints it: one A4 page.
                const pdf = (await page.pdf({ format: 'A4' })).toString('latin1');
                assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1);
                // An A4 page's width of text, 180 mm, which holds each
                // figure whole, its edge too.
                await page.setViewportSize({ width: 680, height: 1000 });
                const over = await page.evaluate(() => [...document.querySelectorAll('svg')]
                    .map((svg) => svg.getBoundingClientRect().right -
                         svg.closest('.rysunki').getBoundingClientRect().right)
                    .filter((past) => past > 0));
                assert.deepEqual(over, [], 'figures wider than their column');
                const least = await page.evaluate(smallestText);
                assert.ok(least >= 12, `figure text of ${least} CSS px on paper`);
                assert.deepEqual(await page.evaluate(misplaced), []);
                if (scheme === 'dark') {
                    await page.screenshot({ path: join(shots, 'page-print.png'), fullPage: true });
                }
                await page.close();
            });
    }

    // One A4 sheet in either language, whatever the interval, every text
    // on it of 9 points (12 CSS pixels) at least.
    const sheets = [['?a=-3&b=1&n=6&lang=en', query('-3', '1', '6')],
                    ['?a=0&b=3&n=4', query('0', '3', '4')],
                    ['?a=-3&b=1&n=1&lang=en', query('-3', '1', '1')],
                    ['?a=1e8&b=1.0001e8&n=10&lang=en', query('1e8', '1.0001e8', '10')],
                    ['?a=5&b=5.001&n=10', query('5', '5.001', '10')],
                    ['?a=1&b=1.0000001&n=10&lang=en', query('1', '1.0000001', '10')],
                    ['?a=2-3&b=7&n=1e2&lang=en', query('2-3', '7', '1e2')]];
    for (const [address, wanted] of sheets) {
        test(`on paper ${address}: one sheet, no text under 9 points`, async () => {
            const { page } = await open(shared, shared.base + address);
            await settled(page, wanted);
            await page.emulateMedia({ media: 'print' });
            const pdf = (await page.pdf({ format: 'A4' })).toString('latin1');
            assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1, 'pages');
            const least = await page.evaluate(() => {
                let small = Infinity;
                const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
                for (let node = walker.nextNode(); node; node = walker.nextNode()) {
                    const e = node.parentElement;
                    if (node.textContent.trim() === '' || e.closest('svg') ||
                        e.getClientRects().length === 0) {
                        continue;
                    }
                    small = Math.min(small, parseFloat(getComputedStyle(e).fontSize));
                }
                return small;
            });
            assert.ok(least >= 12, `text of ${least} CSS px on paper`);
            await page.close();
        });
    }

    // A refusal has no figure: paper shows none of them, not even an
    // empty frame with a caption.
    test('on paper a refusal prints its line and no figure', async () => {
        const { page } = await open(shared, shared.base + '?a=1,5&b=2&n=3');
        await lineFor(page, query('1,5', '2', '3'));
        await page.emulateMedia({ media: 'print' });
        assert.ok(await page.locator('#wiersz').isVisible());
        const shown = await page.evaluate(() => [...document.querySelectorAll('.rysunki *')]
            .filter((e) => e.getClientRects().length > 0).map((e) => e.id || e.tagName));
        assert.deepEqual(shown, []);
        await page.close();
    });

    test('on paper the open table of points prints', async () => {
        const { page } = await open(shared, shared.base + '?a=0&b=3&n=4');
        await settled(page, query('0', '3', '4'));
        await page.locator('#tabela summary').click();
        await page.locator('#punkty tr').first().waitFor();
        await page.screenshot({ path: join(shots, 'page-table.png'), fullPage: true });
        await page.emulateMedia({ media: 'print' });
        assert.ok(await page.locator('#punkty tr').last().isVisible());
        // The column headings repeat at the top of each column, as they do
        // on each sheet; and every x and f(x) fits its cell, the widest too.
        await page.emulateMedia({ media: 'screen' });
        await answerFor(page, '-1e-30', '1e-31', '400');
        await page.locator('#punkty[aria-busy="false"] tr').nth(800).waitFor();
        await page.emulateMedia({ media: 'print' });
        const printed = await page.evaluate(() => ({
            headings: document.querySelector('#tabela thead').getClientRects().length,
            cut: [...document.querySelectorAll('#punkty td')].filter((td) =>
                td.scrollWidth > td.clientWidth).map((td) => td.textContent),
        }));
        assert.deepEqual(printed, { headings: 2, cut: [] });
        await page.close();
    });

    // Printing draws both figures for the sheet's width and writes every
    // row of an open table at once, with no frame to wait for; its end
    // draws them for the screen again.  A print starts and ends as a
    // change of the media, or as the window's beforeprint and afterprint,
    // whichever the browser gives.  The clock is stopped, so that no
    // frame writes the table's rows on its own.
    test('on paper the figures take the sheet\'s width, the table all its rows', async () => {
        const page = await shared.browser.newPage({ viewport: { width: 1280, height: 900 } });
        await page.clock.install();
        await open(shared, shared.base + '?a=0&b=1&n=499', page);
        await settled(page, query('0', '1', '499'));
        const widths = () => page.evaluate(() =>
            ['regula', 'zbieznosc'].map((id) =>
                document.querySelector(`#${id} svg`).viewBox.baseVal.width));
        const drawnFor = (wanted) => page.waitForFunction((wanted) =>
            ['regula', 'zbieznosc'].every((id, k) =>
                document.querySelector(`#${id} svg`).viewBox.baseVal.width === wanted[k]),
            wanted);
        await page.clock.pauseAt(Date.now() + 1000);
        await page.locator('#tabela summary').click();
        await page.locator('#punkty[aria-busy="true"]').waitFor();
        // The figures as the open table leaves them on the screen.
        const screen = await widths();
        assert.ok(screen.every((width) => width !== 678), String(screen));
        const sheet = [678, 678];
        await page.emulateMedia({ media: 'print' });
        await drawnFor(sheet);
        await page.locator('#punkty[aria-busy="false"]').waitFor();
        assert.notEqual(await page.locator('#punkty tr').last().locator('td').first()
            .textContent(), '');
        await page.emulateMedia({ media: 'screen' });
        await drawnFor(screen);
        for (const [event, wanted] of [['beforeprint', sheet], ['afterprint', screen]]) {
            await page.evaluate((event) => window.dispatchEvent(new Event(event)), event);
            await drawnFor(wanted);
        }
        await page.close();
    });

    // An open table prints in two columns on sheets of its own, and the
    // page says how many, as
    // Chromium prints it: a row either side of the edges of the first,
    // the second and the third sheet's rows (118, 246 and 374: the rows are
    // always odd in number), and at the limit.
    for (const [n, lang] of [['58', 'pl'], ['59', 'en'], ['122', 'en'], ['123', 'pl'],
                             ['186', 'pl'], ['187', 'en'], ['499', 'en']]) {
        test(`on paper ${2 * n + 1} rows of the table, ${lang}: the sheets it says`, async () => {
            const { page } = await open(shared, shared.base + `?a=0&b=1&n=${n}&lang=${lang}`);
            await settled(page, query('0', '1', n));
            await page.locator('#tabela summary').click();
            await page.locator('#punkty[aria-busy="false"] tr').first().waitFor();
            const said = Number((await page.locator('#tabela-druk').textContent())
                .match(/\d+/)[0]);
            await page.emulateMedia({ media: 'print' });
            const pdf = (await page.pdf({ format: 'A4' })).toString('latin1');
            assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1 + said);
            await page.close();
        });
    }
});

// Without JavaScript the page can do nothing but say so: only its title
// and that notice, in both languages, whatever the address asks, and
// where to get the program: the source archive of its release, by name.
describe('without JavaScript', () => {
    for (const address of ['', '?lang=en']) {
        test(`${address || 'Polish'}: only the notice shows`, async () => {
            const context = await shared.browser.newContext({ javaScriptEnabled: false });
            const page = await context.newPage();
            await page.goto(shared.base + address);
            // Each language's notice, as its texts write it, the archive
            // named in each.
            const version = process.env.SIMPSON_VERSION;
            for (const texts of languages) {
                const notice = page.locator(`noscript p[lang="${texts.lang}"]`);
                assert.equal(await notice.textContent(),
                             texts.noScript(version).replace(/<[^>]+>/g, ''));
                assert.ok(await notice.isVisible(), texts.lang);
            }
            const archive = `simpson-${version}-src.tar.gz`;
            assert.equal(await page.locator('code', { hasText: archive }).count(),
                         languages.length);
            for (const hidden of ['#pytania', '#suwak', '#kopiuj', '#jezyki', '#wstep',
                                  '#regula', '#zbieznosc']) {
                assert.ok(await page.locator(hidden).isHidden(), hidden);
            }
            await context.close();
        });
    }
});
