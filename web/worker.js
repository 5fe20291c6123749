// What may take long runs off the page's own thread, so that no task of
// the page's takes long however hard the answers: the program's run and
// reading of long answers (a decimal of a million digits takes it a tenth
// of a second), and the exact numbers beside a result (an integral near 0
// over typed ends may take thousands of bits).  The program has a worker
// of its own for those, which serves its calls in turn; each kind of job
// of the exact numbers has one, and a job that a new one of its kind
// supersedes is dropped with its worker.  All run one source, made from
// program.js, integral.js, parts.js and the jobs below (each refers to
// nothing outside itself).  Where no worker can be made, all of it runs on
// the page's thread.

import simpsonIntegral, { makeSimpsonIntegral } from './integral.js';
import simpsonParts, { makeSimpsonParts } from './parts.js';
import simpsonProgram, { makeSimpsonProgram } from './program.js';

// The jobs, each taking plain data and giving plain data back.
export function makeSimpsonJobs(I, P) {
    var twelve = function (compute) {
        return I.decide(compute, 12, 6);
    };
    var three = function (compute, from) {
        return I.decide(compute, 3, 1, from);
    };

    // r - the integral from a to b, r an exact rational, its precision
    // tried from the bits from.
    function errorOf(r, a, b, from) {
        return three(function (p) {
            var i = I.integral(a, b, p);
            var v = I.fixedBound(r, p);
            return { value: v.value - i.value, bound: i.bound + v.bound };
        }, from);
    }

    // The exact integral over the ends the program read, pp and kp; the
    // error of the number it printed (its text), where that is a number;
    // and, where an end as typed (typed[k]) is no float, the integral over
    // the ends as typed, what rounding them to float changes, and the
    // error against that.
    function answer(job) {
        var a = I.fromNumber(job.pp);
        var b = I.fromNumber(job.kp);
        var printed = I.fromDecimal(job.printed);
        var out = {
            exact: twelve(function (p) {
                return I.integral(a, b, p);
            }),
            error: printed === null ? null : errorOf(printed, a, b),
            moved: [],
        };
        var ta = I.fromDecimal(job.typed[0]);
        var tb = I.fromDecimal(job.typed[1]);
        [[ta, a], [tb, b]].forEach(function (end, k) {
            if (end[0] !== null && !I.same(end[0], end[1])) {
                out.moved.push(k);
            }
        });
        if (out.moved.length > 0 && ta !== null && tb !== null) {
            out.typedIntegral = twelve(function (p) {
                return I.integral(ta, tb, p);
            });
            out.rounding = three(function (p) {
                var i = I.integral(a, b, p);
                var t = I.integral(ta, tb, p);
                return { value: i.value - t.value, bound: i.bound + t.bound };
            });
            out.typedError = printed === null ? null : errorOf(printed, ta, tb);
        }
        return out;
    }

    // The error in its parts (parts.js), h, and the errors of the page's
    // trapezoid rule on the same points (t2n) and on the nodes (tn).
    function parts(job) {
        var out = P.parts(job.pp, job.kp, job.n, job.points, job.step,
                          job.result, job.printed);
        out.h = P.halfStep(job.pp, job.kp, job.n);
        var a = I.fromNumber(job.pp);
        var b = I.fromNumber(job.kp);
        out.t2n = errorOf(I.fromNumber(job.t2n), a, b);
        out.tn = errorOf(I.fromNumber(job.tn), a, b);
        return out;
    }

    // For the error figure: the integral over pp and kp to 12 digits, and
    // for each number of steps n in job.steps, the errors of the program's
    // result, of the page's trapezoid rule and of both rules on the exact
    // nodes, each as decide gives it, {text, value}, with three
    // significant digits, each sure (value 0 for an error of exactly 0),
    // or null.  The program's result and the trapezoid rule are floats, so
    // their errors are decided exactly, with as many bits as it takes,
    // from 96 below the integral's size on; null where the result is not
    // finite.  The rules on the exact nodes are doubles, each within its
    // bound of the exact rule's value: an error that no digit of is sure
    // within that bound, or that stands within 64 times the bound above
    // 0, is lost in double rounding (null too); elsewhere the bound puts
    // its place on the figure within 2 percent.  The figure draws these
    // alone and its table writes them, so that what is drawn is what the
    // table holds.
    function errors(job) {
        var a = I.fromNumber(job.pp);
        var b = I.fromNumber(job.kp);
        // The integral at each precision, once for all of the points.
        var at = new Map();
        var integral = function (p) {
            if (!at.has(p)) {
                at.set(p, I.integral(a, b, p));
            }
            return at.get(p);
        };
        var exact = twelve(integral);
        var from = exact === null || exact.value === 0 ? 96
            : 96 + Math.max(0, -Math.floor(Math.log2(Math.abs(exact.value))));
        var float = function (x) {
            if (!isFinite(x)) {
                return null;
            }
            var r = I.fromNumber(x);
            return three(function (p) {
                var v = I.fixedBound(r, p);
                var i = integral(p);
                return { value: v.value - i.value, bound: i.bound + v.bound };
            }, from);
        };
        var rule = function (x, bound) {
            // Of no width, the rules are 0 exactly, and so is their bound.
            if (!isFinite(x) || bound === 0) {
                return float(x);
            }
            // Bits enough that the integral's and x's own units are far
            // below the bound.
            var p = Math.max(from, Math.ceil(-Math.log2(bound)) + 16);
            var i = integral(p);
            var v = I.fixedBound(I.fromNumber(x), p);
            var c = { value: v.value - i.value,
                      bound: i.bound + v.bound + I.fixed(I.fromNumber(bound), p) + 1n };
            // Drawn where the double puts it, which its fewer digits may
            // not tell as well.
            var value = I.toNumber(c.value, p);
            var sure = null;
            for (var k = 3; k >= 1 && sure === null && Math.abs(value) > 64 * bound; k--) {
                sure = I.sureDigits(c, p, k);
            }
            return sure !== null ? { text: sure.text, value: value } : null;
        };
        return {
            exact: exact,
            points: job.steps.map(function (n) {
                return {
                    n: n,
                    result: float(job.results[n]),
                    trapezoid: float(job.trapezoid[n]),
                    rule: rule(job.simpsonExact[n], job.bound[n]),
                    ruleTrapezoid: rule(job.trapezoidExact[n], job.bound[n]),
                    // Which sums left the range of their numbers: an
                    // error of theirs is not lost but overflowed.
                    overflowed: { rule: !isFinite(job.simpsonExact[n]),
                                  trapezoid: !isFinite(job.trapezoid[n]) },
                };
            }),
        };
    }

    return { answer: answer, parts: parts, errors: errors };
}

const simpsonWorker = (function () {
    var local = null;
    function jobsHere() {
        local = local || makeSimpsonJobs(simpsonIntegral, simpsonParts);
        return local;
    }

    // Every worker runs the same source, made once from the page's own
    // functions, at an address kept for the page's life (making one takes
    // the page's thread longer than making a worker): it serves the jobs
    // of the exact numbers, and the program's calls once it has the module.
    var address = null;
    function workerAddress() {
        address = address || URL.createObjectURL(new Blob([[
            '"use strict";',
            'var simpsonProgram = (' + makeSimpsonProgram + ')();',
            'var simpsonIntegral = (' + makeSimpsonIntegral + ')();',
            'var simpsonParts = (' + makeSimpsonParts + ')(simpsonIntegral);',
            'var jobs = (' + makeSimpsonJobs + ')(simpsonIntegral, simpsonParts);',
            'var module = null;',
            'onmessage = function (e) {',
            '    if (e.data.module) {',
            '        module = e.data.module;',
            '    } else if (e.data.kind) {',
            '        postMessage(jobs[e.data.kind](e.data.job));',
            '    } else {',
            '        simpsonProgram[e.data.name].apply(null, [module].concat(e.data.args))',
            '            .then(function (result) {',
            '                postMessage({ id: e.data.id, result: result });',
            '            }, function (error) {',
            '                postMessage({ id: e.data.id, error: String(error) });',
            '            });',
            '    }',
            '};',
        ].join('\n')], { type: 'text/javascript' }));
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
    var kinds = {};
    function start(kind) {
        kinds[kind] = { worker: newWorker(), pending: null };
        return kinds[kind];
    }

    // Resolves to what the job of that kind gives; a later job of the same
    // kind, asked before this one is done, ends it: its promise never
    // settles, and its worker is made anew.
    function ask(kind, job) {
        var k = kinds[kind] || start(kind);
        if (k.worker === null) {
            return new Promise(function (resolve) {
                setTimeout(function () {
                    resolve(jobsHere()[kind](job));
                }, 0);
            });
        }
        if (k.pending !== null) {
            k.worker.terminate();
            k = start(kind);
        }
        return new Promise(function (resolve) {
            k.pending = resolve;
            k.worker.onmessage = function (e) {
                k.pending = null;
                resolve(e.data);
            };
            // A worker that the page's policy or the browser refuses, or
            // that fails: the job on the page's thread, from then on.
            k.worker.onerror = function () {
                k.worker.terminate();
                k.worker = null;
                k.pending = null;
                resolve(jobsHere()[kind](job));
            };
            k.worker.postMessage({ kind: kind, job: job });
        });
    }

    // The program's calls, an object with the functions of program.js but
    // compile, each without the module: a run or a reading of long answers,
    // which may take long, in a worker of its own, made at the first of
    // them, which takes the module compiled on the page's thread and serves
    // them in turn; the others on the page's thread, where they need no
    // worker's round trip.
    function program(module) {
        var worker = null;
        var here = function (name) {
            return function () {
                var args = [module].concat(Array.prototype.slice.call(arguments));
                return simpsonProgram[name].apply(null, args);
            };
        };
        var byLength = function (name) {
            return function (input) {
                if (input.length < 10000) {
                    return here(name)(input);
                }
                worker = worker || programWorker(module);
                return worker[name](input);
            };
        };
        return { describe: here('describe'), points: here('points'),
                 integrand: here('integrand'), run: byLength('run'),
                 read: byLength('read'), sweep: here('sweep') };
    }

    function programWorker(module) {
        var here = function (name) {
            return function () {
                var args = [module].concat(Array.prototype.slice.call(arguments));
                return simpsonProgram[name].apply(null, args);
            };
        };
        var names = ['run', 'read'];
        var worker = newWorker();
        if (worker !== null) {
            worker.postMessage({ module: module });
        }
        var out = {};
        if (worker === null) {
            names.forEach(function (name) {
                out[name] = here(name);
            });
            return out;
        }
        var waiting = new Map();
        var next = 0;
        worker.onmessage = function (e) {
            var settle = waiting.get(e.data.id);
            waiting.delete(e.data.id);
            if (e.data.error !== undefined) {
                settle.reject(new Error(e.data.error));
            } else {
                settle.resolve(e.data.result);
            }
        };
        // A worker that fails: its calls on the page's thread, from then on.
        worker.onerror = function () {
            worker.terminate();
            names.forEach(function (name) {
                out[name] = here(name);
            });
            waiting.forEach(function (settle) {
                settle.retry();
            });
            waiting.clear();
        };
        names.forEach(function (name) {
            out[name] = function () {
                var args = Array.prototype.slice.call(arguments);
                return new Promise(function (resolve, reject) {
                    var id = next++;
                    waiting.set(id, { resolve: resolve, reject: reject, retry: function () {
                        here(name).apply(null, args).then(resolve, reject);
                    } });
                    worker.postMessage({ id: id, name: name, args: args });
                });
            };
        });
        return out;
    }

    // Makes the workers of the exact numbers that are not there yet, side
    // by side, so that the job of one does not wait for the other's start.
    function warm() {
        ['answer', 'parts'].forEach(function (kind) {
            if (!kinds[kind]) {
                start(kind);
            }
        });
    }

    // The error figure's job, quick for any ends (makeSimpsonJobs), on
    // the page's thread.
    function errors(job) {
        return jobsHere().errors(job);
    }

    return { ask: ask, errors: errors, program: program, warm: warm };
})();

export default simpsonWorker;
