// Runs the page's module in the page.  The module is the program itself,
// built for WASI preview 1, with the page's exports (web/module.cpp).  It
// is compiled once; each job gets a fresh instance.  The module is a
// reactor, so one instance serves as many calls of its exports as the
// job needs.
//
// simpson_uruchom runs the program's main with the three answers on its
// standard input, as from a pipe.  This file collects its standard
// output, standard error and exit status.  The other exports give what
// the page draws: each table by where it lies, each number by an export
// of its own.
//
// The program imports ten functions of WASI preview 1 (wasi.js).  The
// build bundles this with the module into simpson-wasm.js, a classic
// script, which a page opened from disk may load where it may load no
// module, and into the page's worker (worker.js).

import { Exit, streams, text, wasiFor } from './wasi.js';

// Starts the compiled module once with input (a string) on standard
// input, and calls its export entry with the arguments given, after
// prepare(exports) if given.  Resolves to {status, stdout, stderr,
// crash, returned, exports}: crash is the message of a trap or of any
// other failure of the module, and then status is null; returned is
// what entry returned, and exports the instance's, its memory among
// them.  The instance is made at once (see atOnce), so that a call
// waits for no task of the browser's.
async function start(module, input, entry, args, prepare) {
    const io = streams(input);
    let status = null;
    let crash = null;
    let returned;
    let exports = null;
    try {
        const instance = await instantiate(module, { wasi_snapshot_preview1: wasiFor(io) });
        exports = instance.exports;
        io.memory = exports.memory;
        // A reactor: its constructors run once, before any export.
        exports._initialize();
        if (prepare) {
            prepare(exports);
        }
        returned = exports[entry](...(args || []));
        status = 0;
    } catch (e) {
        if (e instanceof Exit) {
            status = e.status;
        } else {
            crash = String(e && e.message ? e.message : e);
        }
    }
    return { status, stdout: text(io, 1), stderr: text(io, 2), crash, returned, exports };
}

// What the browser does at once, now(), where it can, else later(), in
// a task of its own.  A browser may refuse to compile or instantiate a
// large module on the page's thread at once, with a RangeError (Chromium
// refuses one of more than 8 MB; the program's is less than 300 KB).
// Done at once, the first answer is there before the page is first laid
// out; a task would wait for that.
function atOnce(now, later) {
    try {
        return Promise.resolve(now());
    } catch (e) {
        return e instanceof RangeError ? later() : Promise.reject(e);
    }
}
function instantiate(module, imports) {
    return atOnce(() => new WebAssembly.Instance(module, imports),
                  () => WebAssembly.instantiate(module, imports));
}

// Runs the program once with input on standard input, as a script
// pipes it: its main, by the export simpson_uruchom, as _start runs
// it.  Resolves to {status, stdout, stderr, crash}, as start.
export async function run(module, input) {
    const outcome = await start(module, input, 'simpson_uruchom');
    return { status: outcome.status, stdout: outcome.stdout,
             stderr: outcome.stderr, crash: outcome.crash };
}

// What the program reads of input, by its own reader: the module's
// export simpson_odczyt asks the three questions as the program does.
// Resolves to {pp, kp, lkrokow, answers, refused}: answers[k] is the
// text of answer k as the reader took it, without the white space
// before it, for input on which the program gave a result; refused the
// field, 'a', 'b' or 'n', whose answer the program refuses, or null.
// Null if the module failed.
export async function read(module, input) {
    const outcome = await start(module, input, 'simpson_odczyt');
    if (outcome.crash !== null || outcome.status !== 0) {
        return null;
    }
    const e = outcome.exports;
    const bytes = new TextEncoder().encode(input);
    const decoder = new TextDecoder();
    const answers = [];
    let from = 0;
    for (let k = 0; k < 3; k++) {
        const to = e.simpson_wziete(k);
        answers.push(decoder.decode(bytes.subarray(from, Math.max(from, to)))
            .replace(/^[ \t\n\v\f\r]+/, ''));
        from = Math.max(from, to);
    }
    const refused = e.simpson_odrzucone();
    return {
        pp: e.simpson_odczytany_poczatek(),
        kp: e.simpson_odczytany_koniec(),
        lkrokow: e.simpson_odczytane_kroki(),
        answers,
        refused: refused < 0 ? null : ['a', 'b', 'n'][refused],
    };
}

// Compiles the module from its bytes in base64 (the build's
// simpson-wasm.js), which a page opened from disk can load where it
// could not fetch a .wasm file; at once where the browser allows it
// (see atOnce).  Resolves to the module.
export function compile(base64) {
    let bytes;
    // Uint8Array.fromBase64, where the browser has it, decodes at once.
    if (typeof Uint8Array.fromBase64 === 'function') {
        bytes = Uint8Array.fromBase64(base64);
    } else {
        const binary = atob(base64);
        bytes = new Uint8Array(binary.length);
        for (let i = 0; i < binary.length; i++) {
            bytes[i] = binary.charCodeAt(i);
        }
    }
    return atOnce(() => new WebAssembly.Module(bytes), () => WebAssembly.compile(bytes));
}

// Calls one of the page's exports on a fresh instance and hands its
// exports to take, whose result it resolves to; rejects if the module
// failed.
async function call(module, entry, args, take, prepare) {
    const outcome = await start(module, '', entry, args, prepare);
    if (outcome.crash !== null) {
        throw new Error(entry + ': ' + outcome.crash);
    }
    return take(outcome.exports, outcome.returned);
}

// What the module says of itself: the step limit, how many points one
// call of simpson_f takes, and where its tables lie, which is the same
// in every instance.  Learnt once for each module.
const descriptions = new WeakMap();
export async function describe(module) {
    if (!descriptions.has(module)) {
        descriptions.set(module, call(module, 'simpson_najwiecej_krokow', [],
            (e, mostSteps) => ({
                    mostSteps, perCall: e.simpson_ile_probek(),
                    samples: e.simpson_probki(), x: e.simpson_punkty_x(),
                    fx: e.simpson_punkty_f(), results: e.simpson_wyniki(),
                    trapezoid: e.simpson_trapezy(),
                    trapezoidNodes: e.simpson_trapezy_wezlow(),
                    simpsonExact: e.simpson_simpsony_dokladne(),
                    trapezoidExact: e.simpson_trapezy_dokladne(),
                    bound: e.simpson_granice(),
                })));
    }
    return descriptions.get(module);
}

// The rule's points for n steps from pp to kp, as the quadrature takes
// them: nodes and midpoints, x[0], m1, x[1], ..., with f at each.
// Resolves to {step, x, fx}, x and fx Float32Arrays of 2n + 1 points.
// For n = 0 they hold pp alone, and for fewer steps nothing.
export async function points(module, pp, kp, n) {
    const where = await describe(module);
    return call(module, 'simpson_punkty', [pp, kp, n],
        (e, count) => ({
                step: e.simpson_krok_punktow(),
                x: new Float32Array(e.memory.buffer, where.x, count).slice(),
                fx: new Float32Array(e.memory.buffer, where.fx, count).slice(),
            }));
}

// f as the program computes it, at the floats xs, a call for each as
// many of them as one call takes.  Resolves to a Float32Array.
export async function integrand(module, xs) {
    const where = await describe(module);
    const out = new Float32Array(xs.length);
    for (let from = 0; from < xs.length; from += where.perCall) {
        const piece = xs.slice(from, from + where.perCall);
        const values = await call(module, 'simpson_f', [piece.length],
            (e) => new Float32Array(e.memory.buffer, where.samples,
                                        piece.length).slice(),
            (e) => {
                new Float32Array(e.memory.buffer, where.samples,
                                 piece.length).set(piece);
            });
        out.set(values, from);
    }
    return out;
}

// For the ends pp and kp and each number of steps n from first to last,
// arrays indexed by n, filled from first to last:
// - results: the program's result;
// - trapezoid: the page's trapezoid rule in float on the same 2n + 1
//   points, and trapezoidNodes on the nodes alone;
// - simpsonExact, trapezoidExact: both rules in double on the exact
//   nodes, and bound, a bound of their rounding.
export async function sweep(module, pp, kp, first, last) {
    const where = await describe(module);
    return call(module, 'simpson_przebieg', [pp, kp, first, last],
        (e) => {
            const floats = function (at) {
                return new Float32Array(e.memory.buffer, at,
                                        where.mostSteps + 1).slice();
            };
            const doubles = function (at) {
                return new Float64Array(e.memory.buffer, at,
                                        where.mostSteps + 1).slice();
            };
            return {
                results: floats(where.results),
                trapezoid: floats(where.trapezoid),
                trapezoidNodes: floats(where.trapezoidNodes),
                simpsonExact: doubles(where.simpsonExact),
                trapezoidExact: doubles(where.trapezoidExact),
                bound: doubles(where.bound),
            };
        });
}
