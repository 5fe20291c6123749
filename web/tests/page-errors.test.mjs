// The error figure and the error's parts in Chromium, read as a person
// reads them: each dot's height on the labelled axes against the error of
// the program's float result for its number of steps, taken against
// mpmath's integral; the rule's own error, and the slope lines through it;
// the page's trapezoid rule beside it; the six-digit floor; the parts of
// the error as mpmath gives them (web/tests/parts.json); the folded table.

import { readFileSync } from 'node:fs';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { answerFor, limitOf, lineFor, open, query, session, settled } from './page.mjs';
import { expected as results } from './results.mjs';
import * as integral from '../integral.js';
import pl from '../texts-pl.js';

const shared = session('errors');
const parts = JSON.parse(readFileSync(new URL('parts.json', import.meta.url), 'utf8')).rows;

// What the error figure draws, in the SVG's own units; run in the page.
function drawn() {
    const svg = document.getElementById('wykres-bledu');
    const number = (e, name) => Number(e.getAttribute(name));
    const ticks = (axis, coordinate) => [...svg.querySelectorAll(`.${axis} line`)]
        .map((line, i) => ({ at: number(line, coordinate),
                             label: svg.querySelectorAll(`.${axis} text`)[i].textContent }));
    const frame = svg.querySelector('rect');
    const line = (name) => {
        const e = svg.querySelector(name);
        return e && ['x1', 'y1', 'x2', 'y2'].map((k) => number(e, k));
    };
    // The centres of the dots of a path of dots, each 'M x-r,y a...'.
    const dots = (name) => {
        const path = svg.querySelector(`.${name}`);
        return path === null ? [] : [...path.getAttribute('d').matchAll(
            /M([-\d.e]+),([-\d.e]+) a([\d.e]+)/g)].map((m) => ({
            x: Number(m[1]) + Number(m[3]), y: Number(m[2]) }));
    };
    const vertices = (name) => {
        const path = svg.querySelector(`.${name}`);
        return path === null ? [] : [...path.getAttribute('d')
            .matchAll(/[ML]([-\d.e]+),([-\d.e]+)/g)].map((m) => ({ x: Number(m[1]), y: Number(m[2]) }));
    };
    return {
        x: ticks('os-x', 'x1'), y: ticks('os-y', 'y1'),
        top: number(frame, 'y'), bottom: number(frame, 'y') + number(frame, 'height'),
        results: dots('bledy'), trapezoids: dots('bledy-trapezow'),
        rule: vertices('blad-reguly'), ruleTrapezoid: vertices('blad-reguly-trapezow'),
        floor: line('.granica'), slope: line('.nachylenie'),
        slopeTrapezoid: line('.nachylenie-trapez'),
        current: (() => {
            const c = svg.querySelector('.biezacy');
            return c && { n: number(c, 'data-n'), x: number(c, 'cx'), y: number(c, 'cy') };
        })(),
        description: document.getElementById('wykres-bledu-opis').textContent,
    };
}

// The straight line through labelled ticks: value -> position.
function axis(ticks, value) {
    const points = ticks.map((t) => ({ v: value(t.label), at: t.at }));
    const [p, q] = [points[0], points[points.length - 1]];
    const perUnit = (q.at - p.at) / (q.v - p.v);
    for (const t of points) {
        assert.ok(Math.abs(p.at + (t.v - p.v) * perUnit - t.at) < 1e-6, 'ticks evenly spaced');
    }
    return { at: (v) => p.at + (v - p.v) * perUnit, perUnit };
}

// Both axes of the error figure, logarithmic, as their labels give them.
function logAxes(figure) {
    const log = (label) => Math.log10(Number(label));
    return { sx: axis(figure.x, log), sy: axis(figure.y, log) };
}

// The slope of a line [x1, y1, x2, y2] on those axes.
function rise(line, { sx, sy }) {
    return ((line[3] - line[1]) / sy.perUnit) / ((line[2] - line[0]) / sx.perUnit);
}

// The program's float results and Simpson's rule on the exact nodes in
// double, for every number of steps, from the module in the page.
function sweepIn(page, a, b) {
    return page.evaluate(async ([a, b]) => {
        const module = await simpsonModule;
        const { mostSteps } = await simpsonProgram.describe(module);
        const read = await simpsonProgram.read(module, `${a}\n${b}\n1\n`);
        const s = await simpsonProgram.sweep(module, read.pp, read.kp, 1, mostSteps);
        return { results: Array.from(s.results), trapezoid: Array.from(s.trapezoid),
                 simpsonExact: Array.from(s.simpsonExact),
                 trapezoidExact: Array.from(s.trapezoidExact) };
    }, [a, b]);
}

// The numbers of steps that the figure shows, as its folded table lists
// them: every one up to 1000, and beyond that at most 2.4 percent apart,
// up to the limit.
async function countsShown(page, limit) {
    const wasOpen = await page.locator('#dane-bledu').evaluate((d) => d.open);
    if (!wasOpen) {
        await page.locator('#dane-bledu summary').click();
    }
    await page.locator('#dane tr').first().waitFor();
    const counts = (await page.locator('#dane tr td:first-child').allTextContents())
        .map(Number);
    if (!wasOpen) {
        await page.locator('#dane-bledu summary').click();
    }
    const every = Math.min(limit, 1000);
    assert.deepEqual(counts.slice(0, every), Array.from({ length: every }, (_, i) => i + 1));
    assert.equal(counts.at(-1), limit);
    for (let i = every; i < counts.length; i++) {
        assert.ok(counts[i] > counts[i - 1] && counts[i] <= Math.ceil(counts[i - 1] * 1.024),
                  `${counts[i - 1]} steps, then ${counts[i]}`);
    }
    return counts;
}

describe('the error figure', () => {
    let page;
    let limit;
    before(async () => {
        ({ page } = await open(shared, shared.base));
        await lineFor(page, query('0', '1', '10'));
        limit = await limitOf(page);
    });
    after(async () => page.close());

    // A figure is drawn anew for other ends: with the same end, the ends
    // swapped, or the same width as the last figure's.
    for (const [first, then] of [[['0', '1', '10'], ['-1', '1', '100']],
                                 [['0', '1', '10'], ['1', '0', '10']],
                                 [['0', '1', '10'], ['1e+0', '2', '3']]]) {
        test(`is drawn anew for ${then.slice(0, 2)} after ${first.slice(0, 2)}`, async () => {
            await answerFor(page, ...first);
            await settled(page, query(...first));
            await answerFor(page, ...then);
            await settled(page, query(...then));
            const { description } = await page.evaluate(drawn);
            assert.ok(description.includes(results(...then).exact), description);
        });
    }

    // After a refusal, which hides it, the figure of the same ends shows
    // again, marked at the new number of steps.
    // An interval of no width: every result exact, no error to draw, and
    // the figure says so.
    test('1 1 10: every result exact, and the figure says so', async () => {
        await answerFor(page, '1', '1', '10');
        await settled(page, query('1', '1', '10'));
        assert.deepEqual(await page.locator('#wykres-bledu text').allTextContents(),
                         [pl.errorExact]);
        assert.equal(await page.locator('#wykres-bledu-opis').textContent(),
                     pl.errorNone + pl.errorLeft(limit, 0) + '.');
        // In the middle of the frame.
        const apart = await page.evaluate(() => {
            const svg = document.getElementById('wykres-bledu');
            const middle = (b) => [b.x + b.width / 2, b.y + b.height / 2];
            const [tx, ty] = middle(svg.querySelector('text').getBBox());
            const [fx, fy] = middle(svg.querySelector('.ramka').getBBox());
            return Math.hypot(tx - fx, ty - fy);
        });
        assert.ok(apart < 6, `the text ${apart} units from the frame's middle`);
    });

    test('shows again after a refusal, for the same ends', async () => {
        await answerFor(page, '0', '1', '10');
        await settled(page, query('0', '1', '10'));
        await answerFor(page, '0', '1', 'x');
        assert.equal(await page.locator('#zbieznosc').isHidden(), true);
        await answerFor(page, '0', '1', '11');
        await settled(page, query('0', '1', '11'));
        assert.equal(await page.locator('#zbieznosc').isHidden(), false);
        assert.equal((await page.evaluate(drawn)).current.n, 11);
    });

    // Intervals, with mpmath's integral from the floats of their ends
    // (tests/results.tsv).
    const figures = [
        ['0', '10', '20', { rule: true }],
        ['0', '0.001', '10', { rule: false }],
        ['-1', '1', '100', { rule: true }],
        // Both slope lines meet the frame's bottom before the limit.
        ['-10', '10', '10', { rule: true }],
        // The smallest error, 10^-12.05, lies under 10^-12 by less
        // than a third of a decade: the frame's bottom is 10^-13.
        ['0', '3', '4', { rule: true }],
        ['-3', '1', '5', { rule: true }],
        ['-3.4028234e38', '3.4028234e38', '10', { notFinite: true }],
    ];
    for (const [a, b, n, expected] of figures) {
        const exact = Number(results(a, b, n).integral);
        test(`${a} ${b} ${n}: every mark where its error puts it`, async () => {
            await answerFor(page, a, b, n);
            await settled(page, query(a, b, n)).catch(() => {});
            await page.locator(`#zbieznosc[data-stan="gotowe"][data-zapytanie="${query(a, b, n)}"]`)
                .waitFor({ state: 'attached' });
            const figure = await page.evaluate(drawn);
            const sweep = await sweepIn(page, a, b);
            assert.ok(figure.x.length >= 2 && figure.y.length >= 2,
                      'two labelled ticks on each axis at least');
            const axes = logAxes(figure);
            const { sx, sy } = axes;
            // At most one labelled decade per 30 units up, the highest
            // less than that spacing under the frame's top.
            const spacing = Math.abs(figure.y[1].at - figure.y[0].at);
            assert.ok(spacing >= 30 - 1e-9, `labelled decades ${spacing} apart`);
            assert.ok(Math.min(...figure.y.map((t) => t.at)) - figure.top < spacing - 1e-9,
                      'a labelled decade near the top');
            assert.equal(figure.x.at(-1).label, String(limit), 'the axis ends at the limit');
            // At the powers of ten below four fifths of the limit, on a
            // figure as narrow as this one.
            assert.deepEqual(figure.x.map((t) => t.label), ['1', '10', '100', String(limit)]);
            const counts = await countsShown(page, limit);
            const errorAt = (k) => Math.abs(sweep.results[k] - exact);
            // Every error drawn inside the frame.
            for (const mark of [...figure.results, ...figure.trapezoids, ...figure.rule,
                                ...figure.ruleTrapezoid]) {
                assert.ok(mark.y >= figure.top && mark.y <= figure.bottom,
                          `a mark at ${mark.y}, the frame from ${figure.top} to ${figure.bottom}`);
            }
            const finite = counts.filter((k) => isFinite(errorAt(k)) && errorAt(k) > 0);
            assert.equal(figure.results.length, finite.length);
            figure.results.forEach((dot, i) => {
                const k = finite[i];
                assert.ok(Math.abs(dot.x - sx.at(Math.log10(k))) < 0.5, `n ${k}`);
                assert.ok(Math.abs(dot.y - sy.at(Math.log10(errorAt(k)))) < 0.5,
                          `the float error at ${k} steps, ${errorAt(k)}`);
            });
            // The page's trapezoid rule in float, on the same points.
            const trapezoid = counts.filter((k) => Math.abs(sweep.trapezoid[k] - exact) > 0);
            if (!expected.notFinite) {
                assert.equal(figure.trapezoids.length, trapezoid.length);
                figure.trapezoids.forEach((dot, i) => {
                    const k = trapezoid[i];
                    assert.ok(Math.abs(dot.y - sy.at(Math.log10(Math.abs(
                        sweep.trapezoid[k] - exact)))) < 0.5, `trapezoids at ${k}`);
                });
            }
            const floor = 0.5 * Math.pow(10, Math.floor(Math.log10(exact)) - 5);
            assert.ok(Math.abs(figure.floor[1] - sy.at(Math.log10(floor))) < 0.5,
                      'the floor at half a unit of the sixth digit');
            assert.ok(figure.floor[1] >= figure.top && figure.floor[1] <= figure.bottom,
                      'the floor inside the frame');
            if (expected.notFinite) {
                const left = counts.filter((k) => !isFinite(sweep.results[k])).length;
                assert.match(figure.description, new RegExp(
                    `dla ${left} liczb kroków wynik nie jest liczbą skończoną`));
            }
            if (expected.rule === false) {
                // Lost in double rounding: neither the line nor its slope.
                assert.equal(figure.rule.length, 0);
                assert.equal(figure.slope, null);
            } else if (expected.rule) {
                // Each rule's own error, each vertex at its place; the line
                // of slope -4 a decade above Simpson's last, and of -2 a
                // decade above the trapezoid rule's, so that both show.
                for (const [vertices, own, line, slope] of [
                    [figure.rule, sweep.simpsonExact, figure.slope, -4],
                    [figure.ruleTrapezoid, sweep.trapezoidExact, figure.slopeTrapezoid, -2]]) {
                    assert.ok(vertices.length > 5);
                    for (const vertex of vertices) {
                        const k = counts.find((c) =>
                            Math.abs(sx.at(Math.log10(c)) - vertex.x) < 1e-6);
                        const e = Math.abs(own[k] - exact);
                        assert.ok(Math.abs(vertex.y - sy.at(Math.log10(e))) < 1,
                                  `slope ${slope}: the rule's own error at ${k}`);
                    }
                    assert.ok(Math.abs(rise(line, axes) - slope) < 1e-9, `slope ${slope}`);
                    const last = vertices.at(-1);
                    const [x1, y1, x2, y2] = line;
                    assert.ok(x1 <= last.x && last.x <= x2,
                              `the line of slope ${slope} drawn above its rule's last error`);
                    assert.ok(Math.abs(y1 + (last.x - x1) * (y2 - y1) / (x2 - x1) -
                                       (last.y + sy.perUnit)) < 0.5,
                              `the line of slope ${slope} a decade above its rule's own error`);
                    // From 1 step or the frame's top to the limit or its
                    // bottom, whichever it meets first.
                    const near = (u, v) => Math.abs(u - v) < 0.5;
                    assert.ok(near(x1, sx.at(0)) && y1 >= figure.top - 0.5 ||
                              near(y1, figure.top) && x1 >= sx.at(0), `slope ${slope} starts`);
                    assert.ok(near(x2, sx.at(Math.log10(limit))) && y2 <= figure.bottom + 0.5 ||
                              near(y2, figure.bottom) && x2 <= sx.at(Math.log10(limit)),
                              `slope ${slope} ends`);
                }
            }
            if (!expected.notFinite) {
                // The current number of steps marked on its dot.
                assert.equal(figure.current.n, Number(n));
                assert.ok(Math.abs(figure.current.y -
                                   sy.at(Math.log10(errorAt(Number(n))))) < 0.5);
            }
        });
    }

    // The parts of the error, the trapezoid rule and the identity, every
    // word as the page writes them, each number mpmath's and each float
    // as C's %g writes it (parts.json); a float shown whole where its
    // whole value is short.  Over rows whose last node is b and not, and
    // one whose b takes all nine digits.
    const floatText = (f) => (f.whole.replace(/^-?0?\.?0*/, '').length <= 40 &&
                              f.whole !== f.nine ? pl.exactly(f.nine, f.whole) : f.nine);
    const inWords = parts.filter(({ answers }, i) => i < 4 || answers.join(' ') === '2.36 -4.21 13');
    for (const { answers, program, expected: e } of inWords) {
        test(`${answers.join(' ')}: the error in its parts, in words`, async () => {
            await answerFor(page, ...answers);
            await settled(page, query(...answers));
            const f = e.floats;
            const drift = program.x.at(-1) === program.kp ? null : e.nodes;
            // Every node, so that a word left of an earlier computation shows.
            const parts = await page.locator('#czesci').evaluate((el) =>
                [...el.childNodes].map((c) => (c.tagName === 'UL'
                    ? [...c.children].map((li) => li.textContent) : c.textContent)));
            const figure = await page.evaluate(drawn);
            const at = logAxes(figure).sx.at(Math.log10(Number(answers[2])));
            // Where the figure has no vertex of the rule's own error at
            // these steps, the text says why.
            const inFigure = figure.rule.some((vertex) => Math.abs(vertex.x - at) < 1e-6);
            assert.deepEqual(parts, [
                pl.partsTitle + ':',
                [pl.partStep(e.h, floatText(f.last), f.kp.nine, drift),
                 pl.partFloat(floatText(f.result), e.float),
                 pl.partPrinting(e.printing, e.whole),
                 pl.partRule(e.rule) + (inFigure ? '' : pl.ruleNotDrawn),
                 pl.partRounding(e.rounding, e.nodes, e.arithmetic)],
                pl.rules[e.rules]]);
            const trapezoid = await page.locator('#trapez').textContent();
            assert.ok(trapezoid.startsWith(pl.trapezoid(program.n, f.t2n.nine, e.t2n,
                                                         f.tn.nine, e.tn)), trapezoid);
            assert.equal(await page.locator('#tozsamosc').textContent(),
                         pl.identity(e.identity, f.result.nine));
            assert.equal(program.n, Number(answers[2]));
        });
    }

    // The legend shows each mark in the colour it is drawn in, and a line
    // as solid or broken as it is drawn: on the screen, in forced colours
    // and on paper, which prints its swatches' grounds.
    for (const media of [{}, { forcedColors: 'active' }, { media: 'print' }]) {
        test(`the legend shows each mark as it is drawn: ${JSON.stringify(media)}`,
            async () => {
            await answerFor(page, '0', '10', '20');
            await settled(page, query('0', '10', '20'));
            await page.emulateMedia({ media: 'screen', forcedColors: 'none', ...media });
            const printed = await page.evaluate(() => [...document.querySelectorAll('.znak')]
                .filter((e) => getComputedStyle(e).printColorAdjust !== 'exact').length);
            const pairs = await page.evaluate(() => {
                const style = (selector) => getComputedStyle(document.querySelector(selector));
                // [swatch, mark, whether the mark is a line]
                return [['znak-wynik', 'bledy', false], ['znak-regula', 'blad-reguly', true],
                        ['znak-regula-trapez', 'blad-reguly-trapezow', true],
                        ['znak-trapez', 'bledy-trapezow', false],
                        ['znak-nachylenie', 'nachylenie', true],
                        ['znak-nachylenie-trapez', 'nachylenie-trapez', true],
                        ['znak-granica', 'granica', true], ['znak-biezacy', 'biezacy', false]]
                    .map(([swatch, mark, line]) => {
                        const s = style(`.legenda .${swatch}`);
                        const m = style(`#wykres-bledu .${mark}`);
                        return { swatch, line,
                                 colours: [swatch === 'znak-biezacy' ? s.backgroundColor
                                     : s.borderTopColor, line ? m.stroke : m.fill],
                                 solid: [s.borderTopStyle === 'solid',
                                         m.strokeDasharray === 'none'] };
                    });
            });
            await page.emulateMedia({ media: 'screen', forcedColors: 'none' });
            assert.equal(printed, 0, 'swatches whose ground paper leaves out');
            for (const { swatch, line, colours, solid } of pairs) {
                assert.equal(colours[0], colours[1], `${swatch}: its colour`);
                if (line) {
                    assert.equal(solid[0], solid[1], `${swatch}: solid or broken`);
                }
            }
        });
    }

    // Where the page's trapezoid rule comes closer than the program's
    // result on the same points, the page says so, and why: over a step or
    // two the rule's own error, at many steps rounding; elsewhere nothing.
    // Closer for certain by mpmath's three digits, each within half a
    // unit of its last.
    const surelyBelow = (x, y) => {
        const half = (text) => 0.5 * 10 ** (Math.floor(Math.log10(Math.abs(Number(text)))) -
                                            text.replace(/e.*|[-.]/g, '')
                                                .replace(/^0+/, '').length + 1);
        return Math.abs(Number(x)) + half(x) < Math.abs(Number(y)) - half(y);
    };
    for (const answers of [['-3', '1', '1'], ['-3', '1', '2'], ['0', '1', '248'],
                           ['0', '1', '10']]) {
        test(`${answers.join(' ')}: the page says where the trapezoid rule comes closer`,
            async () => {
                const e = parts.find((row) => row.answers.join(' ') === answers.join(' '))
                    .expected;
                const why = !surelyBelow(e.t2n, e.float) ? null
                    : Math.abs(Number(e.rule)) > Math.abs(Number(e.rounding)) ? 'rule'
                        : 'rounding';
                await answerFor(page, ...answers);
                await settled(page, query(...answers));
                const text = await page.locator('#trapez').textContent();
                if (why === null) {
                    assert.ok(!text.includes('bliżej'), text);
                } else {
                    assert.ok(text.endsWith(pl.trapezoidCloser(why)), text);
                }
            });
    }

    // The figure's numbers as text: a row for each number of steps.
    test('the folded table holds the figure\'s numbers', async () => {
        await answerFor(page, '0', '1', '10');
        await settled(page, query('0', '1', '10'));
        await page.locator('#dane-bledu summary').click();
        await countsShown(page, limit);
        const first = await page.locator('#dane tr').first().locator('td').allTextContents();
        // One step on [0, 1]: the float error, the rule's own the same,
        // the trapezoid rule's (parts.json).
        const one = parts.find((row) => row.answers.join(' ') === '0 1 1').expected;
        assert.deepEqual(first, ['1', one.float, one.rule, one.t2n]);
        await page.locator('#dane-bledu summary').click();
    });

    // An open table follows a figure drawn anew: it holds what it holds
    // when opened afresh.
    test('the open table follows the figure to new ends', async () => {
        await answerFor(page, '0', '1', '10');
        await settled(page, query('0', '1', '10'));
        await page.locator('#dane-bledu summary').click();
        await page.locator('#dane tr').first().waitFor();
        await answerFor(page, '0', '10', '20');
        await settled(page, query('0', '10', '20'));
        const kept = await page.locator('#dane').textContent();
        await page.locator('#dane-bledu summary').click();
        await page.locator('#dane-bledu summary').click();
        await page.locator('#dane tr').first().waitFor();
        assert.equal(kept, await page.locator('#dane').textContent());
        await page.locator('#dane-bledu summary').click();
    });

    // Where the trapezoid rule's float sum overflows and the program's
    // result does not, the table says the sum overflowed: a float's error
    // is decided exactly, so no cell of the trapezoid rule is ever lost.
    for (const answers of [['-3.4e38', '3.4e38', '4'], ['-3e38', '3e38', '1'],
                           ['3.4e38', '-3.4e38', '3']]) {
        test(`${answers.join(' ')}: the table says where a sum overflowed`, async () => {
            await answerFor(page, ...answers);
            await settled(page, query(...answers));
            await page.locator('#dane-bledu summary').click();
            await countsShown(page, limit);
            const rows = await page.locator('#dane tr').evaluateAll((trs) =>
                trs.map((tr) => [...tr.children].map((td) => td.textContent)));
            const finite = rows.filter((cells) => cells[1] !== '');
            assert.ok(finite.length > 0, 'no finite result');
            assert.deepEqual(finite.filter((cells) => cells[3] === pl.lost), []);
            assert.ok(finite.some((cells) => cells[3] === pl.overflowed),
                      'no overflowed sum');
            await page.locator('#dane-bledu summary').click();
        });
    }

    // A rule's own error that is sure at one number of steps alone,
    // between others lost in double rounding or after them, is drawn as
    // a dot, a line a tenth of a unit long: the line has a vertex for
    // each number of the table's column of the rule.
    for (const [a, b] of [['0', '0.003'], ['0', '0.2']]) {
        test(`${a} ${b}: a rule's own error sure at one number of steps is a dot`, async () => {
            await answerFor(page, a, b, '1');
            await settled(page, query(a, b, '1'));
            await page.locator('#dane-bledu summary').click();
            await page.locator('#dane tr').first().waitFor();
            const column = await page.locator('#dane tr td:nth-child(3)').allTextContents();
            await page.locator('#dane-bledu summary').click();
            const d = await page.locator('#wykres-bledu .blad-reguly').getAttribute('d');
            const runs = d.split('M').slice(1).map((run) => run.trim());
            const lengths = runs.map((run) => run.split(' L').length);
            assert.ok(lengths.includes(1), 'a run of one');
            runs.forEach((run, k) => assert.equal(run.endsWith(' l0.1,0'), lengths[k] === 1, run));
            assert.equal(lengths.reduce((sum, n) => sum + n, 0),
                         column.filter((text) => ![pl.lost, '', '0'].includes(text)).length);
        });
    }

    // Every number of the table right to its last digit against mpmath's
    // (parts.json's rows of the figure), at any interval, however short:
    // the errors of the result and of the trapezoid rule with three digits,
    // the rule's own with those its double rounding leaves sure, or the
    // word that says they are lost; and the rule's own error drawn where,
    // and only where, the table has it.
    const figureRows = JSON.parse(readFileSync(new URL('parts.json', import.meta.url),
                                               'utf8')).figure;
    const figureIntervals = [...new Set(figureRows.map((r) => `${r.a} ${r.b}`))];
    for (const interval of figureIntervals) {
        const [a, b] = interval.split(' ');
        test(`${a} ${b}: the folded table is mpmath's, and the figure draws what it holds`,
            async () => {
                await answerFor(page, a, b, '1');
                await settled(page, query(a, b, '1'));
                await page.locator('#dane-bledu summary').click();
                await countsShown(page, limit);
                const table = new Map((await page.locator('#dane tr').evaluateAll((trs) =>
                    trs.map((tr) => [...tr.children].map((td) => td.textContent))))
                    .map((cells) => [Number(cells[0]), cells]));
                for (const row of figureRows.filter((r) => `${r.a} ${r.b}` === interval &&
                                                           r.n <= limit)) {
                    const [, result, rule, trapezoid] = table.get(row.n);
                    assert.equal(result, row.result, `the result's error at ${row.n}`);
                    assert.equal(trapezoid, row.trapezoid, `the trapezoids' error at ${row.n}`);
                    if (rule !== pl.lost) {
                        // As many digits as the page vouches for, written as
                        // it writes them (%#.kg).
                        const digits = rule.replace(/^-|e.*$/g, '').replace('.', '')
                            .replace(/^0+/, '').length;
                        const [mantissa, exponent] = Math.abs(Number(row.rule))
                            .toExponential(digits - 1).split('e');
                        assert.equal(rule, integral.written(row.rule.startsWith('-'),
                            mantissa.replace('.', ''), Number(exponent)),
                                     `the rule's own error at ${row.n}`);
                    }
                }
                const written = [...table.values()].filter((cells) =>
                    cells[2] !== pl.lost && cells[2] !== '' && cells[2] !== '0');
                const figure = await page.evaluate(drawn);
                assert.equal(figure.rule.length, written.length,
                             'a vertex for each rule\'s error in the table');
                await page.locator('#dane-bledu summary').click();
            });
    }
});
