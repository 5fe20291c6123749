// The rule's picture in Chromium: a parabola for each step, every point
// where the program evaluates f, the boundaries where they stand apart,
// the area in the colour of its sign, a and b; a point's x and f(x) under
// the pointer, after a tap and from the keyboard, inside the frame; the
// table of the points; the trapezoids on the same points.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { answerFor, limitOf, lineFor, marks, open, query, session, settled } from './page.mjs';
import * as integral from '../integral.js';
import { expected as results } from './results.mjs';
import pl from '../texts-pl.js';

const shared = session('rule');

// The file that a button saves: its name and its text.
async function savedBy(page, id) {
    const [download] = await Promise.all([page.waitForEvent('download'),
                                          page.locator(id).click()]);
    const chunks = [];
    for await (const chunk of await download.createReadStream()) {
        chunks.push(chunk);
    }
    return { name: download.suggestedFilename(),
             text: Buffer.concat(chunks).toString('utf8') };
}

// A saved SVG read alone, in a page of its own: its texts, those that lie
// outside its picture, its ground and its curves' colours.
async function readAlone(text) {
    const alone = await shared.browser.newPage();
    await alone.setContent(text.replace(/^<\?xml[^>]*>/, ''));
    const read = await alone.evaluate(() => {
        const svg = document.querySelector('svg');
        const view = svg.viewBox.baseVal;
        const picture = svg.querySelector('g[transform]').getBoundingClientRect();
        const texts = [...svg.querySelectorAll('text')];
        return {
            all: texts.map((t) => t.textContent).join('\n'),
            weights: Object.fromEntries(texts.map((t) => [t.textContent,
                                                          getComputedStyle(t).fontWeight])),
            outside: texts.filter((t) => {
                const b = t.getBBox();
                return b.x < 0 || b.y < 0 || b.x + b.width > view.width ||
                    b.y + b.height > view.height;
            }).map((t) => t.textContent),
            ground: getComputedStyle(svg.querySelector('rect')).fill,
            root: [svg.getAttributeNames().filter((a) => !a.startsWith('data-')).sort(),
                   svg.getAttribute('width'),
                   svg.getAttribute('height'), `0 0 ${view.width} ${view.height}`],
            marks: [...svg.querySelector('g[transform]').querySelectorAll('*')].map((e) =>
                [e.tagName, getComputedStyle(e).fill, getComputedStyle(e).stroke]),
            // The texts about the picture: each above or below it, and
            // their colours.
            over: texts.filter((t) => {
                const b = t.getBoundingClientRect();
                return t.closest('g[transform]') === null &&
                    b.bottom > picture.top + 1 && b.top < picture.bottom - 1;
            }).map((t) => t.textContent),
            crowded: texts.filter((t, k) => t.closest('g[transform]') === null &&
                texts.slice(k + 1).some((u) => {
                    const [a, b] = [t.getBBox(), u.getBBox()];
                    return u.closest('g[transform]') === null && a.y + 2 < b.y + b.height &&
                        b.y + 2 < a.y + a.height && a.x < b.x + b.width && b.x < a.x + a.width;
                })).map((t) => t.textContent),
            colours: [...new Set(texts.filter((t) => t.closest('g[transform]') === null)
                .map((t) => getComputedStyle(t).fill))],
            // The legend's swatches, each a mark of the svg itself: where
            // each stands, and the middles of the lines beside them.
            swatches: [...svg.querySelectorAll(':scope > circle, :scope > line')].map((e) => {
                const b = e.getBBox();
                return { left: b.x, right: b.x + b.width, middle: b.y + b.height / 2 };
            }),
            legend: texts.filter((t) => t.getAttribute('x') === '38').map((t) => {
                const b = t.getBBox();
                return b.y + b.height / 2;
            }),
            curve: [...svg.querySelectorAll('path')].map((p) => getComputedStyle(p).stroke),
        };
    });
    await alone.close();
    return read;
}

// The centres of a path of dots, each drawn as "Mx,y a..." from its left
// edge: [[x, y]] in the picture's units.
function centres(d) {
    return [...d.matchAll(/M([-\d.e]+),([-\d.e]+) a([\d.e]+)/g)]
        .map((m) => [Number(m[1]) + Number(m[3]), Number(m[2])]);
}

// What the area under the parabolas gets wrong, in words: its outline
// leaving the axis or not coming back to it, and the halves of its
// colours not parted at the axis, from the frame's top and to its bottom.
function areaOffAxis(svg) {
    const faults = [];
    const axis = Number(svg.querySelector('.os-zero').getAttribute('y1'));
    const frame = svg.querySelector('.ramka').getBBox();
    const d = svg.querySelector('.pole-pod').getAttribute('d');
    const ys = [...d.matchAll(/[ML]([-\d.e]+),([-\d.e]+)/g)].map((m) => Number(m[2]));
    if (ys[0] !== axis || ys.at(-1) !== axis || !d.endsWith('Z')) {
        faults.push(`the outline from ${ys[0]} to ${ys.at(-1)}, the axis at ${axis}`);
    }
    const half = (id) => svg.querySelector(`#${id} rect`).getBBox();
    const [above, below] = [half('nad-osia'), half('pod-osia')];
    if (above.y !== frame.y || Math.abs(above.y + above.height - axis) > 0.01 ||
        Math.abs(below.y - axis) > 0.01 ||
        Math.abs(below.y + below.height - frame.y - frame.height) > 0.01 ||
        above.x !== frame.x || below.x !== frame.x ||
        above.width !== frame.width || below.width !== frame.width) {
        faults.push('the colours not parted at the axis');
    }
    return faults;
}

// What the readout of a point gets wrong, in words: its ring off the
// point's dot; the readout on the side with less room, or not above the
// point where there is room; its lines outside the frame, over one
// another, out of order or over the point.
function readoutMisplaced() {
    const svg = document.getElementById('rysunek');
    const faults = [];
    const i = Number(svg.dataset.wskazany);
    const pieces = [...svg.querySelector(i % 2 === 0 ? '.wezly' : '.srodki')
        .getAttribute('d').matchAll(/M([-\d.e]+),([-\d.e]+) a([\d.e]+)/g)]
        .map((m) => [Number(m[1]) + Number(m[3]), Number(m[2])]);
    const ring = svg.querySelector('.wskazany');
    const [cx, cy] = [ring.cx.baseVal.value, ring.cy.baseVal.value];
    if (!pieces.some(([x, y]) => Math.abs(x - cx) < 0.01 && Math.abs(y - cy) < 0.01)) {
        faults.push(`the ring at ${cx}, ${cy} on no dot`);
    }
    const frame = svg.querySelector('.ramka').getBBox();
    // The readout stands on the side of the point with more room: its
    // middle left of a point right of the frame's middle, right of the
    // others.
    const label = svg.querySelector('.wskazanie text').getBBox();
    const middle = label.x + label.width / 2;
    if (cx > frame.x + frame.width / 2 ? middle > cx : middle < cx) {
        faults.push('the readout on the side with less room');
    }
    // Above the point, or below it where the frame has no room above.
    if (label.y + label.height > cy && (label.y < cy || cy - frame.y >= label.height + 16)) {
        faults.push('the readout not above the point');
    }
    const lines = [...svg.querySelectorAll('.wskazanie tspan')].map((t) => t.getBBox());
    lines.forEach((b, k) => {
        if (b.x < frame.x || b.y < frame.y || b.x + b.width > frame.x + frame.width ||
            b.y + b.height > frame.y + frame.height) {
            faults.push(`line ${k} outside the frame`);
        }
        if (b.x <= cx && cx <= b.x + b.width && b.y <= cy && cy <= b.y + b.height) {
            faults.push(`line ${k} over the point`);
        }
        if (k > 0 && b.y < lines[k - 1].y + lines[k - 1].height - 2) {
            faults.push(`line ${k} not below line ${k - 1}`);
        }
    });
    return faults;
}

describe('the rule\'s picture', () => {
    let page;
    let limit;
    before(async () => {
        ({ page } = await open(shared, shared.base));
        await lineFor(page, query('0', '1', '10'));
        limit = await limitOf(page);
    });
    after(async () => page.close());

    // The picture holds a parabola for each step, and every point where
    // the program evaluates f: a dot for each node, a circle for each
    // midpoint; the area in two halves, above and below the axis, each in
    // the colour of its sign in the result, which a reversed interval
    // turns; the heading's count in Polish, with the subintervals.
    const pictures = [
        ['0', '1', '1', 1, 2, 'Reguła Simpsona: 1 krok = 2 podprzedziały, od 0 do 1', 'pole-dodatnie'],
        ['0', '3', '4', 4, 5, 'Reguła Simpsona: 4 kroki = 8 podprzedziałów, od 0 do 3', 'pole-dodatnie'],
        ['3', '0', '4', 4, 5, 'Reguła Simpsona: 4 kroki = 8 podprzedziałów, od 3 do 0', 'pole-ujemne'],
        ['0', '3', '22', 22, 23, 'Reguła Simpsona: 22 kroki = 44 podprzedziały, od 0 do 3', 'pole-dodatnie'],
        ['0', '3', '12', 12, 13, 'Reguła Simpsona: 12 kroków = 24 podprzedziały, od 0 do 3', 'pole-dodatnie'],
        ['2', '2', '0', 0, 1, 'Reguła Simpsona: 0 kroków, od 2 do 2', null],
        ['0', '1e30', '7', 7, 8, 'Reguła Simpsona: 7 kroków = 14 podprzedziałów, od 0 do 1e+30',
         'pole-dodatnie'],
        ['0', '1', '-3', 0, 0, 'Reguła Simpsona: -3 kroki, od 0 do 1', null],
        // One end, however large: the picture keeps a width.
        ['1e16', '1e16', '3', 3, 4, 'Reguła Simpsona: 3 kroki = 6 podprzedziałów, od 1e+16 do 1e+16',
         null],
    ];
    for (const [a, b, n, parabolas, nodes, title, above] of pictures) {
        test(`${a} ${b} ${n} draws ${parabolas} parabolas and ${nodes} nodes`, async () => {
            await answerFor(page, a, b, n);
            const figure = page.locator('#rysunek');
            assert.equal(await page.locator('#regula-naglowek').textContent(), title);
            assert.equal(await figure.locator('title').textContent(), title);
            assert.equal(await marks(page, 'parabole'), parabolas);
            assert.equal(await marks(page, 'wezly'), nodes);
            assert.equal(await marks(page, 'srodki'), parabolas);
            const halves = await figure.locator('.pole-pod').evaluateAll(
                (paths) => paths.map((p) => [p.getAttribute('clip-path'),
                                             p.getAttribute('class')]));
            assert.equal(halves.length, parabolas > 0 ? 2 : 0);
            if (above !== null) {
                const below = above === 'pole-dodatnie' ? 'pole-ujemne' : 'pole-dodatnie';
                assert.deepEqual(halves, [['url(#nad-osia)', `pole-pod ${above}`],
                                          ['url(#pod-osia)', `pole-pod ${below}`]]);
            }
            if (parabolas > 0) {
                assert.deepEqual(await figure.evaluate(areaOffAxis), [], `${a} ${b} ${n}`);
            }
            // The description, for a screen reader: the points' count, and
            // whether the interval is reversed.
            const description = await figure.locator('desc').textContent();
            if (parabolas > 0) {
                assert.ok(description.includes(` przez ${2 * parabolas + 1} punktów`), description);
            }
            assert.equal(description.includes('odwrócony'), Number(a) > Number(b), description);
            // Every coordinate is a number: nothing drawn at NaN.
            const markup = await figure.evaluate((svg) => svg.outerHTML);
            assert.doesNotMatch(markup, /NaN|Infinity/);
            assert.ok((await figure.locator('.funkcja').getAttribute('points')).length > 100);
        });
    }

    // f's curve runs from the first node to the last, two vertices a unit
    // across, each on f at its x by the scales that the nodes' dots give.
    const f = (x) => Math.exp(-x * x) + 0.5 + Math.sin(x);
    for (const [a, b, n] of [['0', '3', '4'], ['2.36', '-4.21', '13'], ['-1', '1', '100']]) {
        test(`${a} ${b} ${n}: f's curve runs through f from end to end`, async () => {
            await answerFor(page, a, b, n);
            const vertices = await page.locator('#rysunek .funkcja').evaluate(
                (curve) => [...curve.points].map((p) => [p.x, p.y]));
            const dots = centres(await page.locator('#rysunek .wezly').getAttribute('d'));
            const xs = dots.map((_, i) => Number(a) + i * (Number(b) - Number(a)) / Number(n));
            const across = (dots[n][0] - dots[0][0]) / (xs[n] - xs[0]);
            const x = (X) => xs[0] + (X - dots[0][0]) / across;
            // Up the page by the two nodes whose f lies furthest apart.
            const byF = xs.map((_, i) => i).sort((i, j) => f(xs[i]) - f(xs[j]));
            const [low, high] = [byF[0], byF.at(-1)];
            const up = (dots[high][1] - dots[low][1]) / (f(xs[high]) - f(xs[low]));
            const Y = (v) => dots[low][1] + (v - f(xs[low])) * up;
            const left = Math.min(dots[0][0], dots[n][0]);
            const right = Math.max(dots[0][0], dots[n][0]);
            assert.ok(Math.abs(vertices[0][0] - left) < 0.5, `the curve starts at ${vertices[0][0]}`);
            assert.ok(Math.abs(vertices.at(-1)[0] - right) < 0.5,
                      `the curve ends at ${vertices.at(-1)[0]}, the last node at ${right}`);
            vertices.forEach(([X, y], k) => {
                if (k > 0) {
                    const gap = X - vertices[k - 1][0];
                    assert.ok(gap > 0 && gap <= 0.6, `vertex ${k}: ${gap} units on`);
                }
                assert.ok(Math.abs(y - Y(f(x(X)))) < 0.5, `vertex ${k} at ${X}, ${y}: ` +
                          `f there at ${Y(f(x(X)))}`);
            });
        });
    }

    // Every mark keeps off the frame's top and bottom by 5% of its height:
    // f's curve, the dots and the parabolas.  Among them are the parabola
    // of -1.01 to 1.84 in 1 step, rising 7% of f's span above f's highest;
    // that of 0 to 10 in 1 step, falling 4% of it below f's lowest; and f
    // of -6 to 6 in 1 step, falling far below its parabola.  With the
    // axis, they come within 10% of both.
    for (const [a, b, n] of [['-1.01', '1.84', '1'], ['0', '10', '1'], ['-6', '6', '1'],
                             ['0', '3', '4'], ['2.36', '-4.21', '13']]) {
        test(`${a} ${b} ${n}: every mark keeps off the frame's top and bottom`, async () => {
            await answerFor(page, a, b, n);
            const ys = await page.locator('#rysunek').evaluate((svg) => {
                const along = [];
                // Each parabola, a quadratic Bezier curve, at 100 places.
                for (const m of svg.querySelector('.parabole').getAttribute('d')
                    .matchAll(/M[-\d.e]+,([-\d.e]+) Q[-\d.e]+,([-\d.e]+) [-\d.e]+,([-\d.e]+)/g)) {
                    const [y0, c, y1] = m.slice(1).map(Number);
                    for (let t = 0; t <= 1; t += 0.01) {
                        along.push((1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * c + t * t * y1);
                    }
                }
                const frame = svg.querySelector('.ramka').getBBox();
                return { frame: { y: frame.y, height: frame.height }, along,
                         axis: Number(svg.querySelector('.os-zero').getAttribute('y1')),
                         curve: [...svg.querySelector('.funkcja').points].map((p) => p.y),
                         dots: svg.querySelector('.wezly').getAttribute('d') };
            });
            ys.dots = centres(ys.dots).map(([, dy]) => dy);
            const { y, height } = ys.frame;
            for (const [what, list] of Object.entries({ parabolas: ys.along, curve: ys.curve,
                                                       dots: ys.dots })) {
                const [top, bottom] = [Math.min(...list), Math.max(...list)];
                assert.ok(top >= y + 0.05 * height && bottom <= y + 0.95 * height,
                          `${what} from ${top} to ${bottom}, the frame from ${y} to ${y + height}`);
            }
            const all = [...ys.along, ...ys.curve, ...ys.dots, ys.axis];
            const [top, bottom] = [Math.min(...all), Math.max(...all)];
            assert.ok(top <= y + 0.1 * height && bottom >= y + 0.9 * height,
                      `the marks and the axis from ${top} to ${bottom}, the frame from ${y} ` +
                      `to ${y + height}`);
        });
    }

    // Floats 2 apart, steps of 3.33: the program's last node is 16777228,
    // beyond b, and the picture widens to hold it.
    test('a node beyond b stands inside the frame, the ends to six digits', async () => {
        await answerFor(page, '16777216', '16777226', '3');
        // Each end to six digits, as typed in the title, as drawn in the
        // description.
        assert.equal(await page.locator('#rysunek title').textContent(),
                     'Reguła Simpsona: 3 kroki = 6 podprzedziałów, od 1.67772e+07 do 1.67772e+07');
        assert.match(await page.locator('#rysunek desc').textContent(),
                     /^Funkcja f na przedziale od 1\.67772e\+07 do 1\.67772e\+07;/);
        const frame = await page.locator('#rysunek .ramka').evaluate((r) => {
            const box = r.getBBox();
            return { x: box.x, width: box.width };
        });
        const dots = centres(await page.locator('#rysunek .wezly').getAttribute('d'));
        assert.deepEqual(dots.filter(([x]) => x < frame.x - 0.01 ||
                                             x > frame.x + frame.width + 0.01), []);
    });

    // A boundary between each two steps where they stand at least 12
    // pixels apart, and none where they would blur into a hatch.
    test('the steps\' boundaries stand apart or are not drawn', async () => {
        await answerFor(page, '0', '3', '4');
        assert.equal(await marks(page, 'granice-krokow'), 3);
        await answerFor(page, '0', '3', String(limit));
        assert.equal(await marks(page, 'granice-krokow'), 0);
        const width = await page.locator('#rysunek .ramka').evaluate((r) =>
            Number(r.getAttribute('width')));
        const many = Math.floor(width / 12);
        await answerFor(page, '0', '3', String(many));
        assert.equal(await marks(page, 'granice-krokow'), many - 1);
    });

    // a and b stand where the program's ends are, and the arrow points
    // from a to b.
    test('a and b and the direction are marked', async () => {
        await answerFor(page, '3', '0', '4');
        const drawn = await page.locator('#rysunek').evaluate((svg) => {
            const text = (name) => [...svg.querySelectorAll(name)]
                .map((e) => [e.textContent, Number(e.getAttribute('x'))]);
            const ticks = [...svg.querySelectorAll('.os-x text')]
                .map((e) => [e.textContent, Number(e.getAttribute('x'))]);
            return { ends: text('.koniec'), ticks,
                     arrow: svg.querySelector('.kierunek').getAttribute('d') };
        });
        const at = Object.fromEntries(drawn.ticks.map(([label, x]) => [Number(label), x]));
        assert.deepEqual(drawn.ends, [['a', at[3]], ['b', at[0]]]);
        // The arrow's head is at its end, beside b, on the left.
        const [start, end] = drawn.arrow.match(/M([\d.]+)/g).map((m) => Number(m.slice(1)));
        assert.ok(start > end, drawn.arrow);
    });

    // The arrow of the direction, above the frame with a and b: a level
    // shaft from beside a to beside b, and a head of two equal strokes
    // that meet at its end, one above the shaft and one below.  None
    // where a is b.
    for (const [a, b, n] of [['0', '3', '4'], ['3', '0', '4'], ['2', '2', '0']]) {
        test(`${a} ${b} ${n}: the arrow runs from a to b`, async () => {
            await answerFor(page, a, b, n);
            const drawn = await page.locator('#rysunek').evaluate((svg) => ({
                ends: [...svg.querySelectorAll('.koniec')].map((e) => [
                    Number(e.getAttribute('x')), e.getBBox().y + e.getBBox().height]),
                top: svg.querySelector('.ramka').getBBox().y,
                arrow: svg.querySelector('.kierunek')?.getAttribute('d') ?? null,
            }));
            for (const [, bottom] of drawn.ends) {
                assert.ok(bottom <= drawn.top + 1, `a or b down to ${bottom}, the frame at ${drawn.top}`);
            }
            if (a === b) {
                assert.equal(drawn.arrow, null);
                return;
            }
            const [[xa], [xb]] = drawn.ends;
            const [from, to, head, meet, other] = [...drawn.arrow.matchAll(/([-\d.e]+),([-\d.e]+)/g)]
                .map((m) => [Number(m[1]), Number(m[2])]);
            const towards = Math.sign(xb - xa);
            assert.ok((from[0] - xa) * towards > 4 && (from[0] - xa) * towards < 16, drawn.arrow);
            assert.ok((xb - to[0]) * towards > 4 && (xb - to[0]) * towards < 16, drawn.arrow);
            assert.equal(from[1], to[1], `a level shaft: ${drawn.arrow}`);
            assert.ok(to[1] < drawn.top, `the shaft at ${to[1]}, the frame at ${drawn.top}`);
            assert.deepEqual(meet, to, drawn.arrow);
            assert.ok((to[0] - head[0]) * towards > 0, `the head points to b: ${drawn.arrow}`);
            assert.equal(head[0], other[0], drawn.arrow);
            assert.ok(head[1] < to[1] && other[1] > to[1] &&
                      to[1] - head[1] === other[1] - to[1], `equal strokes: ${drawn.arrow}`);
            assert.ok(other[1] <= drawn.top, `the head down to ${other[1]}, the frame at ${drawn.top}`);
        });
    }

    // The readout's three lines: the kind of point, x and f(x), the
    // program's floats; those of 0 to 1 in 2 steps from the table of
    // results.
    const readout = () => page.locator('#rysunek .wskazanie tspan').allTextContents();
    const two = results('0', '1', '2').points;
    const said = (k) => [k % 2 === 0 ? 'koniec kroku' : 'środek kroku',
                         `x = ${two[k].x}`, `f(x) = ${two[k].fx}`];

    test('a point shows its x and f(x) under the pointer', async () => {
        await answerFor(page, '0', '1', '2');
        // No readout, not even its empty ring, before a point is pointed at.
        assert.ok(await page.locator('#rysunek .wskazanie').isHidden());
        const box = await page.locator('#rysunek .ramka').boundingBox();
        // The midpoint of the first step, 0.25, a quarter across.
        await page.mouse.move(box.x + box.width / 4, box.y + box.height / 2);
        assert.deepEqual(await readout(), said(1));
        assert.deepEqual(await page.evaluate(readoutMisplaced), []);
        // Beside the end nodes, on the frame, outside it: those nodes.
        await page.mouse.move(box.x - 8, box.y + box.height / 2);
        assert.deepEqual(await readout(), said(0));
        assert.deepEqual(await page.evaluate(readoutMisplaced), []);
        await page.mouse.move(box.x + box.width + 8, box.y + box.height / 2);
        assert.deepEqual(await readout(), said(4));
        assert.deepEqual(await page.evaluate(readoutMisplaced), []);
        // A mouse that leaves takes the readout with it.
        await page.mouse.move(box.x - 30, box.y - 30);
        assert.ok(await page.locator('#rysunek .wskazanie').isHidden());
        // Points high and low in the frame, to either side: each readout
        // beside its point, inside the frame.
        await answerFor(page, '-3', '1', '4');
        for (let k = 0; k <= 8; k++) {
            await page.mouse.move(box.x + box.width * k / 8, box.y + box.height / 2);
            assert.deepEqual(await page.evaluate(readoutMisplaced), [], `point ${k}`);
        }
        // Over 0 steps, the one point is read anywhere across.
        await answerFor(page, '2', '2', '0');
        await page.mouse.move(box.x + box.width / 4, box.y + box.height / 2);
        assert.deepEqual((await readout()).slice(0, 2), ['koniec kroku', 'x = 2']);
    });

    // Each table that scrolls takes the keyboard: the next Tab after its
    // summary, a region named by it, which Page Down scrolls.
    test('the tables that scroll take the keyboard', async () => {
        const { page: own } = await open(shared, shared.base + '?a=0&b=1&n=100');
        await settled(own, query('0', '1', '100'));
        for (const [details, title] of [['#tabela', 'tabela-tytul'],
                                        ['#dane-bledu', 'dane-tytul']]) {
            await own.locator(`${details} summary`).click();
            await own.locator(`${details} tbody tr`).first().waitFor();
            await own.locator(`${details} summary`).focus();
            await own.keyboard.press('Tab');
            const region = own.locator(`${details} .przewijana`);
            assert.ok(await region.evaluate((e) => e === document.activeElement), details);
            assert.equal(await region.getAttribute('role'), 'region');
            assert.equal(await region.getAttribute('aria-labelledby'), title);
            await own.keyboard.press('PageDown');
            await own.waitForFunction((e) => e.scrollTop > 0, await region.elementHandle());
        }
        await own.close();
    });

    // As a screen reader reads the tables, from the browser's
    // accessibility tree: every row of both, with its cells, at the limit.
    test('every row of both tables reaches a screen reader', async () => {
        const { page: own } = await open(shared, shared.base + '?a=0&b=1&n=' +
                                         await limitOf(page));
        await settled(own, query('0', '1', String(await limitOf(page))));
        for (const details of ['#tabela', '#dane-bledu']) {
            await own.locator(`${details} summary`).click();
        }
        await own.locator('#punkty[aria-busy="false"] tr').first().waitFor();
        const rows = await own.evaluate(() => ({
            points: document.querySelectorAll('#punkty tr').length,
            data: document.querySelectorAll('#dane tr').length }));
        const cdp = await own.context().newCDPSession(own);
        const { nodes } = await cdp.send('Accessibility.getFullAXTree');
        const byId = new Map(nodes.map((node) => [node.nodeId, node]));
        // The rows of the table under a region named name, each as the
        // number of its cells; the table is named so too.
        const rowsUnder = (name) => {
            const region = nodes.find((node) => node.role?.value === 'region' &&
                                                node.name?.value === name);
            const found = [];
            const tables = [];
            const walk = (node) => {
                if (node.role?.value === 'table') {
                    tables.push(node.name?.value);
                }
                if (node.role?.value === 'row') {
                    found.push((node.childIds ?? []).map((id) => byId.get(id))
                        .filter((cell) => ['cell', 'gridcell'].includes(cell?.role?.value))
                        .length);
                }
                (node.childIds ?? []).forEach((id) => byId.has(id) && walk(byId.get(id)));
            };
            walk(region);
            assert.deepEqual(tables, [name], `the table's name under ${name}`);
            return found;
        };
        const names = await own.evaluate(() => ['tabela-tytul', 'dane-tytul']
            .map((id) => document.getElementById(id).textContent));
        // The header's row has column headers, not cells.
        assert.deepEqual(rowsUnder(names[0]),
                         [0, ...Array(rows.points).fill(5)], 'the table of points');
        assert.deepEqual(rowsUnder(names[1]), [0, ...Array(rows.data).fill(4)],
                         "the error figure's data");
        await own.close();
    });

    // Saved on a phone and at the limit in either language, each figure's
    // file holds its whole title, and every text within the picture; the
    // page's policy refuses nothing that saving does.
    for (const [address, width] of [['?a=-10&b=10&n=499', 1280],
                                    ['?a=-10&b=10&n=499&lang=en', 1280],
                                    ['?a=0&b=1&n=10', 360]]) {
        test(`${address} saved at ${width} px keeps every text within its picture`,
            async () => {
                const { page: own, record } = await open(shared, shared.base + address,
                                                         { width, height: 800 });
                const asked = new URLSearchParams(address);
                await settled(own, query(asked.get('a'), asked.get('b'), asked.get('n')));
                for (const [id, title] of [['#zapisz-regule-svg', '#regula-naglowek'],
                                           ['#zapisz-blad-svg', '#zbieznosc-naglowek']]) {
                    const wanted = await own.locator(title).textContent();
                    const read = await readAlone((await savedBy(own, id)).text);
                    assert.deepEqual(read.outside, [], `${id}: text outside the picture`);
                    assert.ok(read.all.replace(/\s+/g, ' ').includes(wanted),
                              `${id}: the title ${wanted}`);
                }
                assert.deepEqual(record.errors, []);
                await own.close();
            });
    }

    // A saved figure's answers line cuts an answer of more than 40
    // characters at 40, with an ellipsis, and keeps one of 40 whole.
    test('a saved figure cuts a long answer at 40 characters', async () => {
        const a = '0.' + '0'.repeat(38);
        const b = '1.' + '0'.repeat(39);
        const { page: own } = await open(shared, shared.base + query(a, b, '2'));
        await settled(own, query(a, b, '2'));
        const read = await readAlone((await savedBy(own, '#zapisz-regule-svg')).text);
        assert.ok(read.all.replace(/\s+/g, ' ').includes(pl.answers(a, b.slice(0, 40) + '…', '2')),
                  read.all);
        await own.close();
    });

    // Each figure saved for a slide: its picture as SVG that stands alone
    // (its own colours, its title, the answers, the program's line and
    // its legend or caption, nothing outside its frame, no style or
    // class of the page's), its numbers as the table's CSV, each named
    // by the title and the answers.
    test('each figure saves as SVG and its numbers as CSV', async () => {
        const { page: own } = await open(shared, shared.base + '?a=0&b=1&n=2');
        await settled(own, query('0', '1', '2'));
        const saved = (id) => savedBy(own, id);
        const line = results('0', '1', '2').line;
        const texts = () => own.locator('svg text').count();
        const before = await texts();
        const links = await own.locator('a').count();
        for (const [id, title, legend] of [
            ['#zapisz-regule-svg', 'Regula-Simpsona-2-kroki-4-podprzedzialy-od-0-do-1',
             'parabola Simpsona'],
            ['#zapisz-blad-svg', 'Blad-wyniku-dla-1-do-' + await limitOf(own) + '-krokow',
             'nachylenie −2']]) {
            // The picture's marks as the page draws them, but for the
            // pointer's cover and readout.
            const figure = id === '#zapisz-regule-svg' ? '#rysunek' : '#wykres-bledu';
            const marks = await own.locator(figure)
                .evaluate((svg) => [...svg.querySelectorAll('*')]
                    .filter((e) => e.closest('title, desc, .nakladka, .wskazanie') === null)
                    .map((e) => [e.tagName, getComputedStyle(e).fill, getComputedStyle(e).stroke]));
            const { name, text } = await saved(id);
            assert.equal(name, `${title}_a=0_b=1_n=2.svg`);
            assert.ok(text.startsWith('<?xml'), text.slice(0, 40));
            assert.ok(!/var\(--|class=/.test(text), 'nothing of the page\'s styles');
            const read = await readAlone(text);
            assert.deepEqual(read.outside, [], 'text outside the picture');
            for (const wanted of ['Odpowiedzi: a = 0, b = 1, n = 2.', line, legend]) {
                assert.ok(read.all.includes(wanted), `${id}: ${wanted}`);
            }
            // The title in bold above the answers and the program's line.
            const heading = await own.locator(id === '#zapisz-regule-svg' ? '#regula-naglowek'
                : '#zbieznosc-naglowek').textContent();
            assert.deepEqual([read.weights[heading], read.weights['Odpowiedzi: a = 0, b = 1, n = 2.'],
                              read.weights[line]], ['700', '400', '400'], `${id}: the weights`);
            assert.equal(read.ground, 'rgb(255, 255, 255)');
            // A file of its own size, its root's attributes (but for the
            // page's data) those of a picture alone.
            const [attributes, width, height, view] = read.root;
            assert.deepEqual(attributes, ['height', 'role', 'viewBox', 'width', 'xmlns'], id);
            assert.equal(`0 0 ${width} ${height}`, view, id);
            // Its texts about the picture each on a line of its own.
            assert.deepEqual(read.crowded, [], `${id}: texts over one another`);
            assert.deepEqual(read.marks, marks, `${id}: the marks in the page's colours`);
            assert.deepEqual(read.over, [], `${id}: texts over the picture`);
            assert.deepEqual(read.colours, [await own.locator(`${figure} text`).first()
                .evaluate((t) => getComputedStyle(t).fill)], `${id}: the texts' colour`);
            // Each item of the legend with its swatch in the 22 units
            // left of its first line, level with it.
            const rows = new Set(read.swatches.map((w) => Math.round(w.middle)));
            assert.equal(rows.size, id === '#zapisz-blad-svg'
                ? await own.locator('.legenda li').count() : 0, `${id}: the swatches' rows`);
            for (const w of read.swatches) {
                assert.ok(w.left >= 7.5 && w.right <= 30.5, `${id}: a swatch from ${w.left} to ${w.right}`);
                assert.ok(read.legend.some((m) => Math.abs(m - w.middle) <= 1.5),
                          `${id}: a swatch at ${w.middle}, the legend's lines at ${read.legend}`);
            }
            if (id === '#zapisz-blad-svg') {
                // The legend's superscripts in raised characters.
                assert.match(read.all, /h⁴/);
                assert.match(read.all, /h²/);
            }
        }
        // Measuring the saved texts leaves nothing in the page's figures,
        // and a save no link in the page.
        assert.equal(await texts(), before);
        assert.equal(await own.locator('a').count(), links);
        const points = await saved('#zapisz-regule-csv');
        assert.equal(points.name,
                     'Regula-Simpsona-2-kroki-4-podprzedzialy-od-0-do-1_a=0_b=1_n=2.csv');
        const two = results('0', '1', '2').points;
        assert.equal(points.text, ['k,punkt,x,f(x),waga', ...two.map((p, k) =>
            [k, k % 2 === 0 ? 'koniec' : 'środek', p.x, p.fx,
             k === 0 || k === 4 ? 1 : k % 2 === 1 ? 4 : 2].join(','))].join('\r\n') + '\r\n');
        const data = await saved('#zapisz-blad-csv');
        await own.locator('#dane-bledu summary').click();
        await own.locator('#dane tr').first().waitFor();
        const table = await own.locator('#dane tr').evaluateAll((trs) =>
            trs.map((tr) => [...tr.children].map((td) => td.textContent)));
        const quoted = (cell) => (/[",]/.test(cell) ? `"${cell.replace(/"/g, '""')}"` : cell);
        assert.equal(data.text, [['kroki', 'błąd wyniku', 'błąd reguły', 'błąd trapezów'],
                                 ...table].map((row) => row.map(quoted).join(',')).join('\r\n') +
                     '\r\n');
        await own.close();
    });

    // The label of each figure's vertical axis stands outside its frame,
    // above and left of it, where no curve or line of the plot crosses it
    // and it meets no other text.
    test('the vertical axes are labelled outside the plots', async () => {
        await answerFor(page, '0', '1', '2');
        await settled(page, query('0', '1', '2'));
        for (const figure of ['#rysunek', '#wykres-bledu']) {
            const frame = await page.locator(`${figure} .ramka`).boundingBox();
            const label = await page.locator(`${figure} .os-y > text`).last().boundingBox();
            assert.ok(label.y + label.height <= frame.y && label.x + label.width <= frame.x,
                      `${figure}: the label ends at ${label.x + label.width}, ` +
                      `${label.y + label.height}, the frame starts at ${frame.x}, ${frame.y}`);
            const others = await page.locator(`${figure} text`).evaluateAll((texts) =>
                texts.map((t) => t.getBoundingClientRect()).map((r) =>
                    ({ x: r.x, y: r.y, width: r.width, height: r.height })));
            const meets = others.filter((r) => r.width > 0 && !(r.x === label.x &&
                r.y === label.y) && r.x < label.x + label.width && label.x < r.x + r.width &&
                r.y < label.y + label.height && label.y < r.y + r.height);
            assert.deepEqual(meets, [], `${figure}: the label meets other text`);
        }
    });

    // Every label of both horizontal axes lies within its picture, on the
    // tiniest interval too, where the ticks carry exponents.
    for (const [a, b, n] of [['0', '1e-30', '3'], ['-3.4e38', '3.4e38', '4']]) {
        test(`the horizontal axes' labels of ${a} to ${b} lie within the pictures`,
            async () => {
                await answerFor(page, a, b, n);
                await settled(page, query(a, b, n));
                for (const figure of ['#rysunek', '#wykres-bledu']) {
                    const svg = await page.locator(figure).boundingBox();
                    const labels = await page.locator(`${figure} .os-x > text`).evaluateAll(
                        (texts) => texts.map((t) => {
                            const r = t.getBoundingClientRect();
                            return [t.textContent, r.left, r.right];
                        }));
                    for (const [label, left, right] of labels) {
                        assert.ok(left >= svg.x && right <= svg.x + svg.width,
                                  `${figure}: ${label} from ${left} to ${right}, ` +
                                  `the picture from ${svg.x} to ${svg.x + svg.width}`);
                    }
                }
            });
    }

    // From the keyboard: the picture takes focus, and its keys go from
    // point to point as a slider's go, on a picture just drawn too; a
    // screen reader is told each.
    test('the keys go from point to point as in a slider', async () => {
        const moves = [
            [['End'], 4], [['Home'], 0], [['ArrowRight'], 0], [['ArrowLeft'], 0],
            [['ArrowRight', 'ArrowRight'], 1], [['ArrowRight', 'ArrowUp'], 1],
            [['End', 'ArrowDown'], 3], [['End', 'ArrowLeft'], 3], [['PageUp'], 0],
            [['End', 'ArrowRight'], 4], [['End', 'PageUp'], 4], [['End', 'PageDown'], 3],
        ];
        for (const [keys, point] of moves) {
            // A picture drawn anew for each.
            await page.evaluate(() => {
                delete document.getElementById('wiersz').dataset.zapytanie;
                delete document.getElementById('rysunek').dataset.zapytanie;
            });
            await answerFor(page, '0', '1', '2');
            await page.locator('#rysunek').focus();
            // The keys the picture takes do not scroll the page.
            const scrolled = await page.evaluate(() => scrollY);
            for (const key of keys) {
                await page.keyboard.press(key);
            }
            assert.deepEqual(await readout(), said(point), keys.join(' '));
            assert.equal(await page.evaluate(() => scrollY), scrolled, keys.join(' '));
        }
        assert.equal(await page.locator('#odczyt-punktu').textContent(),
                     said(3).join(', '));
        // Page Up over 499 steps: a tenth of the 999 points a press, from
        // before the first point as from it; over 1 step, one point.
        const pointed = () => page.locator('#rysunek').getAttribute('data-wskazany');
        for (const [n, keys, point] of [['499', ['PageUp'], '99'], ['1', ['Home', 'PageUp'], '1'],
                                        ['499', ['Home', 'PageUp'], '100']]) {
            await answerFor(page, '0', '1', n);
            await page.locator('#rysunek').focus();
            for (const key of keys) {
                await page.keyboard.press(key);
            }
            assert.equal(await pointed(), point, `${n} steps: ${keys.join(' ')}`);
        }
        // Escape closes the readout, and is the picture's alone; the next
        // key goes on from its point.
        await page.evaluate(() => document.addEventListener('keydown', (event) => {
            document.body.dataset.taken = String(event.defaultPrevented);
        }, { once: true }));
        await page.keyboard.press('Escape');
        assert.ok(await page.locator('#rysunek .wskazanie').isHidden());
        assert.equal(await page.locator('body').getAttribute('data-taken'), 'true');
        await page.keyboard.press('ArrowRight');
        assert.ok(await page.locator('#rysunek .wskazanie').isVisible());
        assert.equal(await pointed(), '101');
        // x and f(x) each to nine digits, as the table of points has them.
        const ten = results('0', '1', '10').points;
        await answerFor(page, '0', '1', '10');
        await page.locator('#rysunek').focus();
        await page.keyboard.press('Home');
        await page.keyboard.press('ArrowRight');
        assert.deepEqual(await readout(), ['środek kroku', `x = ${ten[1].x}`, `f(x) = ${ten[1].fx}`]);
    });

    // The table of the rule's points, folded until opened: every point
    // with its weight, at the limit too; f as a float nearest its value
    // (mpmath).  A new computation with the table open rewrites it.
    test('the table lists every point with its weight', async () => {
        await answerFor(page, '0', '1', '2');
        assert.equal(await page.locator('#punkty tr').count(), 0);
        await page.locator('#tabela summary').click();
        await page.locator('#punkty tr').first().waitFor();
        const rows = await page.locator('#punkty tr').evaluateAll((trs) =>
            trs.map((tr) => [...tr.children].map((td) => td.textContent)));
        assert.deepEqual(rows, two.map((point, k) => [String(k),
            k % 2 === 0 ? 'koniec' : 'środek', point.x, point.fx,
            String(k === 0 || k === 4 ? 1 : k % 2 === 1 ? 4 : 2)]));
        await answerFor(page, '0', '10', String(limit));
        await page.locator('#punkty[aria-busy="false"]').waitFor({ state: 'attached' });
        assert.equal(await page.locator('#punkty tr').count(), 2 * limit + 1);
        const weights = await page.locator('#punkty tr td:last-child')
            .evaluateAll((tds) => tds.map((td) => td.textContent).join(''));
        assert.equal(weights, '1' + '42'.repeat(limit - 1) + '41');
        // Scrolled to row 501, the box shows it: when the rest is still to
        // be written, that row already holds the new computation's point.
        await page.locator('#tabela .przewijana').evaluate(async (box) => {
            const row = box.querySelectorAll('#punkty tr')[501];
            box.scrollTop += row.getBoundingClientRect().top - box.getBoundingClientRect().top;
            for (let frame = 0; frame < 2; frame++) {
                await new Promise(requestAnimationFrame);
            }
            const body = document.getElementById('punkty');
            new MutationObserver((records, observer) => {
                if (body.getAttribute('aria-busy') === 'true') {
                    window.rowInView = body.rows[501].cells[2].textContent;
                    observer.disconnect();
                }
            }).observe(body, { attributes: true, attributeFilter: ['aria-busy'] });
        });
        // A step less, from the slider: the rows out of view are written
        // after those in it, the last of them the program's last node.
        await page.locator('#suwak').press('ArrowLeft');
        await lineFor(page, query('0', '10', String(limit - 1)));
        await page.locator('#punkty[aria-busy="false"]').waitFor({ state: 'attached' });
        assert.equal(await page.locator('#punkty tr').count(), 2 * limit - 1);
        const inView = integral.printed(await page.evaluate(async (n) => {
            const points = await simpsonProgram.points(await simpsonModule, 0, 10, n);
            return points.x[501];
        }, limit - 1), 9);
        assert.equal(await page.evaluate(() => window.rowInView), inView);
        const last = await page.locator('#punkty tr').last().evaluate((tr) =>
            [...tr.children].map((td) => td.textContent));
        const end = integral.printed(await page.evaluate(async (n) => {
            const points = await simpsonProgram.points(await simpsonModule, 0, 10, n);
            return points.x.at(-1);
        }, limit - 1), 9);
        assert.deepEqual([last[1], last[2]], ['koniec', end]);
        await answerFor(page, '0', '1', '1');
        await page.waitForFunction(() => document.querySelectorAll('#punkty tr').length === 3);
        await page.locator('#tabela summary').click();
    });

    // The page's trapezoid rule on the same points: a trapezoid under each
    // half of a step, shown on demand, its top corners at two points one
    // after the other (the dots of the ends and the circles of the
    // midpoints), its bottom ones on the axis below them.
    test('the trapezoids stand on the same points', async () => {
        await answerFor(page, '-3', '1', '3');
        const trapezoids = page.locator('#rysunek .trapezy');
        assert.ok(await trapezoids.isHidden());
        await page.locator('#pokaz-trapezy').check();
        assert.ok(await trapezoids.isVisible());
        assert.equal(await marks(page, 'trapezy'), 6);
        const drawn = await page.locator('#rysunek').evaluate((svg) => {
            const numbers = (d) => d.match(/-?[\d.]+(?:e-?\d+)?/g).map(Number);
            // A dot is two half circles: M cx - r, cy a r, r ...
            const centres = (name) => svg.querySelector('.' + name).getAttribute('d')
                .split('M').slice(1).map((piece) => {
                    const [x, y, r] = numbers(piece);
                    return [x + r, y];
                });
            const zero = Number(svg.querySelector('.os-zero').getAttribute('y1'));
            const shapes = svg.querySelector('.trapezy').getAttribute('d')
                .split('Z').filter((piece) => piece.trim() !== '')
                .map((piece) => numbers(piece));
            return { points: [...centres('wezly'), ...centres('srodki')], zero, shapes };
        });
        const points = drawn.points.sort((p, q) => p[0] - q[0]);
        assert.equal(drawn.shapes.length, 6);
        drawn.shapes.forEach((shape, k) => {
            const [x0, y0, x1, y1, x2, y2, x3, y3] = shape;
            const near = (u, v) => Math.abs(u - v) < 1e-6;
            assert.ok(near(x0, x1) && near(y0, drawn.zero) && near(x2, x3) &&
                      near(y3, drawn.zero), `trapezoid ${k} stands on the axis`);
            assert.ok(near(x1, points[k][0]) && near(y1, points[k][1]),
                      `trapezoid ${k}'s left corner at point ${k}`);
            assert.ok(near(x2, points[k + 1][0]) && near(y2, points[k + 1][1]),
                      `trapezoid ${k}'s right corner at point ${k + 1}`);
        });
        await page.locator('#pokaz-trapezy').uncheck();
    });
});

// On a phone: a tap shows a point's readout and leaves it, inside the
// frame wherever the point is; a few steps are set by a finger's taps on
// targets of 44 pixels, one step each, down to 1.
describe('on a phone', () => {
    // The page on a phone of 360 by 740 at ?a=a&b=b&n=n, its line shown.
    async function onPhone(a, b, n) {
        const context = await shared.browser.newContext({
            viewport: { width: 360, height: 740 }, hasTouch: true, isMobile: true });
        const page = await context.newPage();
        await page.goto(shared.base + `?a=${a}&b=${b}&n=${n}`);
        await lineFor(page, query(a, b, n));
        return { context, page };
    }

    test('the steppers set a few steps, one a tap', async () => {
        const { context, page } = await onPhone('0', '1', '2');
        for (const id of ['#mniej', '#wiecej']) {
            const box = await page.locator(id).boundingBox();
            assert.ok(box.width >= 44 && box.height >= 44, `${id}: ${box.width} by ${box.height}`);
        }
        await page.locator('#wiecej').tap();
        await lineFor(page, query('0', '1', '3'));
        await page.locator('#mniej').tap();
        await lineFor(page, query('0', '1', '2'));
        await page.locator('#mniej').tap();
        await lineFor(page, query('0', '1', '1'));
        assert.ok(await page.locator('#mniej').isDisabled());
        assert.equal(await page.locator('#n').inputValue(), '1');
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= 360, `the page is ${width} px wide`);
        await context.close();
    });

    // Readouts short and long, tapped across the picture (beside the end
    // nodes too) or across the frame: those of -1e30 to 1e30, as wide as
    // half the frame, stand inside it for the points either side of its
    // middle too.
    test('a tap leaves the readout, inside the frame', async () => {
        for (const [a, b, n, across, taps] of [
            ['0', '1', '4', '.nakladka', [0.01, 0.3, 0.5, 0.7, 0.99]],
            ['-1e30', '1e30', '50', '.ramka', [0.01, 0.49, 0.51, 0.99]]]) {
            const phone = await onPhone(a, b, n);
            // The lines that come with the error figure move the picture.
            await settled(phone.page, query(a, b, n));
            await tapsLeaveReadouts(phone, across, taps);
        }
    });

    async function tapsLeaveReadouts({ context, page }, across, taps) {
        await page.locator('#rysunek').scrollIntoViewIfNeeded();
        const box = await page.locator('#rysunek ' + across).boundingBox();
        for (const tap of taps) {
            // Closed before each tap, so that the readout seen is the tap's.
            await page.locator('#rysunek').press('Escape');
            await page.locator('#rysunek .wskazanie').waitFor({ state: 'hidden' });
            await page.touchscreen.tap(box.x + box.width * tap, box.y + box.height / 2);
            await page.locator('#rysunek .wskazanie').waitFor();
            const label = await page.locator('#rysunek .wskazanie text').boundingBox();
            const frame = await page.locator('#rysunek').boundingBox();
            assert.ok(label.x >= frame.x && label.x + label.width <= frame.x + frame.width,
                      `tap at ${tap}: the readout from ${label.x} to ` +
                      `${label.x + label.width}, the picture from ${frame.x} to ` +
                      `${frame.x + frame.width}`);
            assert.deepEqual(await page.evaluate(readoutMisplaced), [], `tap at ${tap}`);
        }
        await context.close();
    }
});
