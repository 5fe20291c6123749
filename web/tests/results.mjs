// The results that the program must print, and the exact numbers beside
// them, from tests/results.tsv, which scripts/results-table makes from the
// reference (scripts/simpson_f.py and scripts/simpson_program.py), not
// from the program: a row for each three answers as the program reads
// them (tests/results.h reads the same table for the suite).

import { readFileSync } from 'node:fs';

const rows = new Map();
let columns = null;
for (const line of readFileSync(new URL('../../tests/results.tsv', import.meta.url),
                                'utf8').split('\n')) {
    if (line.startsWith('# a\t')) {
        columns = line.slice(2).split('\t');
    } else if (line !== '' && !line.startsWith('#')) {
        const cells = line.split('\t');
        rows.set(cells.slice(0, 3).join('\t'),
                 Object.fromEntries(columns.map((name, k) => [name, cells[k]])));
    }
}

// The row for the answers a, b and n (texts, as the program reads them):
// {printed, exact, error, typed, rounding, typederror, points, integral},
// points as [{x, fx}], each number's text as the page writes it, the
// integral with 25 digits; the line the program prints as line.  Throws
// where the table has no such row.
export function expected(a, b, n) {
    const row = rows.get([a, b, n].join('\t'));
    if (row === undefined) {
        throw new Error(`tests/results.tsv has no row ${a} ${b} ${n}: ` +
                        'add it and run scripts/results-table');
    }
    const points = row.points === '' ? [] : row.points.split(' ').map((point) => {
        const [x, fx] = point.split(':');
        return { x, fx };
    });
    return { ...row, points, line: 'Simpson tako rzecze: ' + row.printed };
}
