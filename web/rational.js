// Exact rational numbers on BigInts, for the page's exact integral
// (integral.js) and its digits (digits.js): a double as the rational it
// is, a decimal as typed, and a rational in binary fixed point, times
// 2^q, as the integral is computed.

export function big(n) {
    return BigInt(n);
}
export function abs(n) {
    return n < 0n ? -n : n;
}
export function bitLength(n) {
    return n === 0n ? 0 : abs(n).toString(2).length;
}
// base^exponent; those of 10, which every digit takes, kept.
const tens = [];
export function power(base, exponent) {
    if (base !== 10 || exponent > 1000) {
        return big(base) ** big(exponent);
    }
    if (tens[exponent] === undefined) {
        tens[exponent] = 10n ** big(exponent);
    }
    return tens[exponent];
}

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
