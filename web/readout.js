// The rule's picture's readout of a point: x and f(x) of the point of
// the rule nearest across to the pointer or a tap, or moved along the
// points with the keys, as a slider takes them.

import * as D from './draw.js';
import * as simpsonIntegral from './integral.js';

// The indices of the points whose x is finite: f(x) is finite there
// too, as e^(-x²) and sin x are.
function finiteIndices(points) {
    const finite = [];
    points.x.forEach((x, i) => {
        if (isFinite(x)) {
            finite.push(i);
        }
    });
    return finite;
}

// The readout's marks, hidden: a ring at the point, and a text of three
// lines beside it.
function readoutMarks(svg) {
    const tip = D.element(svg, 'g', { class: 'wskazanie' });
    tip.style.display = 'none';
    const ring = D.element(tip, 'circle', { class: 'wskazany', r: 6 });
    const label = D.element(tip, 'text', { class: 'etykieta' });
    const lines = Array.from({ length: 3 }, () => D.element(label, 'tspan', {}));
    return { tip, ring, label, lines };
}

// Shows the readout of point i in its marks, to the side of the point
// with more room and inside the frame; returns its three lines.
function showReadout(marks, drawn, texts, i) {
    const { tip, ring, label, lines } = marks;
    const { points, plot } = drawn;
    const cx = drawn.sx(points.x[i]);
    const cy = drawn.sy(points.fx[i]);
    ring.setAttribute('cx', cx);
    ring.setAttribute('cy', cy);
    const words = [i % 2 === 0 ? texts.stepEnd : texts.stepMiddle,
                   'x = ' + simpsonIntegral.printed(points.x[i], 9),
                   'f(x) = ' + simpsonIntegral.printed(points.fx[i], 9)];
    lines.forEach((line, k) => {
        line.textContent = words[k];
    });
    tip.style.display = '';
    const right = cx > (plot.left + plot.right) / 2;
    // The widest line: before its lines have an x, the text's box holds
    // them side by side.
    const width = Math.max(...lines.map((line) => line.getComputedTextLength()));
    const x = right ? Math.max(plot.left + 4 + width, cx - 10)
                    : Math.min(plot.right - 4 - width, cx + 10);
    // Above the point, or below it where the frame has no room above;
    // the frame is tall enough for either.
    const y = cy < plot.top + 60 ? cy + 22 : cy - 40;
    label.setAttribute('text-anchor', right ? 'end' : 'start');
    lines.forEach((line, k) => {
        line.setAttribute('x', x);
        line.setAttribute('y', y + 15 * k);
    });
    return words;
}

// The whole picture takes the pointer, so that a tap beside the first or
// the last node, where they sit on the frame, reads it: show(i) for the
// finite point nearest across.  A mouse that leaves hides the readout
// (tip); a tap's stays.
function listenToPointer(svg, drawn, finite, tip, show) {
    const { points, plot } = drawn;
    const cover = D.element(svg, 'rect', {
        class: 'nakladka', x: 0, y: 0, width: plot.width, height: plot.height,
    });
    const at = (event) => {
        const box = svg.getBoundingClientRect();
        const px = (event.clientX - box.left) * plot.width / box.width;
        let best = finite[0];
        for (const i of finite) {
            if (Math.abs(drawn.sx(points.x[i]) - px) <
                Math.abs(drawn.sx(points.x[best]) - px)) {
                best = i;
            }
        }
        show(best);
    };
    cover.addEventListener('pointermove', (event) => {
        if (event.pointerType === 'mouse') {
            at(event);
        }
    });
    cover.addEventListener('pointerdown', at);
    cover.addEventListener('pointerleave', (event) => {
        if (event.pointerType === 'mouse') {
            tip.style.display = 'none';
        }
    });
}

// The keys as a slider takes them: an arrow to the next point or the
// one before, Page Up and Page Down a tenth of the points on, Home and
// End the first and the last, from the point current() shows.  Before
// any point is shown, a step back shows the first.  Escape closes the
// readout (tip), as it closes a tooltip, and the next key goes on from
// its point.
function listenToKeys(svg, finite, tip, current, show) {
    const page = Math.max(1, Math.round(finite.length / 10));
    svg.onkeydown = (event) => {
        if (event.key === 'Escape' && tip.style.display !== 'none') {
            event.preventDefault();
            tip.style.display = 'none';
            return;
        }
        const k = current() === null ? -1 : finite.indexOf(current());
        const to = { ArrowRight: k + 1, ArrowUp: k + 1, ArrowLeft: k - 1,
                     ArrowDown: k - 1, PageUp: k + page, PageDown: k - page,
                     Home: 0, End: finite.length - 1 }[event.key];
        if (to === undefined) {
            return;
        }
        event.preventDefault();
        show(finite[Math.max(0, Math.min(finite.length - 1, to))]);
    };
}

// The readout of a point's x and f(x).  It shows the point of the rule
// nearest across to the pointer, or to where a finger tapped, and keeps
// it after a tap.  Once the picture has focus, the arrow keys move it
// along the points.  Its three lines stay inside the frame.  said(text)
// is told each readout, for a screen reader.
export function pointer(svg, drawn, texts, said) {
    const finite = finiteIndices(drawn.points);
    if (finite.length === 0) {
        return;
    }
    const marks = readoutMarks(svg);
    let current = null;
    const show = (i) => {
        current = i;
        const words = showReadout(marks, drawn, texts, i);
        svg.dataset.wskazany = String(i);
        said(words.join(', '));
    };
    listenToPointer(svg, drawn, finite, marks.tip, show);
    listenToKeys(svg, finite, marks.tip, () => current, show);
}
