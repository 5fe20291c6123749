// The decimal digits of exact numbers.  A number known within a bound
// has its precision doubled until the bound decides every digit shown
// (decide).  Each is rounded as C's printf rounds, and written as the
// program writes its result.

import { abs, big, bitLength, fromNumber, power } from './rational.js';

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
// count significant digits, each of them right.  p doubles from from (96
// where not given) until both ends of the bound round to the same digits,
// up to 6144 bits from 96 (a bound near 1e-1850).  Where that is not
// enough, it gives fewer digits, not fewer than fewest.  A number that
// compute gives exactly (bound 0) is rounded exactly, a tie to the even
// digit, as C's printf rounds one.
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

// A double with count significant digits, as C's printf writes it with
// %g and as the program writes its result.  It is rounded exactly, a
// tie to the even digit, and the zeros at the end of the fraction are
// dropped.  inf and nan are written as the program writes them.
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
