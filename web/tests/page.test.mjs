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
import { createRequire } from 'node:module';
import { delimiter, dirname, extname, join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';

const skipped = 77;
const folder = resolve(process.argv[2] ?? '');
if (!existsSync(join(folder, 'index.html'))) {
    console.error(`usage: node page.test.mjs WEB_FOLDER (no index.html in ${folder})`);
    process.exit(2);
}

// Chromium: SIMPSON_CHROMIUM, else chromium on PATH.
function findChromium() {
    if (process.env.SIMPSON_CHROMIUM) {
        return process.env.SIMPSON_CHROMIUM;
    }
    for (const dir of (process.env.PATH ?? '').split(delimiter)) {
        const candidate = join(dir, 'chromium');
        if (dir && existsSync(candidate) && statSync(candidate).isFile()) {
            return candidate;
        }
    }
    return null;
}
const chromiumPath = findChromium();
let playwright = null;
try {
    const require = createRequire(new URL('../package.json', import.meta.url));
    playwright = require('playwright-core');
} catch {
    // Reported below.
}
if (chromiumPath === null || playwright === null) {
    const reason = chromiumPath === null
        ? 'no chromium on PATH (apt-get install chromium, or set SIMPSON_CHROMIUM)'
        : 'no playwright-core (npm ci --prefix web)';
    // Where the tests must run, as in CI, their absence is a failure.
    const required = process.env.SIMPSON_PAGE_TESTS === 'required';
    console.log((required ? 'failed: ' : 'skipped: ') + reason);
    process.exit(required ? 1 : skipped);
}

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
let base;

before(async () => {
    server = await serve();
    base = `http://127.0.0.1:${server.address().port}/`;
    browser = await playwright.chromium.launch({
        executablePath: chromiumPath,
        // Nothing of Chromium's own reaches for the network, which a test
        // machine may not have.
        args: ['--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync',
               '--no-first-run'],
    });
});

after(async () => {
    await browser?.close();
    server?.close();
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

    // The picture holds a parabola for each step and a dot for each node
    // that the program forms.
    const pictures = [
        ['0', '1', '1', 1, 2],
        ['0', '3', '4', 4, 5],
        ['3', '0', '4', 4, 5],
        ['-1', '1', '499', 499, 500],
        ['2', '2', '0', 0, 1],
        ['0', '1e30', '7', 7, 8],
        ['0', '1', '-3', 0, 0],
    ];
    for (const [a, b, n, parabolas, nodes] of pictures) {
        test(`${a} ${b} ${n} draws ${parabolas} parabolas and ${nodes} nodes`,
            async () => {
                await answerFor(page, a, b, n);
                const figure = page.getByRole('img', { name: /Reguła Simpsona/ });
                await figure.waitFor();
                assert.equal(await figure.locator('.parabola').count(), parabolas);
                assert.equal(await figure.locator('.wezel').count(), nodes);
                assert.equal(await figure.locator('.pole-pod').count(),
                             parabolas > 0 ? 1 : 0);
                // Every coordinate is a number: nothing drawn at NaN.
                const markup = await figure.evaluate((svg) => svg.outerHTML);
                assert.doesNotMatch(markup, /NaN|Infinity/);
            });
    }

    test('the result beside the exact integral', async () => {
        await answerFor(page, '0', '1', '10');
        assert.equal(await page.locator('#dokladnie').textContent(),
                     'Wartość dokładna: 1.70652182694; błąd wyniku: -1.83e-6.');
    });

    test('the error figure runs the program for 1 to 499 steps', async () => {
        await answerFor(page, '0', '10', '20');
        const figure = page.locator(
            '#zbieznosc[data-stan="gotowe"][data-zapytanie="?a=0&b=10&n=20"]');
        await figure.waitFor({ timeout: 60000 });
        const dots = await figure.locator('.blad').count();
        assert.ok(dots > 400 && dots <= 499, `${dots} errors drawn`);
        assert.equal(await figure.locator('.biezacy').count(), 1);
        assert.equal(await figure.locator('.nachylenie').count(), 1);
    });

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

describe('a link', () => {
    test('with the answers runs them at once', async () => {
        const { page, record } = await open(base + '?a=-1&b=1&n=100');
        assert.equal(await shownLine(page), 'Simpson tako rzecze: 2.49365');
        assert.equal(await page.getByLabel('Początek przedziału').inputValue(), '-1');
        assert.deepEqual(record.errors, []);
        await page.close();
    });
});

describe('the page opened from disk', () => {
    test('runs the program and draws', async () => {
        const address = pathToFileURL(join(folder, 'index.html')).href;
        const { page, record } = await open(address + '?a=0&b=3&n=4');
        assert.equal(await shownLine(page), 'Simpson tako rzecze: 4.37642');
        await page.locator('#zbieznosc[data-stan="gotowe"]').waitFor();
        assert.equal(await page.locator('.parabola').count(), 4);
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

describe('at a phone\'s width', () => {
    test('nothing is wider than the screen', async () => {
        const { page } = await open(base + '?a=0&b=3&n=4',
                                    { width: 360, height: 740 });
        await shownLine(page);
        const width = await page.evaluate(() =>
            document.documentElement.scrollWidth);
        assert.ok(width <= 360, `the page is ${width} px wide`);
        await page.close();
    });
});
