// What the page draws around the program's result: its nodes, each step's
// parabola, f itself, and the axes.  None of it makes the digits the page
// shows, which are the program's own or, for the exact integral, those of
// integral.js; this only places the picture.
'use strict';

var simpsonMaths = (function () {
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
        nodes: nodes, f: f, parabola: parabola, parabolaRange: parabolaRange,
        ticks: ticks, tickLabel: tickLabel,
    };
})();

if (typeof module !== 'undefined') {
    module.exports = simpsonMaths;
}
