// What the page draws around the program's result: the answers as the
// program reads them, its nodes, each step's parabola, f itself, and the
// exact integral.  None of it makes the digits the page shows, which are
// always the program's own; this only places the picture.
'use strict';

var simpsonMaths = (function () {
    // A start or an end as the program reads it: an optional sign, digits
    // with at most one point, an optional exponent, and nothing else.
    // Returns the float, or null for what the program would not read as
    // one number.  Through a double, so a decimal lying almost exactly
    // between two floats may come out one float off: that moves a drawn
    // node by a hair, never a printed digit.
    function parseEnd(text) {
        if (!/^[+-]?(\d+\.?\d*|\.\d+)([eE][+-]?\d+)?$/.test(text)) {
            return null;
        }
        var value = Math.fround(Number(text));
        return isFinite(value) ? value : null;
    }

    // The step count as the program reads it: the integer at the start of
    // the answer, whatever follows it.
    function parseSteps(text) {
        var match = /^[+-]?\d+/.exec(text);
        return match === null ? null : Number(match[0]);
    }

    // The nodes as the program forms them: the step (kp - pp) / n rounded
    // once to float, and each node the float nearest the sum of the one
    // before and the step, from pp on.  None for n < 0, pp alone for 0.
    function nodes(pp, kp, n) {
        var krok = Math.fround((kp - pp) / n);
        var x = [];
        var wartosc = pp;
        for (var i = 0; i <= n; i++) {
            x.push(wartosc);
            wartosc = Math.fround(wartosc + krok);
        }
        return { krok: krok, x: x };
    }

    // f(x) = e^(-x^2) + 0.5 + sin x, in double.
    function f(x) {
        return Math.exp(-x * x) + 0.5 + Math.sin(x);
    }

    // Step i's parabola through f at a, at the midpoint m (rounded to float
    // as the program rounds it) and at b, as a quadratic Bezier curve from
    // (a, f(a)) to (b, f(b)) with its control point (m, c): the parabola
    // through the three points is exactly that curve.
    function parabola(a, b) {
        var m = Math.fround((a + b) / 2);
        var fa = f(a);
        var fm = f(m);
        var fb = f(b);
        return { a: a, m: m, b: b, fa: fa, fm: fm, fb: fb,
                 c: 2 * fm - (fa + fb) / 2 };
    }

    // The lowest and the highest value of a parabola on its step.
    function parabolaRange(p) {
        var values = [p.fa, p.fb];
        var d = p.fa - 2 * p.c + p.fb;
        if (d !== 0) {
            var t = (p.fa - p.c) / d;
            if (t > 0 && t < 1) {
                values.push((1 - t) * (1 - t) * p.fa + 2 * t * (1 - t) * p.c +
                            t * t * p.fb);
            }
        }
        return { low: Math.min.apply(null, values),
                 high: Math.max.apply(null, values) };
    }

    // erfc x for x >= 2 by its continued fraction,
    // erfc x = e^(-x^2) / sqrt(pi) * 1/(x + (1/2)/(x + 1/(x + (3/2)/(x + ...)))),
    // evaluated from the front by Lentz's method to a relative 1e-16.
    function erfcFraction(x) {
        var tiny = 1e-300;
        var value = x;
        var c = x;
        var d = 0;
        for (var k = 1; k < 5000; k++) {
            var a = k / 2;
            d = x + a * d;
            d = d === 0 ? tiny : 1 / d;
            c = x + a / c;
            if (c === 0) {
                c = tiny;
            }
            var delta = c * d;
            value *= delta;
            if (Math.abs(delta - 1) < 1e-16) {
                break;
            }
        }
        return Math.exp(-x * x) / Math.sqrt(Math.PI) / value;
    }

    // erf x for |x| < 2 by the series
    // erf x = 2/sqrt(pi) e^(-x^2) (x + 2x^3/3 + 4x^5/15 + ...), whose terms
    // are all positive, so that nothing cancels.
    function erfSeries(x) {
        var term = x;
        var sum = x;
        for (var n = 1; n < 200 && Math.abs(term) > 1e-17 * Math.abs(sum); n++) {
            term *= (2 * x * x) / (2 * n + 1);
            sum += term;
        }
        return (2 / Math.sqrt(Math.PI)) * Math.exp(-x * x) * sum;
    }

    // erf x and erfc x, each to a relative error near 1e-15.
    function erf(x) {
        if (Math.abs(x) < 2) {
            return erfSeries(x);
        }
        var tail = erfcFraction(Math.abs(x));
        return x > 0 ? 1 - tail : tail - 1;
    }
    function erfc(x) {
        if (Math.abs(x) < 2) {
            return 1 - erfSeries(x);
        }
        return x > 0 ? erfcFraction(x) : 2 - erfcFraction(-x);
    }

    // erf b - erf a, without the cancellation of two values near 1 or -1.
    function erfDifference(a, b) {
        if (a >= 2 && b >= 2) {
            return erfc(a) - erfc(b);
        }
        if (a <= -2 && b <= -2) {
            return erfc(-b) - erfc(-a);
        }
        return erf(b) - erf(a);
    }

    // The integral of f from a to b:
    // sqrt(pi)/2 (erf b - erf a) + 0.5 (b - a) + cos a - cos b, with
    // cos a - cos b as 2 sin((a + b)/2) sin((b - a)/2), which does not
    // cancel for a near b.
    function exactIntegral(a, b) {
        return (Math.sqrt(Math.PI) / 2) * erfDifference(a, b) + 0.5 * (b - a) +
               2 * Math.sin((a + b) / 2) * Math.sin((b - a) / 2);
    }

    // Half a unit of the sixth significant digit of v: the least error
    // that the program's result, printed with six digits, can show.
    function halfSixthDigit(v) {
        if (v === 0 || !isFinite(v)) {
            return 0;
        }
        return 0.5 * Math.pow(10, Math.floor(Math.log10(Math.abs(v))) - 5);
    }

    // Round tick values from low to high, about count of them, at a step of
    // 1, 2 or 5 times a power of ten; with the step.
    function ticks(low, high, count) {
        if (!(high > low)) {
            return { step: 0, values: [low] };
        }
        var raw = (high - low) / count;
        var power = Math.pow(10, Math.floor(Math.log10(raw)));
        var step = power;
        [1, 2, 5, 10].some(function (k) {
            step = k * power;
            return step >= raw;
        });
        var values = [];
        for (var i = Math.ceil(low / step); i * step <= high * (1 + 1e-12) &&
             values.length < 2 * count + 2; i++) {
            values.push(i * step);
        }
        return { step: step, values: values };
    }

    // A tick's label: as few digits as tell ticks step apart, in plain
    // notation for moderate numbers and with an exponent for others.
    function tickLabel(value, step) {
        if (Math.abs(value) < step / 2) {
            value = 0;
        }
        var magnitude = Math.floor(Math.log10(Math.abs(value)));
        var stepMagnitude = Math.floor(Math.log10(step) + 1e-9);
        if (value !== 0 && (magnitude >= 6 || magnitude < -4)) {
            var digits = Math.max(0, Math.min(15, magnitude - stepMagnitude));
            return value.toExponential(digits).replace(/\.?0+e/, 'e');
        }
        var decimals = Math.max(0, Math.min(15, -stepMagnitude));
        return value.toFixed(decimals);
    }

    return {
        parseEnd: parseEnd, parseSteps: parseSteps, nodes: nodes, f: f,
        parabola: parabola, parabolaRange: parabolaRange, erf: erf,
        erfc: erfc, exactIntegral: exactIntegral, halfSixthDigit: halfSixthDigit,
        ticks: ticks, tickLabel: tickLabel,
    };
})();

if (typeof module !== 'undefined') {
    module.exports = simpsonMaths;
}
