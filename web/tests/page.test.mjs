// The page as a user meets it, in Chromium: answers typed into the fields,
// the program's line shown, the figures drawn, the address a link to the
// computation.  The page is served on 127.0.0.1 by the test itself and
// also opened from disk.
//
// usage: node page.test.mjs WEB_FOLDER
//
// Ends with status 77, which ctest reports as skipped, where Chromium or
// playwright-core (npm ci --prefix web) is missing: a machine without them
// has not passed these tests.  With SIMPSON_PAGE_TESTS=required it fails
// there instead.

import { createServer } from 'node:http';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { dirname, extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { emptyHome, launch, requireBrowser } from './browser.mjs';

const folder = resolve(process.argv[2] ?? '');
if (!existsSync(join(folder, 'index.html'))) {
    console.error(`usage: node page.test.mjs WEB_FOLDER (no index.html in ${folder})`);
    process.exit(2);
}

const { chromium, playwright } = requireBrowser();

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css',
    '.js': 'text/javascript',
};

// Serves the page's folder, and nothing else, on a port of its own.
function serve() {
    const server = createServer((request, response) => {
        const path = new URL(request.url, 'http://127.0.0.1').pathname;
        const file = join(folder, path === '/' ? 'index.html' : path);
        if (!file.startsWith(folder + '/') || !existsSync(file) ||
            !statSync(file).isFile()) {
            response.writeHead(404).end();
            return;
        }
        response.writeHead(200, {
            'Content-Type': types[extname(file)] ?? 'application/octet-stream',
        });
        response.end(readFileSync(file));
    });
    return new Promise((done) => {
        server.listen(0, '127.0.0.1', () => done(server));
    });
}

let server;
let browser;
let closeBrowser;
let base;
const homeStaysEmpty = emptyHome();

before(async () => {
    server = await serve();
    base = `http://127.0.0.1:${server.address().port}/`;
    ({ browser, close: closeBrowser } = await launch(chromium, playwright,
        join(dirname(folder), 'browser-page')));
});

// Chromium reached nothing beyond the loopback, and wrote nothing into
// the user's HOME.
after(async () => {
    server?.close();
    try {
        await closeBrowser?.();
    } finally {
        homeStaysEmpty();
    }
});

// A page with everything it logs and asks for recorded.
async function open(address, viewport = { width: 1280, height: 1000 }) {
    const page = await browser.newPage({ viewport });
    const record = { errors: [], requests: [] };
    page.on('console', (message) => {
        if (message.type() === 'error') {
            record.errors.push(message.text());
        }
    });
    page.on('pageerror', (error) => record.errors.push(error.message));
    page.on('request', (request) => record.requests.push(request.url()));
    await page.goto(address);
    return { page, record };
}

// Types the three answers as a user does and presses Enter.
async function ask(page, a, b, n) {
    await page.getByLabel('Początek przedziału').fill(a);
    await page.getByLabel('Koniec przedziału').fill(b);
    const steps = page.getByLabel('Liczba kroków');
    await steps.fill(n);
    await steps.press('Enter');
}

// The program's line once it stands for the answers given: the page
// writes the address as it runs them.
async function shownLine(page) {
    const line = page.locator('#wiersz');
    await line.filter({ hasText: /\S/ }).waitFor();
    return line.textContent();
}

// How many marks of a kind the rule's picture draws: each is a piece of
// one path, starting with M.
function marks(page, name) {
    return page.locator('#rysunek').evaluate((svg, name) => {
        const path = svg.querySelector(`.${name}`);
        return path === null ? 0 : (path.getAttribute('d').match(/M/g) ?? []).length;
    }, name);
}

async function answerFor(page, a, b, n) {
    await ask(page, a, b, n);
    await page.waitForFunction((query) => location.search === query &&
        document.getElementById('wiersz').dataset.zapytanie === query,
        '?' + new URLSearchParams({ a, b, n }).toString());
    return shownLine(page);
}

describe('the page served over HTTP', () => {
    let page;
    let record;
    before(async () => {
        ({ page, record } = await open(base));
        await shownLine(page);
    });
    after(async () => page.close());

    // The lines that the native program prints for the same answers.
    const rows = [
        ['0', '1', '10', 'Simpson tako rzecze: 1.70652'],
        ['1', '0', '10', 'Simpson tako rzecze: -1.70652'],
        ['0', '1', '1', 'Simpson tako rzecze: 1.70704'],
        ['0', '10', '499', 'Simpson tako rzecze: 7.72527'],
        ['2.36', '-4.21', '13', 'Simpson tako rzecze: -5.28498'],
        ['1e8', '1.0001e8', '10', 'Simpson tako rzecze: 4507.64'],
        ['0', '1', '0', 'Simpson tako rzecze: 0'],
        ['-3e38', '3e38', '1', 'Simpson tako rzecze: nan'],
        ['0', '1', '2.5', 'Simpson tako rzecze: 1.70656'],
        ['0,5', '1', '10', 'Blad: poczatek przedzialu zapisany z przecinkiem (uzyj kropki, np. 0.5)'],
        ['abc', '1', '10', 'Blad: poczatek przedzialu nie jest liczba (separatorem jest kropka, np. 0.5)'],
        ['0', '1', '500', 'Blad: za duzo krokow (najwyzej 499)'],
        ['0', '1', '99999999999', 'Blad: liczba krokow poza zakresem liczb typu int'],
    ];
    for (const [a, b, n, expected] of rows) {
        test(`${a} ${b} ${n} shows the program's line`, async () => {
            assert.equal(await answerFor(page, a, b, n), expected);
            const status = expected.startsWith('Blad') ? 1 : 0;
            assert.equal(await page.locator('#kod').textContent(),
                         `Kod wyjścia: ${status}`);
        });
    }

    // What the page cannot pass as one answer it refuses itself, and the
    // program does not run.
    const fieldRows = [
        ['', '1', '10', 'Pole „Początek przedziału” jest puste.'],
        ['0', '', '10', 'Pole „Koniec przedziału” jest puste.'],
        ['0', '1 2', '10', 'Pole „Koniec przedziału” zawiera odstęp: program wziąłby je za dwie odpowiedzi.'],
        ['0', '1', '1\t0', 'Pole „Liczba kroków” zawiera odstęp: program wziąłby je za dwie odpowiedzi.'],
    ];
    for (const [a, b, n, expected] of fieldRows) {
        test(`${JSON.stringify([a, b, n])} is refused by the page`, async () => {
            await ask(page, a, b, n);
            await page.locator('#wiersz', { hasText: expected }).waitFor();
            assert.equal(await page.locator('#kod').textContent(),
                         'Programu nie uruchomiono.');
            assert.ok(await page.locator('#regula').isHidden());
        });
    }

    // The picture holds a parabola for each step, and every point where
    // the program evaluates f: a dot for each node, a circle for each
    // midpoint; a line at each boundary between steps; the area in two
    // halves, above and below the axis, each in the colour of its sign in
    // the result, which a reversed interval turns; the title's count in
    // Polish.
    const pictures = [
        ['0', '1', '1', 1, 2, 'Reguła Simpsona: 1 krok od 0 do 1', 'pole-dodatnie'],
        ['0', '3', '4', 4, 5, 'Reguła Simpsona: 4 kroki od 0 do 3', 'pole-dodatnie'],
        ['3', '0', '4', 4, 5, 'Reguła Simpsona: 4 kroki od 3 do 0', 'pole-ujemne'],
        ['0', '3', '22', 22, 23, 'Reguła Simpsona: 22 kroki od 0 do 3', 'pole-dodatnie'],
        ['0', '3', '12', 12, 13, 'Reguła Simpsona: 12 kroków od 0 do 3', 'pole-dodatnie'],
        ['-1', '1', '499', 499, 500, 'Reguła Simpsona: 499 kroków od -1 do 1',
         'pole-dodatnie'],
        ['2', '2', '0', 0, 1, 'Reguła Simpsona: 0 kroków od 2 do 2', null],
        ['0', '1e30', '7', 7, 8, 'Reguła Simpsona: 7 kroków od 0 do 1e+30',
         'pole-dodatnie'],
        ['0', '1', '-3', 0, 0, 'Reguła Simpsona: -3 kroki od 0 do 1', null],
    ];
    for (const [a, b, n, parabolas, nodes, title, above] of pictures) {
        test(`${a} ${b} ${n} draws ${parabolas} parabolas and ${nodes} nodes`,
            async () => {
                await answerFor(page, a, b, n);
                const figure = page.getByRole('img', { name: /Reguła Simpsona/ });
                await figure.waitFor();
                assert.equal(await figure.locator('title').textContent(), title);
                assert.equal(await marks(page, 'parabole'), parabolas);
                assert.equal(await marks(page, 'wezly'), nodes);
                assert.equal(await marks(page, 'srodki'), parabolas);
                const halves = await figure.locator('.pole-pod').evaluateAll(
                    (paths) => paths.map((p) => [p.getAttribute('clip-path'),
                                                 p.getAttribute('class')]));
                assert.equal(halves.length, parabolas > 0 ? 2 : 0);
                if (above !== null) {
                    const below = above === 'pole-dodatnie' ? 'pole-ujemne'
                                                            : 'pole-dodatnie';
                    assert.deepEqual(halves, [
                        ['url(#nad-osia)', `pole-pod ${above}`],
                        ['url(#pod-osia)', `pole-pod ${below}`]]);
                }
                const boundaries = await marks(page, 'granice-krokow');
                assert.equal(boundaries, parabolas > 1 && parabolas <= 100
                    ? parabolas - 1 : boundaries);
                // Every coordinate is a number: nothing drawn at NaN.
                const markup = await figure.evaluate((svg) => svg.outerHTML);
                assert.doesNotMatch(markup, /NaN|Infinity/);
            });
    }

    // a and b stand where the program's ends are, the arrow points from a
    // to b, and the picture says how many textbook subintervals it holds.
    test('a and b, the direction and the convention are marked', async () => {
        await answerFor(page, '3', '0', '4');
        const marks = await page.locator('#rysunek').evaluate((svg) => {
            const text = (name) => [...svg.querySelectorAll(name)]
                .map((e) => [e.textContent, Number(e.getAttribute('x'))]);
            const ticks = [...svg.querySelectorAll('.os-x text')]
                .map((e) => [e.textContent, Number(e.getAttribute('x'))]);
            const arrow = svg.querySelector('.kierunek').getAttribute('d');
            return { ends: text('.koniec'), ticks, arrow,
                     convention: svg.querySelector('.umowa').textContent };
        });
        const at = Object.fromEntries(marks.ticks);
        assert.deepEqual(marks.ends, [['a', at['3.0']], ['b', at['0.0']]]);
        // The arrow's head is at its end, beside b, on the left.
        const [start, end] = marks.arrow.match(/M([\d.]+)/g).map((m) => Number(m.slice(1)));
        assert.ok(start > end, marks.arrow);
        assert.equal(marks.convention, '4 kroki = 8 podprzedziałów');
    });

    // Under the pointer, or a tap, the nearest point's x and f(x), the
    // program's floats.
    test('a point shows its x and f(x) under the pointer', async () => {
        await answerFor(page, '0', '1', '2');
        const box = await page.locator('#rysunek .nakladka').boundingBox();
        // The midpoint of the first step, 0.25, a quarter across.
        await page.mouse.move(box.x + box.width / 4, box.y + box.height / 2);
        assert.equal(await page.locator('#rysunek .wskazanie text').textContent(),
                     'środek kroku: x = 0.25, f(x) = 1.68681705');
        await page.mouse.move(box.x + 2, box.y + box.height / 2);
        assert.equal(await page.locator('#rysunek .wskazanie text').textContent(),
                     'koniec kroku: x = 0, f(x) = 1.5');
    });

    // The table of the rule's points, folded until opened: every point
    // with its weight, at 499 steps too; f as a float nearest its value
    // (mpmath).  The pointer's label says the same.
    test('the table lists every point with its weight', async () => {
        await answerFor(page, '0', '1', '2');
        assert.equal(await page.locator('#punkty tr').count(), 0);
        await page.locator('#tabela summary').click();
        // The rows are made as the table opens.
        await page.locator('#punkty tr').first().waitFor();
        const rows = await page.locator('#punkty tr').evaluateAll((trs) =>
            trs.map((tr) => [...tr.children].map((td) => td.textContent)));
        assert.deepEqual(rows, [
            ['0', 'koniec', '0', '1.5', '1'],
            ['1', 'środek', '0.25', '1.68681705', '4'],
            ['2', 'koniec', '0.5', '1.75822628', '2'],
            ['3', 'środek', '0.75', '1.75142157', '4'],
            ['4', 'koniec', '1', '1.70935047', '1'],
        ]);
        await answerFor(page, '0', '10', '499');
        const weights = await page.locator('#punkty tr td:last-child')
            .evaluateAll((tds) => tds.map((td) => td.textContent).join(''));
        assert.equal(weights, '1' + '42'.repeat(498) + '41');
        await page.locator('#tabela summary').click();
    });

    // What the page says beside the program's line: what the program
    // read where a field held more or less than one answer, the exact
    // integral over the ends it read (mpmath's digits), the integral over
    // the ends as typed where they are no floats, and why a result is not
    // a number.  The picture is for what was read.
    const besides = [
        ['0', '1', '10', {
            exact: 'Wartość dokładna: 1.70652182694; błąd wyniku: -1.83e-06.' }],
        ['2-3', '7', '12', {
            read: 'Program odczytał: a = 2, b = -3, n = 7.',
            exact: 'Wartość dokładna: -3.69444307897; błąd wyniku: 0.000123.',
            parabolas: 7 }],
        ['0', '1', '1e2', {
            read: 'Program odczytał: a = 0, b = 1, n = 1.',
            exact: 'Wartość dokładna: 1.70652182694; błąd wyniku: 0.000518.',
            parabolas: 1 }],
        ['1', '1.0000001', '10', {
            exact: 'Wartość dokładna: 2.03770448486e-07; błąd wyniku: -4.48e-13.',
            typed: 'Program liczy na liczbach float, więc bierze 1.00000012 ' +
                '(dokładnie 1.00000011920928955078125) zamiast wpisanego ' +
                '1.0000001. Całka po przedziale wpisanym wynosi ' +
                '1.70935041621e-07; zaokrąglenie końców do float zmienia ją ' +
                'o 3.28e-08, więc ta część błędu zostaje przy każdej liczbie ' +
                'kroków. Względem całki po przedziale wpisanym błąd wyniku ' +
                'wynosi 3.28e-08.' }],
        ['5', '5.001', '10', {
            exact: 'Wartość dokładna: -0.000458749041855; błąd wyniku: 4.19e-11.',
            typed: /przedziale wpisanym wynosi -0.000458782283748;/ }],
        ['-3e38', '3e38', '1', {
            exact: 'Wartość dokładna: 3.00000000550e+38.',
            typed: /bierze -3.00000001e\+38 \(dokładnie -300000000549775575777803994281145270272\) zamiast wpisanego -3e38 .* wpisanym wynosi 3.00000000000e\+38;/,
            note: /^Krok \(b − a\) \/ n wychodzi poza zakres liczb float/ }],
        ['-3.4028234e38', '3.4028234e38', '10', {
            exact: 'Wartość dokładna: 3.40282346639e+38.',
            typed: /wpisanym wynosi 3.40282340000e\+38; zaokrąglenie końców do float zmienia ją o 6.64e\+30\.$/,
            note: /^Pole kroku albo suma pól wychodzi poza zakres liczb float/ }],
        ['0', '1', '0', {
            exact: 'Wartość dokładna: 1.70652182694; błąd wyniku: -1.71.',
            note: 'Przy liczbie kroków 0 lub mniejszej program nic nie ' +
                'całkuje i wypisuje 0.' }],
        ['2', '2', '5', { exact: 'Wartość dokładna: 0; błąd wyniku: 0.' }],
    ];
    for (const [a, b, n, expected] of besides) {
        test(`${a} ${b} ${n}: what the page says beside the line`, async () => {
            await answerFor(page, a, b, n);
            const lines = { read: '#odczytano', exact: '#dokladnie',
                            typed: '#wpisano', note: '#uwaga' };
            for (const [key, selector] of Object.entries(lines)) {
                const text = await page.locator(selector).textContent();
                if (expected[key] instanceof RegExp) {
                    assert.match(text, expected[key]);
                } else {
                    assert.equal(text, expected[key] ?? '', key);
                }
            }
            if (expected.parabolas !== undefined) {
                assert.equal(await marks(page, 'parabole'),
                             expected.parabolas);
            }
        });
    }

    test('Back returns to the earlier computation', async () => {
        await answerFor(page, '0', '1', '10');
        await answerFor(page, '0', '1', '1');
        await page.goBack();
        await page.waitForFunction(() =>
            document.getElementById('wiersz').dataset.zapytanie ===
            '?a=0&b=1&n=10');
        assert.equal(await shownLine(page), 'Simpson tako rzecze: 1.70652');
        assert.equal(await page.getByLabel('Liczba kroków').inputValue(), '10');
    });

    test('asks no other host and logs no error', () => {
        const foreign = record.requests.filter((url) => !url.startsWith(base));
        assert.deepEqual(foreign, []);
        assert.deepEqual(record.errors, []);
    });
});

// What the error figure draws, in the SVG's own units; run in the page.
function drawn() {
    const svg = document.getElementById('wykres-bledu');
    const number = (e, name) => Number(e.getAttribute(name));
    const ticks = (axis, coordinate) => [...svg.querySelectorAll(
        `.${axis} line`)].map((line, i) => ({
        at: number(line, coordinate),
        label: svg.querySelectorAll(`.${axis} text`)[i].textContent,
    }));
    const frame = svg.querySelector('rect');
    const line = (name) => {
        const e = svg.querySelector(name);
        return e && ['x1', 'y1', 'x2', 'y2'].map((k) => number(e, k));
    };
    return {
        x: ticks('os-x', 'x1'), y: ticks('os-y', 'y1'),
        top: number(frame, 'y'), bottom: number(frame, 'y') + number(frame, 'height'),
        dots: [...svg.querySelectorAll('.blad')].map((c) => ({
            n: number(c, 'data-n'), x: number(c, 'cx'), y: number(c, 'cy') })),
        floor: line('.granica'), slope: line('.nachylenie'),
        slopeTrapezoid: line('.nachylenie-trapez'),
        description: document.getElementById('blad-opis').textContent,
    };
}

// The straight line through labelled ticks: value -> position.
function axis(ticks, value) {
    const points = ticks.map((t) => ({ v: value(t.label), at: t.at }));
    const [p, q] = [points[0], points[points.length - 1]];
    const perUnit = (q.at - p.at) / (q.v - p.v);
    for (const t of points) {
        assert.ok(Math.abs(p.at + (t.v - p.v) * perUnit - t.at) < 1e-6,
                  'ticks evenly spaced');
    }
    return { at: (v) => p.at + (v - p.v) * perUnit, perUnit };
}

// Both axes of the error figure, logarithmic, as their labels give them.
function logAxes(figure) {
    const log = (label) => Math.log10(Number(label));
    return { sx: axis(figure.x, log), sy: axis(figure.y, log) };
}

// The slope of a line [x1, y1, x2, y2] on those axes.
function rise(line, { sx, sy }) {
    return ((line[3] - line[1]) / sy.perUnit) / ((line[2] - line[0]) / sx.perUnit);
}

// The error figure read as a person reads it: each dot's height on the
// labelled axis against the error of the program's own result for its
// number of steps, taken against mpmath's integral; the dotted floor at
// half a unit of the sixth digit, inside the frame; the dashed line of
// slope -4 through a dot whose error stands 16 times above the floor.
describe('the error figure', () => {
    let page;
    before(async () => {
        ({ page } = await open(base));
        await shownLine(page);
    });
    after(async () => page.close());

    // Intervals, with mpmath's integral from the floats of their ends.
    const figures = [
        ['0', '10', '20', 7.7252984545292104659, { slope: true }],
        ['0', '0.001', '10', 0.0015004997379187269065, { slope: false }],
        ['-1', '1', '100', 2.4936482656248540, { slope: true }],
        ['-3.4028234e38', '3.4028234e38', '10', 3.4028234663852885981e+38,
         { notFinite: true }],
    ];
    for (const [a, b, n, exact, expected] of figures) {
        test(`${a} ${b} ${n}: every dot where its error puts it`, async () => {
            await answerFor(page, a, b, n);
            const query = '?' + new URLSearchParams({ a, b, n }).toString();
            await page.locator(`#zbieznosc[data-stan="gotowe"][data-zapytanie="${query}"]`)
                .waitFor({ timeout: 60000 });
            const figure = await page.evaluate(drawn);
            const results = await page.evaluate(async ([a, b]) => {
                const module = await simpsonProgram.compile(simpsonWasm);
                const lines = [];
                for (let k = 1; k <= 499; k++) {
                    const out = await simpsonProgram.run(module, `${a}\n${b}\n${k}\n`);
                    lines.push(out.stdout.split('Simpson tako rzecze: ')[1]);
                }
                return lines;
            }, [a, b]);
            assert.ok(figure.x.length >= 2 && figure.y.length >= 2,
                      'two labelled ticks on each axis at least');
            const axes = logAxes(figure);
            const { sx, sy } = axes;
            const errors = results.map((r) => Math.abs(Number(r) - exact));
            const finite = errors.filter((e) => isFinite(e) && e > 0).length;
            assert.equal(figure.dots.length, finite);
            for (const dot of figure.dots) {
                assert.ok(Math.abs(dot.x - sx.at(Math.log10(dot.n))) < 0.5, `n ${dot.n}`);
                assert.ok(Math.abs(dot.y - sy.at(Math.log10(errors[dot.n - 1]))) < 0.5,
                          `the error at ${dot.n} steps, ${errors[dot.n - 1]}`);
            }
            const floor = 0.5 * Math.pow(10, Math.floor(Math.log10(exact)) - 5);
            assert.ok(Math.abs(figure.floor[1] - sy.at(Math.log10(floor))) < 0.5,
                      'the floor at half a unit of the sixth digit');
            assert.ok(figure.floor[1] >= figure.top && figure.floor[1] <= figure.bottom,
                      'the floor inside the frame');
            if (expected.notFinite) {
                const left = results.filter((r) => !/^-?[0-9]/.test(r)).length;
                assert.match(figure.description, new RegExp(
                    `dla ${left} liczb kroków wynik nie jest liczbą skończoną`));
                assert.doesNotMatch(figure.description, /błąd wynosi 0/);
            }
            if (expected.slope === false) {
                assert.equal(figure.slope, null);
            } else if (expected.slope) {
                const [x1, y1, x2, y2] = figure.slope;
                const slope = rise(figure.slope, axes);
                assert.ok(Math.abs(slope + 4) < 1e-9, `slope ${slope}`);
                const on = figure.dots.filter((d) => Math.abs(
                    y1 + (d.x - x1) * (y2 - y1) / (x2 - x1) - d.y) < 0.01);
                assert.ok(on.some((d) => errors[d.n - 1] >= 16 * floor),
                          'through the error of the rule, above the floor');
            }
        });
    }
});

describe('a link', () => {
    test('with the answers runs them at once', async () => {
        const { page, record } = await open(base + '?a=-1&b=1&n=100');
        assert.equal(await shownLine(page), 'Simpson tako rzecze: 2.49365');
        assert.equal(await page.getByLabel('Początek przedziału').inputValue(), '-1');
        assert.deepEqual(record.errors, []);
        await page.close();
    });

    test('with an answer missing fills the others and waits', async () => {
        const { page } = await open(base + '?a=2&b=5');
        await page.locator('#czekam', { hasText: 'W odnośniku brakuje: Liczba kroków' })
            .waitFor();
        assert.equal(await page.getByLabel('Początek przedziału').inputValue(), '2');
        assert.equal(await page.getByLabel('Koniec przedziału').inputValue(), '5');
        assert.equal(await page.getByRole('textbox', { name: 'Liczba kroków' })
            .inputValue(), '');
        assert.equal(await page.locator('#wiersz').textContent(), '');
        assert.equal(new URL(page.url()).search, '?a=2&b=5');
        await page.close();
    });

    // Blanks at a field's ends are trimmed, as the program skips them; a
    // + in a hand-written link is a plus, not a blank.
    const rows = [
        ['?a=0&b=1&n=10%20', '10', 'Simpson tako rzecze: 1.70652'],
        ['?a=1e+0&b=2&n=3', '3', 'Simpson tako rzecze: 1.5917'],
    ];
    for (const [query, n, expected] of rows) {
        test(`${query} is read as typed`, async () => {
            const { page } = await open(base + query);
            assert.equal(await shownLine(page), expected);
            assert.equal(await page.getByRole('textbox', { name: 'Liczba kroków' })
                .inputValue(), n);
            await page.close();
        });
    }

    test('is copied by a button', async () => {
        const context = await browser.newContext();
        await context.grantPermissions(['clipboard-read', 'clipboard-write'],
                                       { origin: base });
        const page = await context.newPage();
        await page.goto(base + '?a=0&b=3&n=4');
        await shownLine(page);
        await page.getByRole('button', { name: 'Kopiuj odnośnik' }).click();
        await page.locator('#skopiowano', { hasText: 'Skopiowano odnośnik.' }).waitFor();
        assert.equal(await page.evaluate(() => navigator.clipboard.readText()),
                     page.url());
        await context.close();
    });
});

describe('the slider', () => {
    test('moves the number of steps, and the error figure keeps its curve',
        async () => {
            const { page } = await open(base + '?a=0&b=10&n=20');
            await page.locator('#zbieznosc[data-stan="gotowe"]').waitFor({ timeout: 60000 });
            const dots = await page.locator('#wykres-bledu .blad').count();
            const slider = page.getByRole('slider', { name: 'Suwak liczby kroków' });
            assert.equal(await slider.inputValue(), '20');
            assert.equal(await slider.getAttribute('max'), '499');
            await slider.focus();
            await slider.press('ArrowRight');
            await page.waitForFunction(() => document.getElementById('wiersz')
                .dataset.zapytanie === '?a=0&b=10&n=21');
            assert.equal(await shownLine(page), 'Simpson tako rzecze: 7.72533');
            assert.equal(await page.getByRole('textbox', { name: 'Liczba kroków' })
                .inputValue(), '21');
            assert.equal(await marks(page, 'parabole'), 21);
            // The same dots, the highlight on 21.
            assert.equal(await page.locator('#zbieznosc').getAttribute('data-stan'),
                         'gotowe');
            assert.equal(await page.locator('#wykres-bledu .blad').count(), dots);
            assert.equal(await page.locator('#wykres-bledu .biezacy')
                .getAttribute('data-n'), '21');
            assert.equal(new URL(page.url()).search, '?a=0&b=10&n=21');
            await page.close();
        });
});

// The trapezoid rule, the page's own: in the picture on demand, beside
// the program's line, and as a series of its own in the error figure,
// falling as h^2.
describe('the trapezoid rule', () => {
    test('is shown beside Simpson\'s, as the page\'s own', async () => {
        const { page } = await open(base + '?a=0&b=1&n=1');
        await page.locator('#zbieznosc[data-stan="gotowe"]').waitFor({ timeout: 60000 });
        // (f(0) + f(1)) / 2, f(1) the float 1.70935047 (mpmath), against
        // mpmath's integral 1.70652182694.
        const t = Math.fround((1.5 + Math.fround(1.70935047)) / 2);
        assert.equal(await page.locator('#trapez').textContent(),
            'Dla porównania wzór trapezów na tych samych węzłach (liczy go ' +
            'ta strona, nie program, też w pojedynczej precyzji): ' +
            t.toPrecision(6) + '; jego błąd: ' +
            (t - 1.70652182694).toPrecision(3) + '.');
        const trapezoids = page.locator('#rysunek .trapezy');
        assert.ok(await trapezoids.isHidden());
        await page.getByLabel(/Pokaż trapezy/).check();
        assert.ok(await trapezoids.isVisible());
        assert.equal(await marks(page, 'trapezy'), 1);
        assert.equal(await page.locator('#wykres-bledu .blad-trapez').count(), 499);
        const figure = await page.evaluate(drawn);
        const slope = rise(figure.slopeTrapezoid, logAxes(figure));
        assert.ok(Math.abs(slope + 2) < 1e-9, `slope ${slope}`);
        await page.close();
    });
});

describe('in English', () => {
    test('the page speaks English, the program\'s lines stay as printed',
        async () => {
            const { page, record } = await open(base + '?a=0&b=1&n=10&lang=en');
            assert.equal(await shownLine(page), 'Simpson tako rzecze: 1.70652');
            assert.equal(await page.locator('#po-polsku').getAttribute('href'),
                         '?a=0&b=1&n=10');
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
            assert.equal(await page.locator('#znaczenie').textContent(),
                         'Meaning: Thus spoke Simpson: 1.70652.');
            assert.equal(await page.locator('#dokladnie').textContent(),
                'Exact value: 1.70652182694; error of the result: -1.83e-06.');
            assert.equal(await page.locator('#rysunek title').textContent(),
                         'Simpson\'s rule: 10 steps from 0 to 1');
            await page.getByLabel('Start of the interval').fill('0,5');
            await page.getByRole('textbox', { name: 'Number of steps' }).press('Enter');
            await page.locator('#znaczenie', { hasText: 'comma' }).waitFor();
            assert.equal(await shownLine(page), 'Blad: poczatek przedzialu ' +
                'zapisany z przecinkiem (uzyj kropki, np. 0.5)');
            assert.equal(await page.locator('#znaczenie').textContent(),
                'Meaning: Error: the start of the interval is written with a ' +
                'comma (use a point, e.g. 0.5).');
            // The address keeps the language, the switch the computation.
            assert.equal(new URL(page.url()).search, '?a=0%2C5&b=1&n=10&lang=en');
            assert.equal(await page.locator('#po-polsku').getAttribute('href'),
                         '?a=0%2C5&b=1&n=10');
            await page.locator('#po-polsku').click();
            await page.getByLabel('Początek przedziału').waitFor();
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'pl');
            assert.deepEqual(record.errors, []);
            await page.close();
        });
});

// A refusal marks its field for assistive technology, tied to the
// message; a result clears it.
describe('a refused field', () => {
    test('is marked aria-invalid with its message', async () => {
        const { page } = await open(base);
        await shownLine(page);
        const start = page.getByLabel('Początek przedziału');
        const end = page.getByLabel('Koniec przedziału');
        await ask(page, '0', '', '10');
        await page.locator('#wiersz', { hasText: 'jest puste' }).waitFor();
        assert.equal(await end.getAttribute('aria-invalid'), 'true');
        assert.equal(await end.getAttribute('aria-describedby'), 'wiersz');
        assert.equal(await start.getAttribute('aria-invalid'), null);
        await ask(page, 'abc', '1', '10');
        await page.locator('#wiersz', { hasText: 'nie jest liczba' }).waitFor();
        assert.equal(await start.getAttribute('aria-invalid'), 'true');
        assert.equal(await end.getAttribute('aria-invalid'), null);
        await answerFor(page, '0', '1', '10');
        assert.equal(await start.getAttribute('aria-invalid'), null);
        await page.close();
    });
});

describe('the page opened from disk', () => {
    test('runs the program and draws', async () => {
        const address = pathToFileURL(join(folder, 'index.html')).href;
        const { page, record } = await open(address + '?a=0&b=3&n=4');
        assert.equal(await shownLine(page), 'Simpson tako rzecze: 4.37642');
        await page.locator('#zbieznosc[data-stan="gotowe"]').waitFor();
        assert.equal(await marks(page, 'parabole'), 4);
        // For a person to look at.
        await page.screenshot({ path: join(dirname(folder), 'page.png'),
                                fullPage: true });
        // Opened from disk, the page still writes its address.
        assert.equal(await answerFor(page, '0', '3', '5'),
                     'Simpson tako rzecze: 4.37629');
        assert.deepEqual(record.errors, []);
        assert.deepEqual(record.requests.filter((url) => !url.startsWith('file:')), []);
        await page.close();
    });
});

// On every screen: a phone, a projector, a wide screen, 200 % zoom (a
// 1280-pixel screen is 640 CSS pixels wide), dark, on paper, and without
// JavaScript.  Screenshots of the first three go into the build folder,
// for a person to look at; docs/page.png is the projector's.
describe('on every screen', () => {
    // The figures' text in CSS pixels, the smallest.
    function smallestText() {
        let least = Infinity;
        for (const svg of document.querySelectorAll('svg')) {
            const scale = svg.getBoundingClientRect().width /
                svg.viewBox.baseVal.width;
            for (const t of svg.querySelectorAll('text')) {
                least = Math.min(least, parseFloat(getComputedStyle(t).fontSize) * scale);
            }
        }
        return least;
    }

    const screens = [
        ['a phone', { width: 360, height: 740 }, '360'],
        ['200 % zoom', { width: 640, height: 400 }, null],
        ['a projector', { width: 1024, height: 768 }, '1024'],
        ['a wide screen', { width: 1920, height: 1080 }, '1920'],
    ];
    for (const [what, viewport, shot] of screens) {
        test(`${what}: nothing wider than the screen, text of 11 px at least`,
            async () => {
                const { page } = await open(base + '?a=0&b=3&n=4', viewport);
                await page.locator('#zbieznosc[data-stan="gotowe"]').waitFor();
                const width = await page.evaluate(() =>
                    document.documentElement.scrollWidth);
                assert.ok(width <= viewport.width, `the page is ${width} px wide`);
                const least = await page.evaluate(smallestText);
                assert.ok(least >= 11, `figure text of ${least} px`);
                const box = (selector) => page.locator(selector).boundingBox();
                if (viewport.width === 1024) {
                    // The form, the answer and the rule's picture on one
                    // screen.
                    for (const selector of ['#pytania', '#wiersz', '#rysunek']) {
                        const b = await box(selector);
                        assert.ok(b.y + b.height <= viewport.height,
                                  `${selector} ends at ${b.y + b.height}`);
                    }
                }
                if (viewport.width === 1920) {
                    // Both figures side by side.
                    const rule = await box('#rysunek');
                    const errors = await box('#wykres-bledu');
                    assert.equal(rule.y, errors.y);
                    assert.ok(errors.x >= rule.x + rule.width);
                }
                if (shot !== null) {
                    await page.screenshot({
                        path: join(dirname(folder), `page-${shot}.png`),
                        fullPage: true });
                }
                await page.close();
            });
    }

    // A result's number is never broken, a float's whole value may be.
    const phone = ['?a=-5e-21&b=0&n=1', '?a=-3e38&b=3e38&n=10',
                   '?a=1e-45&b=1.00000005960464477539062500000000001&n=10'];
    for (const address of phone) {
        test(`a phone: ${address} fits and keeps its number whole`, async () => {
            const { page } = await open(base + address, { width: 360, height: 740 });
            await page.locator('#zbieznosc[data-stan="gotowe"]').waitFor();
            const width = await page.evaluate(() =>
                document.documentElement.scrollWidth);
            assert.ok(width <= 360, `the page is ${width} px wide`);
            const rects = await page.locator('#wiersz .liczba').evaluate((n) =>
                n.getClientRects().length);
            assert.equal(rects, 1);
            await page.close();
        });
    }

    test('dark: the page and its figures are dark', async () => {
        const { page } = await open(base + '?a=0&b=3&n=4');
        await page.emulateMedia({ colorScheme: 'dark' });
        await shownLine(page);
        const colours = await page.evaluate(() => [document.body,
            document.getElementById('rysunek')].map((e) =>
            getComputedStyle(e).backgroundColor));
        for (const colour of colours) {
            const [r, g, b] = colour.match(/\d+/g).map(Number);
            assert.ok(r + g + b < 150, colour);
        }
        await page.close();
    });

    // From a phone, whose figures are taller for their width, as from a
    // desk.
    for (const width of [360, 1280]) {
        test(`on paper from ${width} px: the answers as text, no controls, ` +
             'both figures on one page', async () => {
            const { page } = await open(base + '?a=0&b=3&n=4', { width, height: 800 });
            await page.locator('#zbieznosc[data-stan="gotowe"]').waitFor();
            await page.emulateMedia({ media: 'print' });
            assert.ok(await page.locator('#pytania').isHidden());
            assert.ok(await page.locator('#kopiuj').isHidden());
            assert.equal(await page.locator('#do-druku').textContent(),
                         'Odpowiedzi: a = 0, b = 3, n = 4.');
            assert.ok(await page.locator('#do-druku').isVisible());
            // Printed as Chromium prints it: one A4 page.
            const pdf = (await page.pdf({ format: 'A4' })).toString('latin1');
            assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g).length, 1);
            await page.close();
        });
    }

    test('without JavaScript: a line says why nothing is computed', async () => {
        const context = await browser.newContext({ javaScriptEnabled: false });
        const page = await context.newPage();
        await page.goto(base);
        assert.ok(await page.getByText(/bez JavaScriptu nie może/).isVisible());
        await context.close();
    });
});
