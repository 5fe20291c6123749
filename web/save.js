// Saving a figure, for a slide or a sheet.  Its picture goes into an SVG
// file that stands alone: its colours and fonts are written into it, and
// above and below the picture stand its title, the answers, the program's
// line and its legend or caption.  Its numbers go into a CSV file.  Each
// file is named by the figure's title and the answers.

// The properties of each mark that the page's stylesheet gives it.  The
// saved file has no stylesheet, so they are written into it as SVG's
// presentation attributes.  A style attribute would be an inline style,
// which the page's policy (style-src 'self') refuses in its document.
const PROPERTIES = ['fill', 'fill-opacity', 'stroke', 'stroke-width', 'stroke-dasharray',
                  'stroke-linejoin', 'paint-order', 'opacity', 'font-family', 'font-size',
                  'font-weight', 'font-style', 'text-anchor', 'display', 'visibility'];
const LINE = 15;

// A file's name of the figure's title and the answers: letters without
// their marks, anything else but digits, points, plus and minus signs
// as '-', each answer cut to 24 characters.
export function fileName(title, values, extension) {
    const plain = function (text, most) {
        return text.normalize('NFD').replace(/[\u0300-\u036f]/g, '')
            .replace(/ł/g, 'l').replace(/Ł/g, 'L').replace(/−/g, '-')
            .replace(/[^A-Za-z0-9.+-]+/g, '-').slice(0, most);
    };
    const words = plain(title, 80).replace(/^-+|-+$/g, '');
    return words + '_a=' + plain(values.a, 24) + '_b=' + plain(values.b, 24) +
        '_n=' + plain(values.n, 24) + '.' + extension;
}

// Rows of cells as CSV (RFC 4180): a cell with a comma, a quote or a
// line break quoted, lines ended by CR LF.
export function csv(rows) {
    return rows.map((row) => row.map((cell) => {
            const text = String(cell);
            return /[",\r\n]/.test(text) ? '"' + text.replace(/"/g, '""') + '"' : text;
        }).join(',')).join('\r\n') + '\r\n';
}

// A superscript's text in the characters that stand raised: ⁻⁴ for
// the -4 of 10<sup>-4</sup>.
const RAISED = { 0: '⁰', 1: '¹', 2: '²', 3: '³', 4: '⁴', 5: '⁵', 6: '⁶', 7: '⁷',
               8: '⁸', 9: '⁹', '-': '⁻', '−': '⁻', '+': '⁺' };
export function raised(text) {
    return [...text].map((c) => RAISED[c] ?? c).join('');
}

// The text of an element of the page, its superscripts (h<sup>4</sup>)
// as the characters that stand for them (h⁴).
function textOf(e) {
    const copy = e.cloneNode(true);
    copy.querySelectorAll('sup').forEach((sup) => sup.replaceWith(raised(sup.textContent)));
    return copy.textContent.replace(/\s+/g, ' ').trim();
}

// Text in lines no wider than width units, broken between words; a
// word wider than a line stands on a line of its own.  measure gives a
// text's width.
function wrapped(text, width, measure) {
    const lines = [];
    let line = '';
    text.split(/\s+/).forEach((word) => {
        const longer = line === '' ? word : line + ' ' + word;
        if (line !== '' && measure(longer) > width) {
            lines.push(line);
            line = word;
        } else {
            line = longer;
        }
    });
    if (line !== '') {
        lines.push(line);
    }
    return lines;
}

// The width of a text of 12 units in svg's font, bold or not, as the
// browser draws it: measured on a text put into svg for that alone.
function measurer(svg, bold) {
    return function (text) {
        const probe = element(svg.ownerDocument, svg, 'text', {
            x: 0, y: 0, 'font-size': '12px', 'font-weight': bold ? 'bold' : 'normal',
            visibility: 'hidden' }, text);
        const width = probe.getComputedTextLength();
        probe.remove();
        return width;
    };
}

function element(document, parent, name, attributes, text) {
    const e = document.createElementNS('http://www.w3.org/2000/svg', name);
    Object.keys(attributes).forEach((key) => {
        e.setAttribute(key, attributes[key]);
    });
    if (text !== undefined) {
        e.textContent = text;
    }
    parent.appendChild(e);
    return e;
}

// A legend's swatch (an element of the page's legend) as a mark of 22
// units at (x, y): a dot, a row of dots or a line, solid, dashed or
// dotted, in its colour.
function swatch(document, parent, from, x, y) {
    const style = getComputedStyle(from);
    // A border of style none is 0 wide.
    if (style.borderTopStyle === 'none') {
        element(document, parent, 'circle', { cx: x + 6, cy: y, r: 5,
                                               fill: style.backgroundColor });
        return;
    }
    const width = parseFloat(style.borderTopWidth);
    const kind = style.borderTopStyle;
    if (kind === 'dotted' && width > 3) {
        for (let k = 0; k < 3; k++) {
            element(document, parent, 'circle', { cx: x + 3 + 7 * k, cy: y, r: 2,
                                                   fill: style.borderTopColor });
        }
        return;
    }
    element(document, parent, 'line', {
        x1: x, y1: y, x2: x + 22, y2: y, stroke: style.borderTopColor,
        'stroke-width': width,
        'stroke-dasharray': kind === 'dashed' ? '6 4' : kind === 'dotted' ? '2 3' : 'none',
    });
}

// The figure's picture svg as a file that stands alone.  Returns the
// file's text, which holds:
// - heading: its lines of text, above the picture, the first in bold;
// - legend: the page's legend, a list of swatches and texts, below it;
// - caption: an element of the page, below that.
export function picture(svg, heading, legend, caption) {
    const document = svg.ownerDocument;
    const box = svg.viewBox.baseVal;
    const width = box.width;
    const copy = svg.cloneNode(true);
    // Each mark with its own style, but for the pointer's cover and
    // readout, which are the page's, not the figure's.
    const from = svg.querySelectorAll('*');
    const to = copy.querySelectorAll('*');
    for (let i = 0; i < from.length; i++) {
        const style = getComputedStyle(from[i]);
        PROPERTIES.forEach((p) => {
            to[i].setAttribute(p, style.getPropertyValue(p));
        });
        to[i].removeAttribute('class');
    }
    from.forEach((e, k) => {
        if (e.matches('.nakladka, .wskazanie')) {
            to[k].remove();
        }
    });
    // The heading's lines as wide as the picture, the first in bold.
    const headings = [];
    heading.forEach((text, k) => {
        wrapped(text, width - 16, measurer(svg, k === 0)).forEach((line) => {
            headings.push({ text: line, bold: k === 0 });
        });
    });
    const top = LINE * headings.length + 10;
    const body = element(document, copy, 'g', { transform: 'translate(0,' + top + ')' });
    [...copy.childNodes].forEach((node) => {
        if (node !== body && node.nodeName !== 'title' && node.nodeName !== 'desc') {
            body.appendChild(node);
        }
    });
    const font = getComputedStyle(svg).fontFamily;
    const colour = getComputedStyle(svg.querySelector('text') || svg).fill;
    const texts = element(document, copy, 'g', { 'font-family': font, 'font-size': '12px',
                                               fill: colour });
    headings.forEach((line, k) => {
        element(document, texts, 'text', { x: 8, y: 16 + LINE * k,
                                           'font-weight': line.bold ? 'bold' : 'normal' },
                line.text);
    });
    let y = top + box.height + 18;
    if (legend !== null) {
        legend.querySelectorAll('li').forEach((item) => {
            const lines = wrapped(textOf(item), width - 44, measurer(svg, false));
            swatch(document, copy, item.querySelector('.znak'), 8, y - 4);
            lines.forEach((line) => {
                element(document, texts, 'text', { x: 38, y }, line);
                y += LINE;
            });
        });
    }
    if (caption !== null) {
        wrapped(textOf(caption), width - 16, measurer(svg, false)).forEach((line) => {
            element(document, texts, 'text', { x: 8, y }, line);
            y += LINE;
        });
    }
    const height = y;
    copy.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
    copy.setAttribute('width', String(width));
    copy.setAttribute('height', String(height));
    copy.removeAttribute('id');
    copy.removeAttribute('tabindex');
    copy.removeAttribute('aria-labelledby');
    const ground = element(document, copy, 'rect', {
        width, height, fill: getComputedStyle(svg).backgroundColor });
    copy.insertBefore(ground, copy.firstChild);
    // The serializer declares the SVG namespace of the root.
    return '<?xml version="1.0" encoding="UTF-8"?>\n' +
        new XMLSerializer().serializeToString(copy) + '\n';
}

// Hands the browser a file to save: its name, its type and its text.
export function download(document, name, type, text) {
    const url = URL.createObjectURL(new Blob([text], { type }));
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => {
        URL.revokeObjectURL(url);
    }, 10000);
}
