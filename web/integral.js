// The exact integral of f(x) = e^(-x^2) + 0.5 + sin x, which the page sets
// beside the program's result, with only the digits it can vouch for.
//
// The integral from a to b is
//     G(b) - G(a) + (b - a)/2 + cos a - cos b,   G(x) = integral of e^(-t^2)
//                                                       from 0 to x,
// and in double its pieces cancel: G(b) - G(a) for a short interval, all
// of them around a zero of f or where the integral is near 0.  So it is
// computed here in binary fixed point on BigInts.  A real number x is
// held as the integer nearest x * 2^p, with a bound on the error.  p is
// doubled until the bound decides every digit shown (Ziv's way), so a
// short interval or a near-zero integral only costs more bits.  The ends
// are exact rationals: the integral over a decimal as typed is as exact
// as over the float the program made of it.
//
// The bound.  Each of the five pieces below has guard bits of its own,
// so that it is off by at most three units of 2^-(p + 40): its own error,
// and for the cosines that of the end in fixed point.  The sum is then
// off by less than 16 such units.  The last shift to 2^-p adds less than
// one unit of 2^-p.  integral() states two units of 2^-p.
//
// The rationals (rational.js) and the digits (digits.js) are integral.js's
// too, for its importers.

import { abs, approximate, big, bitLength, difference, fixed, rational, same } from './rational.js';

export * from './rational.js';
export * from './digits.js';

const guard = 40;

/*** Constants ***/

// atan(1/k) * 2^q by its series, each term truncated: off by less
// than one unit a term.
function arctanInverse(k, q) {
    const kk = big(k) * big(k);
    let term = (1n << big(q)) / big(k);
    let sum = term;
    for (let n = 1n; term !== 0n; n++) {
        term /= kk;
        sum += (n % 2n === 1n ? -term : term) / (2n * n + 1n);
    }
    return sum;
}

// pi * 2^q by Machin's formula, 16 atan(1/5) - 4 atan(1/239), with 32
// guard bits for the 16 times q terms: off by less than a unit.
let piCache = { q: -1, value: 0n };
export function pi(q) {
    if (piCache.q < q) {
        const w = q + 32;
        piCache = { q: q + 256, value: (16n * arctanInverse(5, w + 256) -
            4n * arctanInverse(239, w + 256)) >> 32n };
    }
    return piCache.value >> big(piCache.q - q);
}

// floor(sqrt(n)), by Newton's method from above.
function squareRoot(n) {
    if (n < 2n) {
        return n;
    }
    let x = 1n << big(Math.ceil(bitLength(n) / 2));
    for (;;) {
        const y = (x + n / x) >> 1n;
        if (y >= x) {
            return x;
        }
        x = y;
    }
}

/*** The pieces ***/

// e^-z * 2^w for z = zw / 2^w >= 0: e^(-z / 2^s) by its alternating
// series, for s such that z / 2^s <= 1/2, then squared s times.  Each
// squaring at most doubles the error, so s + 8 guard bits keep it
// below a unit.
export function expMinus(zw, w) {
    const s = Math.max(0, bitLength(zw) - w + 1);
    const v = w + s + 8;
    const x = (zw << big(v - w)) >> big(s);
    const one = 1n << big(v);
    let term = one;
    let sum = one;
    for (let k = 1n; term !== 0n; k++) {
        term = ((term * x) >> big(v)) / k;
        sum += k % 2n === 1n ? -term : term;
    }
    for (let i = 0; i < s; i++) {
        sum = (sum * sum) >> big(v);
    }
    return sum >> big(v - w);
}

// G(x) * 2^q, G(x) the integral of e^(-t^2) from 0 to x, within a unit.
// Where x^2 >= (q + 2) ln 2 and |x| >= 1, G(x) is sqrt(pi)/2 to within
// e^(-x^2) / (2|x|) < 2^-(q+3).  Elsewhere
//     G(x) = e^(-x^2) (x + 2x^3/3 + 4x^5/15 + ...),
// whose terms are all positive: the sum is below e^(x^2), and a unit
// lost at any term grows by at most that much, so it is carried with
// x^2 log2 e + 64 bits more than asked for.
function gauss(xr, q) {
    if (xr.num === 0n) {
        return 0n;
    }
    const sign = xr.num < 0n ? -1n : 1n;
    const ax = rational(abs(xr.num), xr.den);
    const x = approximate(ax);
    if (x >= 1 && x * x >= (q + 2) * Math.LN2) {
        return sign * squareRoot(pi(2 * q)) / 2n;
    }
    const w = q + Math.ceil(x * x * Math.LOG2E) + 64;
    const xw = fixed(ax, w);
    const x2 = (xw * xw) >> big(w);
    let term = xw;
    let sum = xw;
    for (let n = 1n; term !== 0n; n++) {
        term = ((term * 2n * x2) >> big(w)) / (2n * n + 1n);
        sum += term;
    }
    return sign * ((sum * expMinus(x2, w)) >> big(2 * w - q));
}

// cos(xq / 2^q) * 2^q, within a unit.  x is first reduced by a whole
// number of turns, with pi carried as many bits further as x has above
// the point.  Then the Taylor series of the cosine on [-pi, pi] sums it,
// with 32 guard bits.
export function cosine(xq, q) {
    const above = Math.max(0, bitLength(xq) - q) + 4;
    const w = q + 32 + above;
    const x = xq << big(w - q);
    const halfTurn = pi(w);
    const turn = 2n * halfTurn;
    let r = x - (x / turn) * turn;
    if (r > halfTurn) {
        r -= turn;
    } else if (r < -halfTurn) {
        r += turn;
    }
    const v = q + 32;
    r >>= big(above);
    const r2 = (r * r) >> big(v);
    const one = 1n << big(v);
    let term = one;
    let sum = one;
    for (let k = 1n; term !== 0n; k++) {
        term = -((term * r2) >> big(v)) / ((2n * k - 1n) * (2n * k));
        sum += term;
    }
    return sum >> 32n;
}

/*** The integral ***/

const cache = new Map();

// The integral of f from a to b (rationals) times 2^p, as {value,
// bound}: the true value lies within bound units of value.  0 exactly
// for a = b.  An end with slack adds what f, less than 2.5 in size, can
// make of it.
export function integral(a, b, p) {
    if (same(a, b)) {
        return { value: 0n, bound: 0n };
    }
    let slack = 0n;
    [a, b].forEach((end) => {
        if (end.slack !== undefined) {
            const bits = Math.ceil(end.slack * Math.LOG2E * Math.LN10) + p + 2;
            slack += bits > 0 ? 1n << big(bits) : 1n;
        }
    });
    const key = [a.num, a.den, b.num, b.den, p].join(' ');
    if (!cache.has(key)) {
        const q = p + guard;
        const sum = gauss(b, q) - gauss(a, q) +
            fixed(difference(b, a), q) / 2n +
            cosine(fixed(a, q), q) - cosine(fixed(b, q), q);
        if (cache.size > 64) {
            cache.clear();
        }
        cache.set(key, { value: sum >> big(guard), bound: 2n });
    }
    const cached = cache.get(key);
    return { value: cached.value, bound: cached.bound + slack };
}
