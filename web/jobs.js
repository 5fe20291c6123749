// The jobs of the exact numbers beside a result, each taking plain data
// and giving plain data back, so that a worker (worker.js) can run them
// off the page's thread as well as the page on its own.

import * as I from './integral.js';
import * as P from './parts.js';

// A number to 12 significant digits, or to 3, each sure.
function twelve(compute) {
    return I.decide(compute, 12, 6);
}
function three(compute, from) {
    return I.decide(compute, 3, 1, from);
}

// r - the integral from a to b, r an exact rational, its precision
// tried from the bits from.
function errorOf(r, a, b, from) {
    return three((p) => {
        const i = I.integral(a, b, p);
        const v = I.fixedBound(r, p);
        return { value: v.value - i.value, bound: i.bound + v.bound };
    }, from);
}

// The exact integral over the ends the program read, pp and kp, and the
// error of the number it printed (its text), where that is a number.
// Where an end as typed (typed[k]) is no float, also the integral over
// the ends as typed, what rounding them to float changes, and the error
// against that.
export function answer(job) {
    const a = I.fromNumber(job.pp);
    const b = I.fromNumber(job.kp);
    const printed = I.fromDecimal(job.printed);
    const out = {
        exact: twelve((p) => I.integral(a, b, p)),
        error: printed === null ? null : errorOf(printed, a, b),
        moved: [],
    };
    const ta = I.fromDecimal(job.typed[0]);
    const tb = I.fromDecimal(job.typed[1]);
    [[ta, a], [tb, b]].forEach((end, k) => {
        if (end[0] !== null && !I.same(end[0], end[1])) {
            out.moved.push(k);
        }
    });
    if (out.moved.length > 0 && ta !== null && tb !== null) {
        out.typedIntegral = twelve((p) => I.integral(ta, tb, p));
        out.rounding = three((p) => {
            const i = I.integral(a, b, p);
            const t = I.integral(ta, tb, p);
            return { value: i.value - t.value, bound: i.bound + t.bound };
        });
        out.typedError = printed === null ? null : errorOf(printed, ta, tb);
    }
    return out;
}

// The error in its parts (parts.js), h, and the errors of the page's
// trapezoid rule on the same points (t2n) and on the nodes (tn).
export function parts(job) {
    const out = P.parts(job.pp, job.kp, job.n, job.points, job.step,
                      job.result, job.printed);
    out.h = P.halfStep(job.pp, job.kp, job.n);
    const a = I.fromNumber(job.pp);
    const b = I.fromNumber(job.kp);
    out.t2n = errorOf(I.fromNumber(job.t2n), a, b);
    out.tn = errorOf(I.fromNumber(job.tn), a, b);
    return out;
}

// For the error figure: the integral over pp and kp to 12 digits.  For
// each number of steps n in job.steps, the errors of the program's
// result, of the page's trapezoid rule and of both rules on the exact
// nodes.  Each is {text, value} as decide gives it, with three sure
// significant digits (value 0 for an error of exactly 0), or null.
//
// The program's result and the trapezoid rule are floats.  Their errors
// are decided exactly, with as many bits as it takes, from 96 below the
// integral's size on; null where the result is not finite.
//
// The rules on the exact nodes are doubles, each within its bound of the
// exact rule's value.  An error is lost in double rounding (null too)
// where no digit of it is sure within that bound, or where it stands
// within 64 times the bound above 0.  Elsewhere the bound puts its place
// on the figure within 2 percent.
//
// The figure draws these alone and its table writes them, so what is
// drawn is what the table holds.
export function errors(job) {
    const a = I.fromNumber(job.pp);
    const b = I.fromNumber(job.kp);
    // The integral at each precision, once for all of the points.
    const at = new Map();
    const integral = function (p) {
        if (!at.has(p)) {
            at.set(p, I.integral(a, b, p));
        }
        return at.get(p);
    };
    const exact = twelve(integral);
    const from = exact === null || exact.value === 0 ? 96
        : 96 + Math.max(0, -Math.floor(Math.log2(Math.abs(exact.value))));
    const float = function (x) {
        if (!isFinite(x)) {
            return null;
        }
        const r = I.fromNumber(x);
        return three((p) => {
            const v = I.fixedBound(r, p);
            const i = integral(p);
            return { value: v.value - i.value, bound: i.bound + v.bound };
        }, from);
    };
    const rule = function (x, bound) {
        // Of no width, the rules are 0 exactly, and so is their bound.
        if (!isFinite(x) || bound === 0) {
            return float(x);
        }
        // Bits enough that the integral's and x's own units are far
        // below the bound.
        const p = Math.max(from, Math.ceil(-Math.log2(bound)) + 16);
        const i = integral(p);
        const v = I.fixedBound(I.fromNumber(x), p);
        const c = { value: v.value - i.value,
                  bound: i.bound + v.bound + I.fixed(I.fromNumber(bound), p) + 1n };
        // Drawn where the double puts it, which its fewer digits may
        // not tell as well.
        const value = I.toNumber(c.value, p);
        let sure = null;
        for (let k = 3; k >= 1 && sure === null && Math.abs(value) > 64 * bound; k--) {
            sure = I.sureDigits(c, p, k);
        }
        return sure !== null ? { text: sure.text, value } : null;
    };
    return {
        exact,
        points: job.steps.map((n) => ({
                n,
                result: float(job.results[n]),
                trapezoid: float(job.trapezoid[n]),
                rule: rule(job.simpsonExact[n], job.bound[n]),
                ruleTrapezoid: rule(job.trapezoidExact[n], job.bound[n]),
                // Which sums left the range of their numbers: an
                // error of theirs is not lost but overflowed.
                overflowed: { rule: !isFinite(job.simpsonExact[n]),
                              trapezoid: !isFinite(job.trapezoid[n]) },
            })),
    };
}
