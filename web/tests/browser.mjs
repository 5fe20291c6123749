// Chromium for the page's tests and for bench/page, started so that it
// asks nothing of the network and writes nothing outside a folder of its
// own, which close() removes.
//
// Chromium's own services (updates, sign-in, the network time) make
// requests even with the switches that turn them off; so no host name is
// looked up at all, and those requests fail at once, without a packet.
// Its files (the profile, the crash reporter's settings, dconf's cache)
// go into the folder, since Chromium is given a HOME and a temporary
// folder there (or, below a deep folder, one of the system's for the
// time it runs: see launch).  Its log of the network (--log-net-log) is
// read at the end: a byte sent to or received from an address outside the
// loopback, or a TCP connection begun to one, fails the run.

import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync,
         statSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { delimiter, join } from 'node:path';

// The exit status that ctest reports as a skip.
export const skipped = 77;

// Chromium: SIMPSON_CHROMIUM, else chromium on PATH; null if neither.
export function findChromium() {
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

// playwright-core at the version that web/package-lock.json pins, or null.
export function findPlaywright() {
    try {
        const require = createRequire(new URL('../package.json', import.meta.url));
        return require('playwright-core');
    } catch {
        return null;
    }
}

// Ends the process where Chromium or its driver is missing: status 77, a
// skip, or 1 where the tests must run (SIMPSON_PAGE_TESTS=required, as in
// CI), with the reason and what to install on its first line.
export function requireBrowser() {
    const chromium = findChromium();
    const playwright = findPlaywright();
    if (chromium !== null && playwright !== null) {
        return { chromium, playwright };
    }
    const reason = chromium === null
        ? 'no chromium (apt-get install chromium, or SIMPSON_CHROMIUM)'
        : 'no playwright-core (npm ci --prefix web)';
    const required = process.env.SIMPSON_PAGE_TESTS === 'required';
    console.log((required ? 'failed: ' : 'skipped: ') + reason);
    process.exit(required ? 1 : skipped);
}

const switches = [
    '--disable-gpu',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--disable-breakpad',
    '--disable-crash-reporter',
    '--disable-field-trial-config',
    '--disable-domain-reliability',
    '--no-pings',
    '--no-first-run',
];

function isLoopback(address) {
    return /^(127\.|\[::1\]|localhost\b)/.test(address);
}

// What the network log holds that reached beyond the loopback: a list of
// "EVENT address" lines, empty where nothing did.
export function beyondLoopback(logFile) {
    const log = JSON.parse(readFileSync(logFile, 'utf8'));
    const name = Object.fromEntries(Object.entries(log.constants.logEventTypes)
        .map(([key, value]) => [value, key]));
    const connected = new Map();
    const found = new Set();
    for (const event of log.events) {
        const type = name[event.type];
        const address = event.params?.address;
        if (typeof address !== 'string') {
            // The end of an event, or one of no socket.
        } else if (/^(UDP|SOCKET|TCP)_CONNECT(_ATTEMPT)?$/.test(type)) {
            connected.set(event.source.id, address);
            if (type === 'TCP_CONNECT_ATTEMPT' && !isLoopback(address)) {
                found.add(`${type} ${address}`);
            }
        }
        if (/^(UDP|SOCKET)_BYTES_(SENT|RECEIVED)$/.test(type)) {
            const to = address ?? connected.get(event.source.id) ?? '?';
            if (!isLoopback(to)) {
                found.add(`${type} ${to}`);
            }
        }
    }
    return [...found];
}

// Starts Chromium with everything it writes in folder, which is made
// anew.  close() ends it, fails if it reached beyond the loopback, and
// removes the folder.
export async function launch(chromium, playwright, folder) {
    rmSync(folder, { recursive: true, force: true });
    const home = join(folder, 'home');
    const tmp = join(folder, 'tmp');
    mkdirSync(home, { recursive: true });
    mkdirSync(tmp, { recursive: true });
    // Playwright makes the profile in the temporary folder of this process.
    process.env.TMPDIR = tmp;
    // Chromium makes its one socket in a folder of its own in TMPDIR,
    // tmp/org.chromium.Chromium.XXXXXX/SingletonSocket, and stops where
    // that path is longer than a socket's address takes (107 bytes): below
    // a build folder deep in the file system its temporary folder is one
    // of the system's, removed with the rest.
    const socketTmp = Buffer.byteLength(tmp) + 45 <= 107 ? tmp
        : mkdtempSync(join(tmpdir().length <= 40 ? tmpdir() : '/tmp', 'simpson-'));
    const netLog = join(folder, 'net-log.json');
    const browser = await playwright.chromium.launch({
        executablePath: chromium,
        args: [...switches, `--log-net-log=${netLog}`],
        env: { ...process.env, HOME: home, XDG_CONFIG_HOME: join(home, '.config'),
               XDG_CACHE_HOME: join(home, '.cache'), TMPDIR: socketTmp },
    });
    async function close() {
        await browser.close();
        const reached = beyondLoopback(netLog);
        if (reached.length > 0) {
            throw new Error('Chromium reached beyond the loopback:\n' +
                            reached.join('\n'));
        }
        rmSync(folder, { recursive: true, force: true });
        rmSync(socketTmp, { recursive: true, force: true });
    }
    return { browser, close };
}

// The user's HOME of a test run, where ctest names it
// (SIMPSON_TEST_HOME, also given as HOME): made empty before the run, and
// required empty after it.
export function emptyHome() {
    const home = process.env.SIMPSON_TEST_HOME;
    if (!home) {
        return () => {};
    }
    rmSync(home, { recursive: true, force: true });
    mkdirSync(home, { recursive: true });
    return () => {
        const left = readdirSync(home);
        if (left.length > 0) {
            throw new Error(`written into HOME (${home}): ${left.join(', ')}`);
        }
    };
}
