// Runs the page's module, the program itself built for WASI preview 1 with
// the page's exports (web/module.cpp), in the page: one compiled module,
// and a fresh instance for each job, which the module, a reactor, serves
// with as many calls of its exports as the job needs.  simpson_uruchom
// runs the program's main with the three answers on its standard input as
// from a pipe, and this collects its standard output, standard error and
// exit status;
// the other exports give what the page draws (web/module.cpp), each table
// by where it lies and each number by an export of its own.
//
// The program imports ten functions of WASI preview 1 and needs no clock
// and no file; they are served here rather than by a WASI package, so that
// standard input and output are pipes as a script gives them (neither a
// terminal nor a seekable file), and so that the page loads no code but its
// own.  A classic script, not a module: a page opened from disk may load
// classic scripts only; the build puts it with the module in
// simpson-wasm.js, and in the page's worker (worker.js).

const ok = 0;
const badf = 8;
const spipe = 70;

// Thrown by proc_exit to leave the program, as exit() leaves a process.
function Exit(status) {
    this.status = status;
}

// The standard streams of one run of the program: its input as bytes,
// how much of it the program has taken, and what it wrote to standard
// output (1) and standard error (2); memory is the instance's, once
// there is one.
function streams(input) {
    return { memory: null, stdin: new TextEncoder().encode(input), taken: 0,
             written: { 1: [], 2: [] } };
}
function view(io) {
    return new DataView(io.memory.buffer);
}
function memoryBytes(io, pointer, length) {
    return new Uint8Array(io.memory.buffer, pointer, length);
}
// The buffers of an iovec array: {pointer, length} each.
function buffers(io, iovs, count) {
    const list = [];
    for (let i = 0; i < count; i++) {
        list.push({
            pointer: view(io).getUint32(iovs + 8 * i, true),
            length: view(io).getUint32(iovs + 8 * i + 4, true),
        });
    }
    return list;
}
// What the program wrote to fd, as text.
function text(io, fd) {
    const decoder = new TextDecoder();
    return io.written[fd].map((piece) => decoder.decode(piece)).join('');
}

// Standard input, read into the buffers given.
function fdRead(io, fd, iovs, count, read) {
    if (fd !== 0) {
        return badf;
    }
    let total = 0;
    for (const b of buffers(io, iovs, count)) {
        const piece = io.stdin.subarray(io.taken, io.taken + b.length);
        memoryBytes(io, b.pointer, piece.length).set(piece);
        io.taken += piece.length;
        total += piece.length;
    }
    view(io).setUint32(read, total, true);
    return ok;
}
// Standard output and error, each kept from the buffers given.
function fdWrite(io, fd, iovs, count, wrote) {
    if (fd !== 1 && fd !== 2) {
        return badf;
    }
    let total = 0;
    for (const b of buffers(io, iovs, count)) {
        io.written[fd].push(memoryBytes(io, b.pointer, b.length).slice());
        total += b.length;
    }
    view(io).setUint32(wrote, total, true);
    return ok;
}
// A pipe: of unknown type, neither a character device (which the C
// library would take for a terminal) nor seekable, with the rights to
// read and write.
function fdStat(io, fd, stat) {
    if (fd > 2) {
        return badf;
    }
    memoryBytes(io, stat, 24).fill(0);
    const rights = fd === 0 ? 2n : 64n; // fd_read, fd_write
    view(io).setBigUint64(stat + 8, rights, true);
    return ok;
}

// The ten functions of WASI preview 1 that the program imports, for the
// streams io: one argument, its name, and no environment.
function wasiFor(io) {
    const name = new TextEncoder().encode('simpson\0');
    return {
        args_sizes_get(count, size) {
            view(io).setUint32(count, 1, true);
            view(io).setUint32(size, name.length, true);
            return ok;
        },
        args_get(argv, buffer) {
            view(io).setUint32(argv, buffer, true);
            memoryBytes(io, buffer, name.length).set(name);
            return ok;
        },
        environ_sizes_get(count, size) {
            view(io).setUint32(count, 0, true);
            view(io).setUint32(size, 0, true);
            return ok;
        },
        environ_get: () => ok,
        fd_fdstat_get: (fd, stat) => fdStat(io, fd, stat),
        fd_seek: (fd) => fd > 2 ? badf : spipe,
        fd_close: (fd) => fd > 2 ? badf : ok,
        fd_read: (fd, iovs, count, read) => fdRead(io, fd, iovs, count, read),
        fd_write: (fd, iovs, count, wrote) => fdWrite(io, fd, iovs, count, wrote),
        proc_exit(status) {
            throw new Exit(status);
        },
    };
}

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
// a task of its own: a browser may refuse to compile or instantiate a
// large module on the page's thread at once, with a RangeError
// (Chromium, one of more than 8 MB; the program's is less than
// 300 KB).  At once, the first answer is there before the page is first
// laid out, where a task would wait for that.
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

// The rule's points for n steps from pp to kp as the quadrature takes
// them, nodes and midpoints, x[0], m1, x[1], ..., with f at each, and
// the step: {step, x, fx}, x and fx Float32Arrays of 2n + 1 points, of
// pp alone for n = 0, of none for fewer.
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

// For the ends pp and kp and each number of steps n from first to
// last: the program's result (results[n]), the page's trapezoid rule
// in float on the same 2n + 1 points (trapezoid) and on the nodes alone
// (trapezoidNodes), and both rules in double on the exact nodes
// (simpsonExact, trapezoidExact) with a bound of their rounding (bound):
// arrays indexed by n, filled from first to last.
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
