// The table of the rule's points: every point where the program evaluates
// f, with its x, f(x) and weight, 1, 4, 2, 4, ..., 4, 1.  Filled only while
// it is open, and then kept: a new computation rewrites the cells whose
// text changes, and adds or drops rows at the end, so that a move of the
// slider at the step limit stays within a frame.
'use strict';

var simpsonPointsTable = (function () {
    // The texts of point i of count: k, its kind, x, f(x), weight.
    function cells(points, i, count, texts) {
        var weight = i === 0 || i === count - 1 ? 1 : i % 2 ? 4 : 2;
        return [String(i), i % 2 === 0 ? texts.tableEnd : texts.tableMiddle,
                simpsonIntegral.printed(points.x[i], 9),
                simpsonIntegral.printed(points.fx[i], 9), String(weight)];
    }

    // Makes body hold the points (simpsonProgram.points), or none.
    function fill(body, points, texts) {
        var count = points === null ? 0 : points.x.length;
        var document = body.ownerDocument;
        while (body.rows.length > count) {
            body.deleteRow(-1);
        }
        for (var i = 0; i < count; i++) {
            var row = i < body.rows.length ? body.rows[i] : null;
            if (row === null) {
                row = body.insertRow(-1);
                for (var c = 0; c < 5; c++) {
                    row.appendChild(document.createElement('td'));
                }
            }
            var values = cells(points, i, count, texts);
            for (var k = 0; k < 5; k++) {
                var cell = row.cells[k];
                if (cell.textContent !== values[k]) {
                    cell.textContent = values[k];
                }
            }
        }
    }

    return { fill: fill };
})();

if (typeof module !== 'undefined') {
    module.exports = simpsonPointsTable;
}
