// The table of the rule's points: every point where the program evaluates
// f, with its x, f(x) and weight, 1, 4, 2, 4, ..., 4, 1.  Filled only while
// it is open, and then kept: a new computation rewrites the cells whose
// text changes, and adds or drops rows at the end.  The rows in the
// table's view are written at once.  The others follow from the next
// frame on, a hundred in each frame.  A row out of view costs little to
// lay out (simpson.css).  So a move of the slider at the step limit stays
// within a frame.  Every row is in the page all the while, for finding,
// printing and reading.

import * as simpsonIntegral from './integral.js';

// The texts of point i of count: k, its kind, x, f(x), weight.
function cells(points, i, count, texts) {
    const weight = i === 0 || i === count - 1 ? 1 : i % 2 ? 4 : 2;
    return [String(i), i % 2 === 0 ? texts.tableEnd : texts.tableMiddle,
            simpsonIntegral.printed(points.x[i], 9),
            simpsonIntegral.printed(points.fx[i], 9), String(weight)];
}

function write(body, points, texts, from, to) {
    const count = body.rows.length;
    for (let i = from; i < to; i++) {
        const values = cells(points, i, count, texts);
        for (let k = 0; k < 5; k++) {
            const cell = body.rows[i].cells[k];
            if (cell.textContent !== values[k]) {
                cell.textContent = values[k];
            }
        }
    }
}

// Where the scrolled box around the table stands, and the height of a
// row and of the box.  They are kept so that a fill reads no layout,
// which would lay out the page once more.  They are measured at the
// first fill and after forget(); the box's scrolling is followed by its
// events.
let view = null;
function measure(body) {
    const box = body.closest('.przewijana');
    if (box === null || body.rows.length === 0) {
        return null;
    }
    if (!box.followed) {
        box.followed = true;
        box.addEventListener('scroll', () => {
            if (view !== null) {
                view.top = box.scrollTop;
            }
        }, { passive: true });
    }
    // The box's height when full, whatever it holds now.
    const most = parseFloat(getComputedStyle(box).maxHeight);
    return { top: box.scrollTop, height: isFinite(most) ? most : box.clientHeight,
             row: body.rows[0].getBoundingClientRect().height };
}
export function forget() {
    view = null;
}

// The rows that the box shows, and one more on either side; all rows
// where it shows them all.
function inView(body) {
    const count = body.rows.length;
    view = view || measure(body);
    if (view === null || !(view.row > 0) || count * view.row <= view.height) {
        return { from: 0, to: count };
    }
    const shown = Math.ceil(view.height / view.row);
    // Within the rows, where the box was scrolled over more of them.
    const first = Math.min(count, Math.floor(view.top / view.row));
    return { from: Math.max(0, first - 1),
             to: Math.min(count, first + shown + 1) };
}

// How many A4 sheets the table takes on paper, after the sheet of the
// answer and the figures.  As simpson.css prints it, a sheet's 277 mm
// hold 65 rows of 16 px in each of its two columns, the column headings
// in one of them.  The table's first sheet holds 59 rows a column, below
// the table's heading.  The page's tests print it in Chromium and count
// the sheets.
const FIRST_SHEET = 118;
const SHEET = 128;
function sheets(count) {
    return count <= FIRST_SHEET ? 1 : 1 + Math.ceil((count - FIRST_SHEET) / SHEET);
}

// The rest of a fill, written a hundred rows a frame, or null.
let rest = null;
export function finish() {
    while (rest !== null && rest()) {
        continue;
    }
    rest = null;
}

// Makes body hold the points (simpsonProgram.points), or none.
export function fill(body, points, texts) {
    rest = null;
    const count = points === null ? 0 : points.x.length;
    const document = body.ownerDocument;
    while (body.rows.length > count) {
        body.deleteRow(-1);
    }
    while (body.rows.length < count) {
        const row = body.insertRow(-1);
        row.setAttribute('role', 'row');
        for (let c = 0; c < 5; c++) {
            row.appendChild(document.createElement('td')).setAttribute('role', 'cell');
        }
    }
    const onPaper = document.getElementById('tabela-druk');
    if (onPaper !== null) {
        onPaper.textContent = count === 0 ? '' : texts.tableSheets(sheets(count));
    }
    // The first row written before the view is measured, which takes
    // the height of a row from it: an empty row is a fraction of one.
    write(body, points, texts, 0, Math.min(1, count));
    const view = inView(body);
    write(body, points, texts, view.from, view.to);
    // Busy while rows are left to write.
    body.setAttribute('aria-busy', 'false');
    if (view.from === 0 && view.to === count) {
        return;
    }
    body.setAttribute('aria-busy', 'true');
    // The rows after the view, then those before it.
    const left = [];
    for (let i = view.to; i < count; i += 100) {
        left.push([i, Math.min(count, i + 100)]);
    }
    for (let j = 0; j < view.from; j += 100) {
        left.push([j, Math.min(view.from, j + 100)]);
    }
    const next = function () {
        const slice = left.shift();
        write(body, points, texts, slice[0], slice[1]);
        if (left.length === 0) {
            body.setAttribute('aria-busy', 'false');
        }
        return left.length > 0;
    };
    rest = next;
    const later = function () {
        if (rest === next) {
            if (next()) {
                requestAnimationFrame(later);
            } else {
                rest = null;
            }
        }
    };
    requestAnimationFrame(() => {
        requestAnimationFrame(later);
    });
}

// The table as rows of texts, its header's first: for a CSV file.
export function rows(points, texts) {
    const count = points.x.length;
    const out = [['k', texts.fixed['kolumna-punkt'], 'x', 'f(x)', texts.fixed['kolumna-waga']]];
    for (let i = 0; i < count; i++) {
        out.push(cells(points, i, count, texts));
    }
    return out;
}
