// The exact integral of f(x) = e^(-x^2) + 0.5 + sin x, which the page sets
// beside the program's result, with only the digits it can vouch for.
//
// The integral from a to b is
//     G(b) - G(a) + (b - a)/2 + cos a - cos b,   G(x) = integral of e^(-t^2)
//                                                       from 0 to x,
// and in double its pieces cancel: G(b) - G(a) for a short interval, all
// of them around a zero of f or where the integral is near 0.  So it is
// computed here in binary fixed point on BigInts, a real number x held as
// the integer nearest x * 2^p, with a bound on the error, and p is doubled
// until the bound decides every digit shown (Ziv's way): a short interval
// or a near-zero integral only costs more bits.  The ends are exact
// rationals, so that the integral over a decimal as typed is as exact as
// over the float the program made of it.
//
// The bound: each of the five pieces below is computed with guard bits of
// its own, so that it is off by at most three units of 2^-(p + 40) (its
// own error, and for the cosines that of the end in fixed point); the
// sum is then off by less than 16 such units, and the last shift to 2^-p
// adds less than one unit of 2^-p.  integral() states two units of 2^-p.

const guard = 40;

export function big(n) {
    return BigInt(n);
}
export function abs(n) {
    return n < 0n ? -n : n;
}
function bitLength(n) {
    return n === 0n ? 0 : abs(n).toString(2).length;
}
// base^exponent; those of 10, which every digit takes, kept.
const tens = [];
function power(base, exponent) {
    if (base !== 10 || exponent > 1000) {
        return big(base) ** big(exponent);
    }
    if (tens[exponent] === undefined) {
        tens[exponent] = 10n ** big(exponent);
    }
    return tens[exponent];
}

/*** Exact ends ***/

// A rational number num / den, den > 0.
export function rational(num, den) {
    return { num, den };
}

// A finite double (every float is one) as the rational it is exactly.
export function fromNumber(x) {
    if (x === 0) {
        return rational(0n, 1n);
    }
    const view = new DataView(new ArrayBuffer(8));
    view.setFloat64(0, x);
    const bits = view.getBigUint64(0);
    let exponent = Number((bits >> 52n) & 0x7ffn);
    let mantissa = bits & 0xfffffffffffffn;
    if (exponent === 0) {
        exponent = 1; // subnormal
    } else {
        mantissa |= 1n << 52n;
    }
    exponent -= 1075;
    const num = x < 0 ? -mantissa : mantissa;
    return exponent >= 0 ? rational(num << big(exponent), 1n)
                         : rational(num, 1n << big(-exponent));
}

// A decimal as written, with a point and an exponent or without
// ("-2.5e1", ".5", "3."), as the rational it stands for; null for any
// other text.  Exact where that can matter: a decimal of more than
// 3000 significant digits is cut to its first 3000, one below 10^-3000
// taken as 0, and either carries slack, the decimal exponent s with
// |true value - value| < 10^s, which integral() adds to its bound.  A
// float has at most 767 significant digits and is above 10^-46, so it
// is never cut, and the cost stays that of 3000 digits however long the
// text (the program reads a million digits too).  The exponent counts
// with the digits, as the program's reader counts it.
export function fromDecimal(text) {
    const match = /^([+-]?)(\d*)\.?(\d*)(?:[eE]([+-]?\d+))?$/.exec(text);
    if (match === null || match[2] + match[3] === '') {
        return null;
    }
    const digits = match[2] + match[3];
    const first = digits.search(/[1-9]/);
    if (first < 0) {
        return rational(0n, 1n);
    }
    const last = digits.search(/0*$/);
    const significant = last - first;
    // The value is 0.(digits from first) * 10^magnitude; the explicit
    // exponent as a double, which holds any that matters.
    const magnitude = Number(match[4] || '0') + match[2].length - first;
    const sign = match[1] === '-' ? -1n : 1n;
    if (magnitude < -3000) {
        const zero = rational(0n, 1n);
        zero.slack = magnitude;
        return zero;
    }
    const kept = Math.min(significant, 3000);
    const num = sign * big(digits.slice(first, first + kept));
    const exponent = magnitude - kept;
    const r = exponent >= 0 ? rational(num * power(10, exponent), 1n)
                          : rational(num, power(10, -exponent));
    if (kept < significant) {
        r.slack = exponent;
    }
    return r;
}

// Whether two rationals are the same number; never for one with slack.
export function same(a, b) {
    return a.slack === undefined && b.slack === undefined &&
        a.num * b.den === b.num * a.den;
}
export function difference(a, b) {
    return rational(a.num * b.den - b.num * a.den, a.den * b.den);
}

// The rational times 2^q, truncated: off by less than one unit.
export function fixed(r, q) {
    return (r.num << big(q)) / r.den;
}

// The rational times 2^q as {value, bound}: truncated, and bound 1,
// or 0 where nothing was cut, so that a number known exactly (a
// dyadic h, a difference of two floats, 0) is decided exactly.
export function fixedBound(r, q) {
    const value = fixed(r, q);
    const exact = r.slack === undefined && value * r.den === r.num << big(q);
    return { value, bound: exact ? 0n : 1n };
}

// The rational as a double, for sizing the work only.
export function approximate(r) {
    const shift = bitLength(r.num) - bitLength(r.den) - 60;
    const num = shift > 0 ? r.num : r.num << big(-shift);
    const den = shift > 0 ? r.den << big(shift) : r.den;
    return Number(num / den) * Math.pow(2, shift);
}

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

// cos(xq / 2^q) * 2^q, within a unit: x less a whole number of turns,
// with pi carried as many bits further as x has above the point, then
// the Taylor series of the cosine on [-pi, pi] with 32 guard bits.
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

/*** Digits ***/

// |m| / 2^p rounded to the nearest number of count significant
// digits, a tie away from zero, or to the even one with even as C's
// printf rounds: {digits, exponent}, the value being d1.d2... *
// 10^exponent, d1 nonzero.
function round(m, p, count, even) {
    return roundOver(m, 1n << big(p), count, even);
}

// The same for |m| / d, any positive d.
function roundOver(m, d, count, even) {
    m = abs(m);
    let exponent = Math.floor((bitLength(m) - bitLength(d)) * Math.LOG10E *
                              Math.LN2);
    for (;;) {
        const shift = count - 1 - exponent;
        const num = shift >= 0 ? m * power(10, shift) : m;
        const den = shift >= 0 ? d : d * power(10, -shift);
        let n = num / den;
        const twice = 2n * (num - n * den);
        if (twice > den || (twice === den && (!even || n % 2n === 1n))) {
            n += 1n;
        }
        const text = n.toString();
        if (text.length > count) {
            exponent += 1;
        } else if (text.length < count) {
            exponent -= 1;
        } else {
            return { digits: text, exponent };
        }
    }
}

// The digits as C's printf writes them with %#.{count}g, as the
// program writes its result, but keeping every digit asked for: plain
// from 1e-4 up to 10^count, else with an exponent (e-09, e+38).
export function written(negative, digits, exponent) {
    const count = digits.length;
    let text;
    if (exponent < -4 || exponent >= count) {
        const e = Math.abs(exponent);
        text = digits[0] + (count > 1 ? '.' + digits.slice(1) : '') + 'e' +
            (exponent < 0 ? '-' : '+') + (e < 10 ? '0' : '') + e;
    } else if (exponent < 0) {
        text = '0.' + '0'.repeat(-exponent - 1) + digits;
    } else {
        text = digits.slice(0, exponent + 1) +
            (exponent + 1 < count ? '.' + digits.slice(exponent + 1) : '');
    }
    return (negative ? '-' : '') + text;
}

// A number that compute(p) gives as {value, bound} times 2^p, with
// count significant digits, each of them right: p doubles from from
// (96 where not given) until both ends of the bound round to the same
// digits, up to 6144 bits (a bound near 1e-1850), and below count
// digits (not below fewest) where that was not enough.  A number that
// compute gives exactly (bound 0) is rounded exactly, a tie to the even
// digit as C's printf rounds one.
// Returns {text, value (a double), digits}; {text: '0', value: 0,
// digits: Infinity} for an exact 0; or null if not even fewest digits
// are sure.
export function decide(compute, count, fewest, from) {
    let last = null;
    for (let p = from || 96; p <= 8192; p *= 2) {
        const c = compute(p);
        if (c.bound === 0n) {
            return exactly(c.value, p, count);
        }
        last = { c, p };
        const sure = sureDigits(c, p, count);
        if (sure !== null) {
            return sure;
        }
    }
    for (let k = count - 1; k >= fewest; k--) {
        const fewer = sureDigits(last.c, last.p, k);
        if (fewer !== null) {
            return fewer;
        }
    }
    return null;
}

// m / 2^p, exactly, with count significant digits.
function exactly(m, p, count) {
    if (m === 0n) {
        return { text: '0', value: 0, digits: Infinity };
    }
    const r = round(m, p, count, true);
    const text = written(m < 0n, r.digits, r.exponent);
    return { text, value: Number(text), digits: count };
}

// A rational known exactly (no slack), with count significant digits,
// rounded exactly, a tie to the even digit: as decide gives a number.
export function exactRational(r, count) {
    if (r.num === 0n) {
        return { text: '0', value: 0, digits: Infinity };
    }
    const d = roundOver(r.num, r.den, count, true);
    const text = written(r.num < 0n, d.digits, d.exponent);
    return { text, value: Number(text), digits: count };
}

export function sureDigits(c, p, count) {
    const low = c.value - c.bound;
    const high = c.value + c.bound;
    if (low <= 0n && high >= 0n) {
        return null;
    }
    const a = round(low, p, count);
    const b = round(high, p, count);
    if (a.digits !== b.digits || a.exponent !== b.exponent) {
        return null;
    }
    const text = written(low < 0n, a.digits, a.exponent);
    return { text, value: Number(text), digits: count };
}

// A double with count significant digits as C's printf writes it with
// %g, as the program writes its result: rounded exactly, a tie to the
// even digit, the zeros at the end of the fraction dropped; inf and nan
// as the program writes them.
export function printed(x, count) {
    if (!isFinite(x)) {
        return isNaN(x) ? 'nan' : x > 0 ? 'inf' : '-inf';
    }
    if (x === 0) {
        return Object.is(x, -0) ? '-0' : '0';
    }
    const r = fromNumber(x);
    const p = bitLength(r.den) - 1;
    const rounded = round(r.num, p, count, true);
    return written(x < 0, rounded.digits, rounded.exponent)
        .replace(/(\.[0-9]*?)0+(e|$)/, '$1$2').replace(/\.(e|$)/, '$1');
}

// The whole decimal value of a finite double, every digit of it.
export function exactDecimal(x) {
    const r = fromNumber(Math.abs(x));
    const shift = bitLength(r.den) - 1;
    const digits = (r.num * power(5, shift)).toString()
        .padStart(shift + 1, '0');
    const whole = digits.slice(0, digits.length - shift);
    const fraction = digits.slice(digits.length - shift).replace(/0+$/, '');
    return (x < 0 ? '-' : '') + whole + (fraction ? '.' + fraction : '');
}

// m / 2^p as the nearest double, or near it: for plotting.
export function toNumber(m, p) {
    const shift = Math.max(0, bitLength(m) - 64);
    const value = Number(m >> big(shift));
    const e = shift - p;
    // Two steps, so that neither factor leaves the range of a double.
    return value * Math.pow(2, Math.trunc(e / 2)) *
           Math.pow(2, e - Math.trunc(e / 2));
}
