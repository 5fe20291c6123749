// The drawing helpers of both figures: plain SVG marks, a frame as wide
// in its own units as on the screen, linear scales, axes and round ticks.
// Every colour is in simpson.css; marks carry classes only.

const svgNs = 'http://www.w3.org/2000/svg';

export function element(parent, name, attributes, text) {
    const e = parent.ownerDocument.createElementNS(svgNs, name);
    Object.keys(attributes).forEach((key) => {
        e.setAttribute(key, String(attributes[key]));
    });
    if (text !== undefined) {
        e.textContent = text;
    }
    parent.appendChild(e);
    return e;
}

// Many marks of one kind, as the pieces of one path.  At the step limit
// the picture has as many parabolas, and twice as many points.  As many
// elements would take the browser longer than a frame to make and draw.
export function path(parent, name, pieces) {
    return element(parent, 'path', { class: name, d: pieces.join(' ') });
}

// A dot as a piece of a path: two half circles.
export function dot(cx, cy, r) {
    return 'M' + (cx - r) + ',' + cy + ' a' + r + ',' + r + ' 0 1,0 ' +
           2 * r + ',0 a' + r + ',' + r + ' 0 1,0 ' + -2 * r + ',0';
}

// The figures' widths on the screen, measured once for each width of
// the window: measuring makes the browser lay out the page anew.
const widths = new Map();
// On a large screen, whose text grows (simpson.css), a unit is more
// than a CSS pixel, so that the figures' text grows with it.
function widthOf(svg) {
    if (!widths.has(svg)) {
        // Inside its edges, which its width takes in (simpson.css).
        const style = getComputedStyle(svg);
        const width = svg.getBoundingClientRect().width -
            parseFloat(style.borderLeftWidth) - parseFloat(style.borderRightWidth);
        if (width <= 0) {
            return 720;
        }
        const grown = parseFloat(getComputedStyle(svg.ownerDocument.documentElement)
            .fontSize) / 16;
        widths.set(svg, Math.round(width / Math.max(1, grown)));
    }
    return widths.get(svg);
}
export function forgetWidths() {
    widths.clear();
}

// Empties a figure and makes it as wide in its own units as on the
// screen.  So its text is 12 CSS pixels on a phone as on a projector,
// and on a large screen it grows with the page's text.  Gives it its
// title and description, for assistive technology.  Returns its plot
// area.
export function frame(svg, title, description) {
    const width = frameWidth(svg);
    const height = printing ? 180
        : Math.round(Math.max(240, Math.min(380, width * 0.55)));
    svg.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
    svg.textContent = '';
    element(svg, 'title', { id: svg.id + '-tytul' }, title);
    element(svg, 'desc', { id: svg.id + '-opis' }, description);
    const plot = { left: 60, right: 60 + plotWidth(svg), top: 26,
                 bottom: height - 42,
                 width, height };
    element(svg, 'rect', { class: 'ramka', x: plot.left, y: plot.top,
                           width: plot.right - plot.left,
                           height: plot.bottom - plot.top });
    return plot;
}

// A figure's width in its own units, and that of its plot area.  On
// paper it is that of an A4 page's text, 180 mm (680 CSS pixels), inside
// the figure's edges of a pixel each; the text is then 9 points.
let printing = false;
export function setPrinting(on) {
    printing = on;
}
function frameWidth(svg) {
    return printing ? 678 : Math.max(240, Math.min(1400, widthOf(svg)));
}
export function plotWidth(svg) {
    return frameWidth(svg) - 74;
}

// Maps [low, high] to [from, to] linearly.
export function scale(low, high, from, to) {
    return function (v) {
        return from + ((v - low) / (high - low)) * (to - from);
    };
}

// Ticks {value, label} along the bottom, at sx of each value, and the
// axis' label at its right end.
export function xAxis(svg, plot, ticks, sx, label) {
    const g = element(svg, 'g', { class: 'os-x' });
    ticks.forEach((t) => {
        const x = sx(t.value);
        element(g, 'line', { x1: x, y1: plot.bottom, x2: x,
                             y2: plot.bottom + 5 });
        // A label at the right edge ends there rather than past it.
        const anchor = x > plot.right - 24 ? 'end' : 'middle';
        element(g, 'text', { x, y: plot.bottom + 18,
                             'text-anchor': anchor }, t.label);
    });
    element(g, 'text', { x: plot.right, y: plot.bottom + 35,
                         'text-anchor': 'end' }, label);
}

// Ticks along the left, and the axis' label above them, left of the
// frame, where no line of the plot crosses it and the marks above the
// frame (the rule's a and b) leave it room.
export function yAxis(svg, plot, ticks, sy, label) {
    const g = element(svg, 'g', { class: 'os-y' });
    ticks.forEach((t) => {
        const y = sy(t.value);
        element(g, 'line', { x1: plot.left - 5, y1: y, x2: plot.left,
                             y2: y });
        element(g, 'text', { x: plot.left - 8, y: y + 4,
                             'text-anchor': 'end' }, t.label);
    });
    element(g, 'text', { x: plot.left - 8, y: plot.top - 10,
                         'text-anchor': 'end' }, label);
}

// Round tick values from low to high, about count of them, at a step of
// 1, 2 or 5 times a power of ten; with the step.
export function ticks(low, high, count) {
    if (!(high > low)) {
        return { step: 0, values: [low] };
    }
    const raw = (high - low) / count;
    const power = Math.pow(10, Math.floor(Math.log10(raw)));
    let step = power;
    [1, 2, 5, 10].some((k) => {
        step = k * power;
        return step >= raw;
    });
    const values = [];
    for (let i = Math.ceil(low / step); i * step <= high * (1 + 1e-12) &&
         values.length < 2 * count + 2; i++) {
        values.push(i * step);
    }
    return { step, values };
}

// A tick's label: as few digits as tell ticks step apart, in plain
// notation for moderate numbers and with an exponent for others.
export function tickLabel(value, step) {
    if (Math.abs(value) < step / 2) {
        value = 0;
    }
    const magnitude = Math.floor(Math.log10(Math.abs(value)));
    const stepMagnitude = Math.floor(Math.log10(step) + 1e-9);
    if (value !== 0 && (magnitude >= 6 || magnitude < -4)) {
        const digits = Math.max(0, Math.min(15, magnitude - stepMagnitude));
        return value.toExponential(digits).replace(/\.?0+e/, 'e');
    }
    // Zero beside ticks written with an exponent is plain 0, not a
    // point and fifteen zeros wider than the picture's margin.
    if (value === 0 && stepMagnitude < -4) {
        return '0';
    }
    const decimals = Math.max(0, Math.min(15, -stepMagnitude));
    return value.toFixed(decimals);
}

// About one tick per 80 pixels, at least three, labelled.
export function linearTicks(low, high, pixels) {
    const t = ticks(low, high, Math.max(3, Math.round(pixels / 80)));
    return t.values.map((v) => ({ value: v, label: tickLabel(v, t.step) }));
}
