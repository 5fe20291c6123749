// What may take long runs off the page's own thread, so that no task of
// the page's takes long however hard the answers.  That is:
// - the program's run and reading of long answers (a decimal of a
//   million digits takes it a tenth of a second);
// - the exact numbers beside a result (an integral near 0 over typed
//   ends may take thousands of bits).
// The program has a worker of its own, which serves its calls in turn.
// Each kind of job of the exact numbers has one too.  A job that a new
// one of its kind supersedes is dropped with its worker.  Where no
// worker can be made, all of it runs on the page's thread.

import * as jobs from './jobs.js';
// worker.js, bundled into one script by the build: its text.
import workerSource from 'simpson-worker-source';

// Every worker runs that text, at an address kept for the page's life.
// An address of the page's own text, not a file's, so that a page opened
// from disk has its workers too.
let address = null;
function workerAddress() {
    address ??= URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
    return address;
}

// A new worker, or null where none can be made.
function newWorker() {
    if (typeof Worker === 'undefined') {
        return null;
    }
    try {
        return new Worker(workerAddress());
    } catch (e) {
        return null;
    }
}

// One kind of job, with its worker and the job in flight.
const kinds = {};
function start(kind) {
    kinds[kind] = { worker: newWorker(), pending: null };
    return kinds[kind];
}

// Resolves to what the job of that kind gives; a later job of the same
// kind, asked before this one is done, ends it: its promise never
// settles, and its worker is made anew.
export function ask(kind, job) {
    let k = kinds[kind] || start(kind);
    if (k.worker === null) {
        return new Promise((resolve) => {
            setTimeout(() => resolve(jobs[kind](job)), 0);
        });
    }
    if (k.pending !== null) {
        k.worker.terminate();
        k = start(kind);
    }
    return new Promise((resolve) => {
        k.pending = resolve;
        k.worker.onmessage = (e) => {
            k.pending = null;
            resolve(e.data);
        };
        // A worker that the page's policy or the browser refuses, or
        // that fails: the job on the page's thread, from then on.
        k.worker.onerror = () => {
            k.worker.terminate();
            k.worker = null;
            k.pending = null;
            resolve(jobs[kind](job));
        };
        k.worker.postMessage({ kind, job });
    });
}

// Makes the workers of the exact numbers that are not there yet, side
// by side, so that the job of one does not wait for the other's start.
export function warm() {
    for (const kind of ['answer', 'parts']) {
        if (!kinds[kind]) {
            start(kind);
        }
    }
}

// The error figure's job, quick for any ends, on the page's thread.
export function errors(job) {
    return jobs.errors(job);
}

// The program's calls: an object with the functions of program.js but
// compile, each without the module.  A run or a reading of long answers
// may take long, so it goes to a worker of its own.  That worker is made
// at the first of them, takes the module compiled on the page's thread,
// and serves them in turn.  The other calls run on the page's thread,
// where they need no worker's round trip.
export function program(module) {
    // program.js, as simpson-wasm.js sets it beside the module that it
    // compiled: the page's bundle need not hold it a second time.
    const runner = globalThis.simpsonProgram;
    let worker = null;
    const here = (name) => (...args) => runner[name](module, ...args);
    const byLength = (name) => (input) => {
        if (input.length < 10000) {
            return here(name)(input);
        }
        worker ??= programWorker(module, here);
        return worker[name](input);
    };
    return { describe: here('describe'), points: here('points'),
             integrand: here('integrand'), run: byLength('run'),
             read: byLength('read'), sweep: here('sweep') };
}

// The program's run and read in a worker, each call answered by its id;
// here(name) gives the call on the page's thread, where no worker can be
// made or the worker fails.
function programWorker(module, here) {
    const names = ['run', 'read'];
    const out = {};
    const worker = newWorker();
    if (worker === null) {
        for (const name of names) {
            out[name] = here(name);
        }
        return out;
    }
    worker.postMessage({ module });
    const waiting = new Map();
    let next = 0;
    worker.onmessage = (e) => {
        const settle = waiting.get(e.data.id);
        waiting.delete(e.data.id);
        if (e.data.error !== undefined) {
            settle.reject(new Error(e.data.error));
        } else {
            settle.resolve(e.data.result);
        }
    };
    // A worker that fails: its calls on the page's thread, from then on.
    worker.onerror = () => {
        worker.terminate();
        for (const name of names) {
            out[name] = here(name);
        }
        for (const settle of waiting.values()) {
            settle.retry();
        }
        waiting.clear();
    };
    for (const name of names) {
        out[name] = (...args) => new Promise((resolve, reject) => {
            const id = next++;
            const retry = () => here(name)(...args).then(resolve, reject);
            waiting.set(id, { resolve, reject, retry });
            worker.postMessage({ id, name, args });
        });
    }
    return out;
}
