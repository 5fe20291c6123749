// The rule's picture.  It draws f over the interval and every point where
// the program evaluates f, with the program's values; the ends of the
// steps and their midpoints are told apart.  It draws the steps'
// boundaries, each step's parabola, and the area under the parabolas:
// blue where it adds to the result, red where it takes from it.  It marks
// a and b and the direction from one to the other.  On demand it draws
// the page's trapezoids on the same points.  A point's x and f(x) show
// under the pointer, after a tap, and from the keyboard (readout.js).

import * as simpsonDraw from './draw.js';
import * as simpsonIntegral from './integral.js';

const D = simpsonDraw;

// The stretch of x the picture shows: the ends and every finite node,
// widened where that is a single number, by an amount that a double at
// that size still tells apart from it.
export function range(read, points) {
    const ends = [read.pp, read.kp];
    points.x.forEach((x) => {
        if (isFinite(x)) {
            ends.push(x);
        }
    });
    let low = Math.min(...ends);
    let high = Math.max(...ends);
    if (low === high) {
        const pad = Math.max(1, Math.abs(low) * Math.pow(2, -20));
        low -= pad;
        high += pad;
    }
    return { low, high };
}

// Where the picture takes f for its curve: two points a pixel, the same
// cost at 1e30 as at 1.
export function samples(svg, read, points) {
    const r = range(read, points);
    const count = 2 * Math.round(D.plotWidth(svg));
    const xs = new Float32Array(count + 1);
    for (let k = 0; k <= count; k++) {
        xs[k] = r.low + ((r.high - r.low) * k) / count;
    }
    return xs;
}

// Step i's parabola through (a, fa), its midpoint (m, fm) and (b, fb).
// It is drawn as a quadratic Bezier curve from (a, fa) to (b, fb), with
// its control point (m, c).  Where m is halfway, that curve is exactly
// the parabola through the three points; the float midpoint is off by a
// hair.
export function parabola(a, m, b, fa, fm, fb) {
    return { a, m, b, fa, fm, fb,
             c: 2 * fm - (fa + fb) / 2 };
}

// The lowest and the highest value of a parabola on its step.
function parabolaRange(p) {
    const values = [p.fa, p.fb];
    const d = p.fa - 2 * p.c + p.fb;
    if (d !== 0) {
        const t = (p.fa - p.c) / d;
        if (t > 0 && t < 1) {
            values.push((1 - t) * (1 - t) * p.fa + 2 * t * (1 - t) * p.c +
                        t * t * p.fb);
        }
    }
    return { low: Math.min(...values),
             high: Math.max(...values) };
}

function parabolas(points) {
    const list = [];
    for (let i = 1; 2 * i < points.x.length; i++) {
        if (isFinite(points.fx[2 * i - 2]) && isFinite(points.fx[2 * i]) &&
            isFinite(points.fx[2 * i - 1])) {
            list.push(parabola(points.x[2 * i - 2], points.x[2 * i - 1],
                               points.x[2 * i], points.fx[2 * i - 2],
                               points.fx[2 * i - 1], points.fx[2 * i]));
        }
    }
    return list;
}

function bezier(p, sx, sy) {
    return 'M' + sx(p.a) + ',' + sy(p.fa) + ' Q' + sx(p.m) + ',' + sy(p.c) +
           ' ' + sx(p.b) + ',' + sy(p.fb);
}

// The area between the parabolas and the axis, twice: clipped above
// the axis and below it, each in the colour of its sign in the result.
function shade(svg, plot, list, sx, sy, reversed) {
    const zero = sy(0);
    let d = 'M' + sx(list[0].a) + ',' + zero;
    list.forEach((p) => {
        d += ' L' + sx(p.a) + ',' + sy(p.fa) + ' Q' + sx(p.m) + ',' +
             sy(p.c) + ' ' + sx(p.b) + ',' + sy(p.fb);
    });
    d += ' L' + sx(list[list.length - 1].b) + ',' + zero + ' Z';
    const defs = D.element(svg, 'defs', {});
    // The axis stands inside the frame, as the picture's range holds 0.
    [{ id: 'nad-osia', y: plot.top, height: zero - plot.top, positive: !reversed },
     { id: 'pod-osia', y: zero, height: plot.bottom - zero, positive: reversed }].forEach((half) => {
        const clip = D.element(defs, 'clipPath', { id: half.id });
        D.element(clip, 'rect', { x: plot.left, y: half.y,
                                  width: plot.right - plot.left,
                                  height: half.height });
        D.element(svg, 'path', {
            class: 'pole-pod ' + (half.positive ? 'pole-dodatnie'
                                                : 'pole-ujemne'),
            d, 'clip-path': 'url(#' + half.id + ')',
        });
    });
}

// The ends of the steps as dots, their midpoints as circles: one path
// of each.
function dots(svg, plot, points, sx, sy, n) {
    const radius = Math.max(1.2, Math.min(3.5, (plot.right - plot.left) /
                                             (8 * Math.max(1, n))));
    const ends = [];
    const middles = [];
    points.x.forEach((x, i) => {
        // f is finite wherever x is.
        if (!isFinite(x)) {
            return;
        }
        (i % 2 === 0 ? ends : middles).push(
            D.dot(sx(x), sy(points.fx[i]), i % 2 === 0 ? radius : radius * 0.85));
    });
    D.path(svg, 'srodki', middles);
    D.path(svg, 'wezly', ends);
}

// a and b above the frame, and the arrow of the direction from a to b.
function ends(svg, plot, read, sx) {
    const g = D.element(svg, 'g', { class: 'konce' });
    const xa = sx(read.pp);
    const xb = sx(read.kp);
    const y = plot.top - 8;
    D.element(g, 'text', { class: 'koniec', x: xa, y,
                           'text-anchor': 'middle' }, 'a');
    D.element(g, 'text', { class: 'koniec', x: xb, y,
                           'text-anchor': 'middle' }, 'b');
    [xa, xb].forEach((x) => {
        D.element(g, 'line', { class: 'koniec-kreska', x1: x, y1: plot.top,
                               x2: x, y2: plot.bottom });
    });
    if (Math.abs(xb - xa) > 40) {
        const dir = xb > xa ? 1 : -1;
        const from = xa + 12 * dir;
        const to = xb - 12 * dir;
        D.element(g, 'path', {
            class: 'kierunek',
            d: 'M' + from + ',' + (y - 4) + ' L' + to + ',' + (y - 4) +
               ' M' + (to - 6 * dir) + ',' + (y - 8) + ' L' + to + ',' +
               (y - 4) + ' L' + (to - 6 * dir) + ',' + y,
        });
    }
}

// Draws the picture into svg for what the program read (read), its
// points (simpsonProgram.points) and f at the curve's samples xs (fs).
// Returns what the readout (readout.js) needs.
export function draw(svg, read, points, xs, fs, texts, showTrapezoids) {
    const n = read.lkrokow;
    const list = parabolas(points);
    const r = range(read, points);
    const reversed = read.pp > read.kp;
    const plot = D.frame(svg, texts.ruleTitle(n, simpsonIntegral.printed(read.pp, 6),
                                             simpsonIntegral.printed(read.kp, 6)),
        texts.ruleDescription(simpsonIntegral.printed(r.low, 6),
                              simpsonIntegral.printed(r.high, 6), list.length,
                              2 * list.length + 1, reversed));
    let yLow = 0;
    let yHigh = 0;
    fs.forEach((y) => {
        if (isFinite(y)) {
            yLow = Math.min(yLow, y);
            yHigh = Math.max(yHigh, y);
        }
    });
    list.forEach((p) => {
        const pr = parabolaRange(p);
        yLow = Math.min(yLow, pr.low);
        yHigh = Math.max(yHigh, pr.high);
    });
    const pad = (yHigh - yLow) * 0.08 || 1;
    yLow -= pad;
    yHigh += pad;
    const sx = D.scale(r.low, r.high, plot.left, plot.right);
    const sy = D.scale(yLow, yHigh, plot.bottom, plot.top);
    const zero = sy(0);
    D.element(svg, 'line', { class: 'os-zero', x1: plot.left, y1: zero,
                             x2: plot.right, y2: zero });
    if (list.length > 0) {
        shade(svg, plot, list, sx, sy, reversed);
    }
    // The steps' boundaries, where they stand well apart, lest they
    // blur into a hatch.
    if (list.length > 1 && (plot.right - plot.left) / n >= 12) {
        const boundaries = [];
        for (let i = 2; i < points.x.length - 1; i += 2) {
            boundaries.push('M' + sx(points.x[i]) + ',' + plot.top + ' V' +
                            plot.bottom);
        }
        D.path(svg, 'granice-krokow', boundaries);
    }
    const curve = [];
    xs.forEach((x, k) => {
        if (isFinite(fs[k])) {
            curve.push(sx(x) + ',' + sy(fs[k]));
        }
    });
    D.element(svg, 'polyline', { class: 'funkcja', points: curve.join(' ') });
    if (list.length > 0) {
        D.path(svg, 'parabole', list.map((p) => bezier(p, sx, sy)));
        // The page's trapezoid rule on the same points: a trapezoid
        // under each half of a step.
        const trapezoid = ([x0, y0, x1, y1]) =>
            'M' + sx(x0) + ',' + zero + ' L' + sx(x0) + ',' + sy(y0) + ' L' +
            sx(x1) + ',' + sy(y1) + ' L' + sx(x1) + ',' + zero + ' Z';
        const trapezoids = D.path(svg, 'trapezy', list.map((p) =>
            [[p.a, p.fa, p.m, p.fm], [p.m, p.fm, p.b, p.fb]].map(trapezoid).join(' ')));
        trapezoids.style.display = showTrapezoids ? '' : 'none';
    }
    dots(svg, plot, points, sx, sy, n);
    ends(svg, plot, read, sx);
    D.xAxis(svg, plot, D.linearTicks(r.low, r.high, plot.right - plot.left),
            sx, 'x');
    D.yAxis(svg, plot, D.linearTicks(yLow, yHigh, plot.bottom - plot.top),
            sy, 'f(x)');
    return { plot, sx, sy, points };
}

// Shows or hides the trapezoids.
export function showTrapezoids(svg, shown) {
    const g = svg.querySelector('.trapezy');
    if (g !== null) {
        g.style.display = shown ? '' : 'none';
    }
}
