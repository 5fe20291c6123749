// The figure of the error against the number of steps, on logarithmic
// axes, from 1 to the step limit.  It draws:
// - the error of the program's float result, before printing;
// - the error of Simpson's rule itself, on the exact nodes in double,
//   where that lies above double rounding;
// - the error of the page's trapezoid rule on the same points in float,
//   and its own error on the exact nodes;
// - half a unit of the sixth digit, as a line;
// - the slope lines -4 and -2, a decade above the two rules' own errors.
//   They run parallel to those where the rules' laws hold, and apart, so
//   that each line and each error can be seen.
// The current number of steps is marked.  A folded table holds the same
// numbers as text, each with its sure digits.  The errors job of jobs.js
// decides both what is drawn and what is written.

import * as simpsonDraw from './draw.js';
import * as simpsonIntegral from './integral.js';

const D = simpsonDraw;

// How far above a rule's own error its slope line runs: a decade.
const ABOVE = 10;

// The line of slope rise through the point (n, error), log10 error
// against log10 n, from 1 step to last, cut where it leaves the frame.
function slope(svg, name, n, error, rise, last, axes) {
    const ax = Math.log10(n);
    const ay = Math.log10(error);
    const at = function (x) {
        return ay + rise * (x - ax);
    };
    const from = Math.max(0, ax - (axes.top - ay) / -rise);
    const to = Math.min(Math.log10(last), ax + (ay - axes.bottom) / -rise);
    if (!(to > from)) {
        return;
    }
    D.element(svg, 'line', { class: name, x1: axes.sx(from), y1: axes.sy(at(from)),
                             x2: axes.sx(to), y2: axes.sy(at(to)) });
}

// The point of most steps where a series lies above double rounding:
// where the rule's own error is in its asymptotic law, which its line
// then shows.
function anchor(points, key) {
    let found = null;
    points.forEach((p) => {
        if (p[key] !== null && p[key] > 0) {
            found = p;
        }
    });
    return found;
}

// Half a unit of the sixth significant digit of the exact value: about
// what printing six digits adds (at most half a unit of the printed
// number's own sixth digit).
export function floorOf(exact) {
    return exact === null || exact.value === 0 ? 0 : 0.5 * Math.pow(10,
        Math.floor(Math.log10(Math.abs(exact.value))) - 5);
}

// Ticks at 1, 2, 5 times the powers of ten up to the limit, and the
// limit itself; the labelled ones fewer on a narrow figure.
function stepTicks(limit, wide) {
    const out = [];
    for (let p = 1; p <= limit; p *= 10) {
        [1, 2, 5].forEach((k) => {
            if (k * p < limit * 0.8 && (wide || k === 1)) {
                out.push(k * p);
            }
        });
    }
    out.push(limit);
    return out.map((v) => ({ value: Math.log10(v), label: String(v) }));
}

// The sizes of the errors, which the axes show: each as decided (its
// digits sure), null where none is.
function sizes(points) {
    const size = (e) => e === null ? null : Math.abs(e.value);
    return points.map((p) => ({
        n: p.n, result: size(p.result), trapezoid: size(p.trapezoid),
        rule: size(p.rule), ruleTrapezoid: size(p.ruleTrapezoid) }));
}

// The decades of every error above 0 that the figure draws.
function decades(points) {
    const values = [];
    for (const p of points) {
        for (const key of ['result', 'trapezoid', 'rule', 'ruleTrapezoid']) {
            if (p[key] > 0) {
                values.push(Math.log10(p[key]));
            }
        }
    }
    return values;
}

// The scales of the plot: across, from 1 step to limit; down, over the
// decades of values.  They span whole decades, so that at least two
// ticks are labelled.  They keep room a decade up for the slope lines
// where they start (starts).
function axesOf(plot, limit, values, starts) {
    const bottom = Math.floor(Math.min(...values) - 0.3);
    let top = Math.ceil(Math.max(...values) + 0.3);
    for (const e of starts) {
        if (e) {
            top = Math.max(top, Math.ceil(Math.log10(e * ABOVE) + 0.3));
        }
    }
    return { sx: D.scale(0, Math.log10(limit), plot.left, plot.right),
             sy: D.scale(bottom, top, plot.bottom, plot.top), top, bottom };
}

// Each rule's own error as a line through its points, broken where it
// is lost in double rounding; then the trapezoid rule's errors and the
// program's, as dots.
function drawErrors(svg, axes, points) {
    const x = (p) => axes.sx(Math.log10(p.n));
    const y = (value) => axes.sy(Math.log10(value));
    const ownError = (name, key) => {
        const runs = [];
        let run = [];
        for (const p of points) {
            if (p[key] > 0) {
                run.push(x(p) + ',' + y(p[key]));
            } else if (run.length > 0) {
                runs.push(run);
                run = [];
            }
        }
        if (run.length > 0) {
            runs.push(run);
        }
        // A run of one point is a dot: a line of a tenth of a unit.
        D.path(svg, name, runs.map((r) =>
            'M' + r.join(' L') + (r.length === 1 ? ' l0.1,0' : '')));
    };
    ownError('blad-reguly-trapezow', 'ruleTrapezoid');
    ownError('blad-reguly', 'rule');
    D.path(svg, 'bledy-trapezow', points.filter((p) => p.trapezoid > 0)
        .map((p) => D.dot(x(p), y(p.trapezoid), 1.6)));
    D.path(svg, 'bledy', points.filter((p) => p.result > 0)
        .map((p) => D.dot(x(p), y(p.result), 2)));
}

// The axes: the numbers of steps across, the decades of the error up,
// at most one labelled decade per 30 pixels.
function drawAxes(svg, plot, axes, limit, texts) {
    const wide = plot.right - plot.left > 400;
    D.xAxis(svg, plot, stepTicks(limit, wide), axes.sx, texts.axisSteps);
    const { top, bottom } = axes;
    const every = Math.ceil((top - bottom) * 30 / (plot.bottom - plot.top));
    const yTicks = [];
    for (let e = bottom; e <= top; e++) {
        if (e % every === 0) {
            yTicks.push({ value: e, label: simpsonIntegral.written(false, '1', e) });
        }
    }
    D.yAxis(svg, plot, yTicks, axes.sy, texts.axisError);
}

// Draws the figure into svg for data {exact, points} (the errors job of
// jobs.js) and the step limit, with texts; marks n steps.
export function draw(svg, data, limit, n, texts) {
    const points = sizes(data.points);
    const zero = points.filter((p) => p.result === 0).length;
    const notFinite = points.filter((p) => p.result === null).length;
    const title = texts.errorTitle(limit);
    const left = texts.errorLeft(zero, notFinite);
    const values = decades(points);
    if (values.length === 0) {
        const empty = D.frame(svg, title, texts.errorNone + left + '.');
        D.element(svg, 'text', { x: (empty.left + empty.right) / 2,
                                 y: (empty.top + empty.bottom) / 2,
                                 'text-anchor': 'middle' },
                  zero === points.length ? texts.errorExact : texts.errorNoFinite);
        return;
    }
    const simpson = anchor(points, 'rule');
    const trapezoid = anchor(points, 'ruleTrapezoid');
    const exactText = data.exact === null ? texts.tooSmall : data.exact.text;
    const plot = D.frame(svg, title, texts.errorDescription(exactText, left,
        texts.errorAnchors(simpson && simpson.n, trapezoid && trapezoid.n)));
    const floor = floorOf(data.exact);
    if (floor > 0) {
        values.push(Math.log10(floor));
    }
    const axes = axesOf(plot, limit, values,
                        [simpson && simpson.rule, trapezoid && trapezoid.ruleTrapezoid]);
    if (simpson !== null) {
        slope(svg, 'nachylenie', simpson.n, simpson.rule * ABOVE, -4, limit, axes);
    }
    if (trapezoid !== null) {
        slope(svg, 'nachylenie-trapez', trapezoid.n, trapezoid.ruleTrapezoid * ABOVE,
              -2, limit, axes);
    }
    if (floor > 0) {
        const fy = axes.sy(Math.log10(floor));
        D.element(svg, 'line', { class: 'granica', x1: plot.left, y1: fy,
                                 x2: plot.right, y2: fy });
    }
    drawErrors(svg, axes, points);
    drawAxes(svg, plot, axes, limit, texts);
    svg.figureAxes = { axes, points };
    mark(svg, n);
}

// Marks the result for n steps, drawn last, over its neighbours.
export function mark(svg, n) {
    const before = svg.querySelector('.biezacy');
    if (before !== null) {
        before.remove();
    }
    const drawn = svg.figureAxes;
    if (!drawn) {
        return;
    }
    drawn.points.some((p) => {
        if (p.n !== n || !(p.result > 0)) {
            return false;
        }
        D.element(svg, 'circle', {
            class: 'biezacy', cx: drawn.axes.sx(Math.log10(p.n)),
            cy: drawn.axes.sy(Math.log10(p.result)), r: 5, 'data-n': n,
        });
        return true;
    });
}

// The figure's numbers as a table, in body.  A row holds a number of
// steps and the errors drawn, each with the digits that are sure.
// Where the rule's own error is lost in double rounding, a word says
// so; where the result is not finite, the cell is empty.
export function table(body, data, texts) {
    const rows = body.ownerDocument.createDocumentFragment();
    cells(data, texts).forEach((line) => {
        const row = body.ownerDocument.createElement('tr');
        line.forEach((text) => {
            const td = body.ownerDocument.createElement('td');
            td.textContent = text;
            row.appendChild(td);
        });
        rows.appendChild(row);
    });
    body.textContent = '';
    body.appendChild(rows);
}
// Each row's texts: the number of steps and the errors; a sum that
// overflowed beside a finite result says so.
function cells(data, texts) {
    return data.points.map((p) => {
        const finite = p.result !== null;
        const cell = function (key) {
            return p[key] !== null ? p[key].text : !finite ? ''
                : p.overflowed[key] ? texts.overflowed : texts.lost;
        };
        return [String(p.n), cell('result'), cell('rule'), cell('trapezoid')];
    });
}

// The same as rows of texts, the header's first: for a CSV file.
export function rows(data, texts) {
    return [['kolumna-kroki', 'kolumna-wynik', 'kolumna-regula', 'kolumna-trapez']
        .map((id) => texts.fixed[id])].concat(cells(data, texts));
}
