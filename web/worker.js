// The page's exact numbers are worked out off its own thread, so that no
// task of the page's takes long however hard the numbers: a decimal of a
// million digits, an integral near 0 that takes thousands of bits.  Each
// kind of job has a worker of its own, made from integral.js, parts.js and
// the jobs below (each refers to nothing outside itself, so its source is
// the worker's), and a job that a new one of its kind supersedes is
// dropped with its worker.  Where no worker can be made, the jobs run on
// the page's thread.
'use strict';

// The jobs, each taking plain data and giving plain data back.
function makeSimpsonJobs(I, P) {
    var twelve = function (compute) {
        return I.decide(compute, 12, 6);
    };
    var three = function (compute) {
        return I.decide(compute, 3, 1);
    };

    // r - the integral from a to b, r an exact rational.
    function errorOf(r, a, b) {
        return three(function (p) {
            var i = I.integral(a, b, p);
            var v = I.fixed(r, p);
            // fixed() truncates: exact where nothing was cut.
            var cut = I.same(r, { num: v, den: 1n << BigInt(p) }) ? 0n : 1n;
            return { value: v - i.value, bound: i.bound + cut };
        });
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
    // for each number of steps n in job.steps, the size of the errors of the
    // program's result, of the page's trapezoid rule and of both rules on
    // the exact nodes, signed, as doubles (null where the result is not
    // finite);
    // an error of the exact rules within 64 times their bound of double
    // rounding is lost in it (null too), and where it is not, that bound
    // puts its place on the figure within 2 percent.  The integral is taken to 2^-90 of
    // itself, far below the least of those errors.
    function errors(job) {
        var a = I.fromNumber(job.pp);
        var b = I.fromNumber(job.kp);
        var exact = twelve(function (p) {
            return I.integral(a, b, p);
        });
        var p = exact === null || exact.value === 0 ? 96
            : 96 + Math.max(0, -Math.floor(Math.log2(Math.abs(exact.value))));
        var i = I.integral(a, b, p).value;
        var against = function (x) {
            return isFinite(x) ? I.toNumber(I.fixed(I.fromNumber(x), p) - i, p)
                : null;
        };
        var above = function (x, bound) {
            var e = against(x);
            return e !== null && Math.abs(e) > 64 * bound ? e : null;
        };
        return {
            exact: exact,
            points: job.steps.map(function (n) {
                return {
                    n: n,
                    result: against(job.results[n]),
                    trapezoid: against(job.trapezoid[n]),
                    rule: above(job.simpsonExact[n], job.bound[n]),
                    ruleTrapezoid: above(job.trapezoidExact[n], job.bound[n]),
                    bound: job.bound[n],
                };
            }),
        };
    }

    return { answer: answer, parts: parts, errors: errors };
}

var simpsonWorker = (function () {
    var local = null;
    function jobsHere() {
        local = local || makeSimpsonJobs(simpsonIntegral, simpsonParts);
        return local;
    }

    var source = null;
    function workerSource() {
        source = source || [
            '"use strict";',
            'var simpsonIntegral = (' + makeSimpsonIntegral + ')();',
            'var simpsonParts = (' + makeSimpsonParts + ')(simpsonIntegral);',
            'var jobs = (' + makeSimpsonJobs + ')(simpsonIntegral, simpsonParts);',
            'onmessage = function (e) {',
            '    postMessage(jobs[e.data.kind](e.data.job));',
            '};',
        ].join('\n');
        return source;
    }

    // One kind of job, with its worker and the job in flight.
    var kinds = {};
    function start(kind) {
        var url = URL.createObjectURL(new Blob([workerSource()],
                                               { type: 'text/javascript' }));
        try {
            kinds[kind] = { worker: new Worker(url), pending: null };
        } catch (e) {
            kinds[kind] = { worker: null, pending: null };
        }
        URL.revokeObjectURL(url);
        return kinds[kind];
    }

    // Resolves to what the job of that kind gives; a later job of the same
    // kind, asked before this one is done, ends it: its promise never
    // settles, and its worker is made anew.
    function ask(kind, job) {
        var k = kinds[kind] || (typeof Worker === 'undefined'
            ? { worker: null, pending: null } : start(kind));
        kinds[kind] = k;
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

    return { ask: ask };
})();

if (typeof module !== 'undefined') {
    module.exports = { makeSimpsonJobs: makeSimpsonJobs };
}
