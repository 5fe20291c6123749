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

    // The points where the program evaluates f for n steps from the nodes
    // x: each node and, between two, the midpoint as the program forms it,
    // the float nearest their mean; x[0], m1, x[1], ..., x[n].
    function points(x) {
        var out = [x[0]];
        for (var i = 1; i < x.length; i++) {
            out.push(Math.fround((x[i - 1] + x[i]) / 2), x[i]);
        }
        return out;
    }

    // Step i's parabola through (a, fa), its midpoint (m, fm) and (b, fb),
    // as a quadratic Bezier curve from (a, fa) to (b, fb) with its control
    // point (m, c): where m is halfway, the parabola through the three
    // points is exactly that curve; the float midpoint is off by a hair.
    function parabola(a, m, b, fa, fm, fb) {
        return { a: a, m: m, b: b, fa: fa, fm: fm, fb: fb,
                 c: 2 * fm - (fa + fb) / 2 };
    }

    // The trapezoid rule over the nodes with the values fs of f at them and
    // the step krok, in single precision at the program's kind of rounding
    // points: each step's area (fs[i-1] + fs[i]) / 2 * krok formed in
    // double and rounded once to float, and the running sum rounded to
    // float.  0 for no step.
    function trapezoid(fs, krok) {
        var pole = 0;
        for (var i = 1; i < fs.length; i++) {
            var t = Math.fround((fs[i - 1] + fs[i]) / 2 * krok);
            pole = Math.fround(pole + t);
        }
        return pole;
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
        nodes: nodes, f: f, points: points, parabola: parabola,
        parabolaRange: parabolaRange, trapezoid: trapezoid,
        ticks: ticks, tickLabel: tickLabel,
    };
})();

if (typeof module !== 'undefined') {
    module.exports = simpsonMaths;
}
