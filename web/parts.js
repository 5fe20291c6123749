// Where the error of the program's result comes from, each part exact to
// the digits shown:
// - the rule's own error: Simpson's rule on the exact nodes a + k h
//   against the integral.  More steps make it smaller.
// - the rounding's part: the program's float against that rule.  It is
//   made of the nodes (Simpson's rule in exact arithmetic on the
//   program's float nodes and midpoints, against the exact nodes) and of
//   the float f and sums (the rest).
// - what printing six digits adds.
// The parts add up to the error of the printed result exactly.  Each is
// computed as integral.js computes the integral: in binary fixed point
// with a bound, to more bits until the bound decides its digits.

import * as I from './integral.js';
import { abs, big } from './rational.js';

const guard = 32;

// f(x) * 2^q for a rational x, within 2 units, each piece with 32
// guard bits:
// - e^(-x^2) from x in fixed point.  x^2 is off by at most 2|x| + 1
//   units, under 2^7 wherever e^(-x^2) is not 0 to within a unit
//   (x^2 < (q + 2) ln 2);
// - sin x as cos(x - pi/2), the end and pi/2 each off by a unit;
// - 1/2, exact.
export function f(x, q) {
    const w = q + guard;
    const xw = I.fixed(x, w);
    const x2 = (xw * xw) >> big(w);
    const approximate = I.approximate({ num: abs(x.num), den: x.den });
    const e = approximate * approximate >= (q + 2) * Math.LN2 ? 0n
        : I.expMinus(x2, w);
    const sine = I.cosine(xw - I.pi(w) / 2n, w);
    return (e + (1n << big(w - 1)) + sine) >> big(guard);
}

// sum of weights[k] f(points[k]) * scale, * 2^q, as {value, bound}:
// the rule of the weights (each 1, 2 or 4, summing to 6n) over the
// points, a rational scale multiplied in exactly.  Each f is off by 2
// units, so the sum by 2 * 6n |scale| units, and its truncation by one.
function weighted(points, scale, q) {
    let sum = 0n;
    const n = (points.length - 1) / 2;
    points.forEach((x, k) => {
        const weight = k === 0 || k === points.length - 1 ? 1n
            : k % 2 === 1 ? 4n : 2n;
        sum += weight * f(x, q);
    });
    const value = (sum * scale.num) / scale.den;
    // A rule of no width is 0 exactly, whatever its points.
    if (scale.num === 0n) {
        return { value: 0n, bound: 0n };
    }
    const size = I.approximate({ num: abs(scale.num), den: scale.den });
    return { value,
             bound: big(Math.ceil(12 * n * size)) + 2n };
}

// The rational a + k (b - a) / 2n for k = 0 to 2n: the exact nodes and
// midpoints of n steps.
export function exactPoints(a, b, n) {
    const out = [];
    const width = I.difference(b, a);
    for (let k = 0; k <= 2 * n; k++) {
        out.push({ num: a.num * width.den * big(2 * n) + big(k) * width.num * a.den,
                   den: a.den * width.den * big(2 * n) });
    }
    return out;
}

// What the parts need of precision p, computed once each: the
// integral, Simpson's rule on the exact nodes, and on the program's.
class Sums {
    constructor(a, b, n, floats, step) {
        this.cache = new Map();
        this.a = a;
        this.b = b;
        this.exactPoints = exactPoints(a, b, n);
        this.floatPoints = Array.from(floats, (x) => I.fromNumber(x));
        const h = I.difference(b, a);
        this.exactScale = { num: h.num, den: h.den * big(6 * n) };
        const s = I.fromNumber(step);
        this.floatScale = { num: s.num, den: s.den * 6n };
        // Where every float point is the exact one and the step the exact
        // step, both rules are one sum, and the nodes' part is 0 exactly.
        const exact = this.exactPoints;
        this.sameNodes = I.same(this.floatScale, this.exactScale) &&
            this.floatPoints.every((x, k) => I.same(x, exact[k]));
    }

    at(p) {
        if (!this.cache.has(p)) {
            this.cache.set(p, {
                integral: I.integral(this.a, this.b, p),
                exact: weighted(this.exactPoints, this.exactScale, p),
            });
            const at = this.cache.get(p);
            at.nodes = this.sameNodes ? at.exact
                : weighted(this.floatPoints, this.floatScale, p);
        }
        return this.cache.get(p);
    }
}

// x - y * 2^p of two {value, bound}, or of a rational (exact).
function minus(x, y, p) {
    const value = function (z) {
        return z.value !== undefined ? z : I.fixedBound(z, p);
    };
    const u = value(x);
    const v = value(y);
    return { value: u.value - v.value, bound: u.bound + v.bound };
}

// The error of the result in its parts, each with three significant
// digits (fewer where no precision decides three).  It takes the ends
// (the floats the program read), n steps, the program's points and step
// (simpsonProgram.points), its float result and the number it printed.
// It gives {whole, printing, float, rule, rounding, nodes, arithmetic,
// rules}: each part {text, value}, as integral's decide gives it, and
// rules the largest part: 'rule', 'rounding' or 'printing', or 'empty'
// where a = b.
export function parts(pp, kp, n, points, step, result, printedText) {
    const a = I.fromNumber(pp);
    const b = I.fromNumber(kp);
    const sums = new Sums(a, b, n, points, step);
    const r = I.fromNumber(result);
    const shown = I.fromDecimal(printedText);
    const decide = function (compute) {
        return I.decide(compute, 3, 1);
    };
    const out = {
        whole: decide((p) => minus(shown, sums.at(p).integral, p)),
        // Both numbers are known exactly, so their difference is: a tie
        // of its digits (4154.23 - 4154.234375) is rounded, not lost.
        printing: I.exactRational(I.difference(shown, r), 3),
        float: decide((p) => minus(r, sums.at(p).integral, p)),
        rule: decide((p) => minus(sums.at(p).exact, sums.at(p).integral, p)),
        rounding: decide((p) => minus(r, sums.at(p).exact, p)),
        nodes: decide((p) => sums.sameNodes ? { value: 0n, bound: 0n }
                : minus(sums.at(p).nodes, sums.at(p).exact, p)),
        arithmetic: decide((p) => minus(r, sums.at(p).nodes, p)),
    };
    const size = function (part) {
        return part === null ? 0 : Math.abs(part.value);
    };
    const largest = ['rule', 'rounding', 'printing'].reduce(
        (most, key) => size(out[key]) > size(out[most]) ? key : most);
    // Over an empty interval (a = b) every part is 0 exactly, and none
    // rules.
    out.rules = a.num === b.num && a.den === b.den ? 'empty' : largest;
    return out;
}

// h, the half of the exact step (b - a) / n, with three significant
// digits.
export function halfStep(pp, kp, n) {
    const width = I.difference(I.fromNumber(kp), I.fromNumber(pp));
    const h = { num: width.num, den: width.den * big(2 * n) };
    return I.decide((p) => I.fixedBound(h, p), 3, 1);
}
