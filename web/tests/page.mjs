// What the page's tests in Chromium share: the page served on 127.0.0.1 by
// the test itself (it is also opened from disk), Chromium started as
// browser.mjs starts it, and the steps a user takes.  The tests find what
// they drive by id or by role, never by its words, which change with the
// language.
//
// usage: node web/tests/page-NAME.test.mjs WEB_FOLDER
//
// A test file ends with status 77, which ctest reports as skipped, where
// Chromium or playwright-core (npm ci --prefix web) is missing: a machine
// without them has not passed these tests.  With SIMPSON_PAGE_TESTS=required
// it fails there instead.

import { createServer } from 'node:http';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { basename, dirname, extname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { emptyHome, launch, requireBrowser } from './browser.mjs';

export const folder = resolve(process.argv[2] ?? '');
if (!existsSync(join(folder, 'index.html'))) {
    console.error(`usage: node ${basename(process.argv[1])} WEB_FOLDER ` +
                  `(no index.html in ${folder})`);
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

// Starts the server and Chromium before the file's tests, for the test
// file named name, and after them ends both, requiring that Chromium
// reached nothing beyond the loopback and wrote nothing into the user's
// HOME.  Returns an object whose base (the page's address) and browser are
// set before the first test.
export function session(name) {
    const shared = { base: null, browser: null, disk: null };
    let server;
    let close;
    const homeStaysEmpty = emptyHome();
    before(async () => {
        server = await serve();
        shared.base = `http://127.0.0.1:${server.address().port}/`;
        shared.disk = 'file://' + join(folder, 'index.html');
        ({ browser: shared.browser, close } = await launch(
            chromium, playwright, join(dirname(folder), `browser-${name}`)));
    });
    after(async () => {
        server?.close();
        try {
            await close?.();
        } finally {
            homeStaysEmpty();
        }
    });
    return shared;
}

// A page with everything it logs as an error and asks for recorded: a new
// one of that size, or the one given in place of the size.
export async function open(shared, address, viewport = { width: 1280, height: 1000 }) {
    const page = 'goto' in viewport ? viewport : await shared.browser.newPage({ viewport });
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

// A page at address, in a context of its own that may write and read
// the clipboard, as the page's button for its link needs: {context,
// page}, the context for the test to close.
export async function withClipboard(shared, address) {
    const context = await shared.browser.newContext();
    await context.grantPermissions(['clipboard-read', 'clipboard-write'],
                                   { origin: shared.base });
    const page = await context.newPage();
    await page.goto(address);
    return { context, page };
}

// Types the three answers as a user does and presses Enter.
export async function ask(page, a, b, n) {
    await page.locator('#a').fill(a);
    await page.locator('#b').fill(b);
    await page.locator('#n').fill(n);
    await page.locator('#n').press('Enter');
}

// The address's query of three answers, as the page writes it.
export function query(a, b, n) {
    return '?' + new URLSearchParams({ a, b, n }).toString();
}

// Waits until the program's line stands for the query (the page writes it
// as it shows a line), and for a result until the rule's picture does too,
// and returns the line.
export async function lineFor(page, wanted) {
    await page.waitForFunction((q) =>
        document.getElementById('wiersz').dataset.zapytanie === q, wanted);
    const line = await page.locator('#wiersz').textContent();
    if (line.startsWith('Simpson tako rzecze: ')) {
        await page.waitForFunction((q) =>
            document.getElementById('rysunek').dataset.zapytanie === q, wanted);
    }
    return line;
}

export async function answerFor(page, a, b, n) {
    await ask(page, a, b, n);
    return lineFor(page, query(a, b, n));
}

// Waits for the error figure of the query, and for the lines that come
// with it, the error's parts among them, which the answer then names.
export async function settled(page, wanted) {
    await page.locator(`#zbieznosc[data-stan="gotowe"][data-zapytanie="${wanted}"]`)
        .waitFor({ timeout: 60000 });
    await page.waitForFunction((q) =>
        document.getElementById('odpowiedz').dataset.zapytanie === q, wanted);
}

// How many marks of a kind the rule's picture draws: each is a piece of
// one path, starting with M.
export function marks(page, name) {
    return page.locator('#rysunek').evaluate((svg, name) => {
        const path = svg.querySelector(`.${name}`);
        return path === null ? 0 : (path.getAttribute('d').match(/M/g) ?? []).length;
    }, name);
}

// The limit of steps, as the module tells the page.
export function limitOf(page) {
    return page.evaluate(async () =>
        (await simpsonProgram.describe(await simpsonModule)).mostSteps);
}

// The program's printed number for answers, run in the page.
export function printedIn(page, a, b, counts) {
    return page.evaluate(async ([a, b, counts]) => {
        const module = await simpsonModule;
        const out = [];
        for (const n of counts) {
            const run = await simpsonProgram.run(module, `${a}\n${b}\n${n}\n`);
            out.push(run.stdout.split('Simpson tako rzecze: ')[1]);
        }
        return out;
    }, [a, b, counts]);
}

// Records what a screen reader would say from the page's live regions
// (aria-live other than off, the roles status, alert and log, an output
// that does not turn its own off): each time a region's text changes to
// something, the whole region, as aria-atomic has it, with the language
// of each piece.  heard(page) gives the record and starts a new one.
export function listen(page) {
    return page.evaluate(() => {
        const regions = '[aria-live]:not([aria-live="off"]), [role="status"], ' +
            '[role="alert"], [role="log"], output:not([aria-live="off"])';
        // Listened to once a page: a second observer would hear all twice.
        const listening = window.simpsonHeard !== undefined;
        window.simpsonHeard = [];
        if (listening) {
            return;
        }
        new MutationObserver((changes) => {
            const changed = new Set();
            for (const change of changes) {
                const node = change.target.nodeType === Node.ELEMENT_NODE
                    ? change.target : change.target.parentElement;
                const region = node?.closest(regions);
                if (region) {
                    changed.add(region);
                }
            }
            for (const region of changed) {
                if (region.textContent.trim() !== '') {
                    const pieces = [...region.childNodes].map((piece) => [
                        piece.textContent,
                        (piece.nodeType === Node.ELEMENT_NODE ? piece : region)
                            .closest('[lang]').lang]);
                    window.simpsonHeard.push({ id: region.id, text: region.textContent,
                                               pieces });
                }
            }
        }).observe(document.body, { subtree: true, childList: true, characterData: true });
    });
}
export function heard(page) {
    return page.evaluate(() => window.simpsonHeard.splice(0));
}

// Waits until the page has told a screen reader of the computation of the
// query, and gives what the live regions said since listen or the last
// heard.
export async function saidFor(page, wanted) {
    await page.waitForFunction((q) =>
        document.getElementById('ogloszenie').dataset.zapytanie === q, wanted);
    return heard(page);
}
