// The page: takes the three answers, runs the program on them, shows its
// answer verbatim, and draws around a result the rule's picture and the
// error against the number of steps.  The address holds the answers
// (?a=0&b=1&n=10), so a link is a computation and Back returns to the
// earlier one.
'use strict';

(function () {
    var svgNs = 'http://www.w3.org/2000/svg';
    var resultPrefix = 'Simpson tako rzecze: ';
    var fieldNames = { a: 'Początek przedziału', b: 'Koniec przedziału',
                       n: 'Liczba kroków' };
    var mostSteps = 499;

    var form = document.getElementById('pytania');
    var fields = {
        a: document.getElementById('a'),
        b: document.getElementById('b'),
        n: document.getElementById('n'),
    };
    var answer = document.getElementById('odpowiedz');
    var line = document.getElementById('wiersz');
    var statusLine = document.getElementById('kod');
    var exactLine = document.getElementById('dokladnie');
    var ruleFigure = document.getElementById('regula');
    var ruleSvg = document.getElementById('rysunek');
    var errorFigure = document.getElementById('zbieznosc');
    var errorSvg = document.getElementById('wykres-bledu');

    var compiled = simpsonProgram.compile(simpsonWasm);
    // Each computation's number: a later one stops the sweep of the
    // error figure that an earlier one started.
    var current = 0;

    // The program's standard input: the three answers, one a line, as a
    // script pipes them.
    function input(a, b, n) {
        return a + '\n' + b + '\n' + n + '\n';
    }

    // What the page cannot pass as one answer: an empty field, or one with
    // white space, which the program would split into two answers.
    function fieldProblem(values) {
        var problem = null;
        ['a', 'b', 'n'].some(function (key) {
            if (values[key] === '') {
                problem = 'Pole „' + fieldNames[key] + '” jest puste.';
            } else if (/\s/.test(values[key])) {
                problem = 'Pole „' + fieldNames[key] + '” zawiera odstęp: ' +
                          'program wziąłby je za dwie odpowiedzi.';
            }
            return problem !== null;
        });
        return problem;
    }

    // The program's answer: its result line, or the line of its refusal,
    // verbatim.
    function answerLine(outcome) {
        if (outcome.status === 0) {
            var lines = outcome.stdout.split('\n');
            return lines[lines.length - 1];
        }
        return outcome.stderr.replace(/\n$/, '');
    }

    // The number in a result line; inf and nan as the program writes them.
    function resultValue(text) {
        var number = text.slice(resultPrefix.length);
        var special = { inf: Infinity, '-inf': -Infinity, nan: NaN };
        return number in special ? special[number] : Number(number);
    }

    function setAddress(values, how) {
        if (how === 'none') {
            return;
        }
        var query = '?' + new URLSearchParams(values).toString();
        if (query === location.search) {
            return;
        }
        try {
            if (how === 'push') {
                history.pushState(values, '', query);
            } else {
                history.replaceState(values, '', query);
            }
        } catch (e) {
            // A browser that keeps a page on disk from changing its
            // address: the computation stands, only the link does not.
        }
    }

    // Shows a line and the status below it, and which answers they are
    // for (as the address writes them), which tests wait for.
    function show(values, kind, text, status) {
        answer.className = kind;
        line.textContent = text;
        line.dataset.zapytanie = '?' + new URLSearchParams(values).toString();
        statusLine.textContent = status;
    }

    function hideFigures() {
        ruleFigure.hidden = true;
        errorFigure.hidden = true;
        exactLine.textContent = '';
    }

    // Runs the program on values ({a, b, n}, the fields' texts) and shows
    // its answer; how says what happens to the address: 'push' a new
    // entry, 'replace' this one, or 'none' (Back brought it).
    async function compute(values, how) {
        var run = ++current;
        delete errorFigure.dataset.stan;
        var problem = fieldProblem(values);
        if (problem !== null) {
            hideFigures();
            show(values, 'odmowa', problem, 'Programu nie uruchomiono.');
            return;
        }
        setAddress(values, how);
        var module = await compiled;
        var outcome = await simpsonProgram.run(
            module, input(values.a, values.b, values.n));
        if (run !== current) {
            return;
        }
        if (outcome.crash !== null) {
            hideFigures();
            show(values, 'awaria', 'Program przerwał działanie: ' + outcome.crash,
                 'Bez kodu wyjścia: to awaria, nie wynik.');
            return;
        }
        var text = answerLine(outcome);
        var ok = outcome.status === 0;
        show(values, ok ? 'wynik' : 'odmowa', text, 'Kod wyjścia: ' + outcome.status);
        if (!ok) {
            hideFigures();
            return;
        }
        drawAround(values, resultValue(text), run, module);
    }

    // The picture, the exact value and the error figure after a result.
    function drawAround(values, result, run, module) {
        var pp = simpsonMaths.parseEnd(values.a);
        var kp = simpsonMaths.parseEnd(values.b);
        var n = simpsonMaths.parseSteps(values.n);
        if (pp === null || kp === null || n === null) {
            // The program read the answers otherwise than one number a
            // field ("1-2" is two answers): nothing here to draw.
            hideFigures();
            return;
        }
        drawRule(pp, kp, n);
        var exact = simpsonMaths.exactIntegral(pp, kp);
        if (!isFinite(exact)) {
            exactLine.textContent = '';
            errorFigure.hidden = true;
            return;
        }
        var error = result - exact;
        exactLine.textContent = 'Wartość dokładna: ' + exact.toPrecision(12) +
            '; błąd wyniku: ' + (error === 0 ? '0' : error.toExponential(2)) +
            '.';
        sweep(values, exact, n, run, module);
    }

    /*** Drawing ***/

    function element(parent, name, attributes, text) {
        var e = document.createElementNS(svgNs, name);
        Object.keys(attributes).forEach(function (key) {
            e.setAttribute(key, String(attributes[key]));
        });
        if (text !== undefined) {
            e.textContent = text;
        }
        parent.appendChild(e);
        return e;
    }

    function clear(svg) {
        while (svg.firstChild) {
            svg.removeChild(svg.firstChild);
        }
    }

    // The plot area of both figures, in the viewBox's units.
    var plot = { left: 64, right: 708, top: 14, bottom: 318 };

    // Maps [low, high] to [from, to] linearly.
    function scale(low, high, from, to) {
        return function (v) {
            return from + ((v - low) / (high - low)) * (to - from);
        };
    }

    function frame(svg, title, description, id) {
        clear(svg);
        element(svg, 'title', { id: id + '-tytul' }, title);
        element(svg, 'desc', { id: id + '-opis' }, description);
        element(svg, 'rect', { x: plot.left, y: plot.top,
                               width: plot.right - plot.left,
                               height: plot.bottom - plot.top,
                               fill: 'none', stroke: '#999' });
    }

    function xAxis(svg, values, sx, label) {
        var g = element(svg, 'g', { class: 'os-x' });
        values.forEach(function (t) {
            var x = sx(t.value);
            element(g, 'line', { x1: x, y1: plot.bottom, x2: x,
                                 y2: plot.bottom + 5, stroke: '#333' });
            // A label at the right edge ends there rather than past it.
            var anchor = x > plot.right - 24 ? 'end' : 'middle';
            element(g, 'text', { x: x, y: plot.bottom + 18,
                                 'text-anchor': anchor }, t.label);
        });
        element(g, 'text', { x: plot.right, y: plot.bottom + 36,
                             'text-anchor': 'end' }, label);
    }

    function yAxis(svg, values, sy, label) {
        var g = element(svg, 'g', { class: 'os-y' });
        values.forEach(function (t) {
            var y = sy(t.value);
            element(g, 'line', { x1: plot.left - 5, y1: y, x2: plot.left,
                                 y2: y, stroke: '#333' });
            element(g, 'text', { x: plot.left - 8, y: y + 4,
                                 'text-anchor': 'end' }, t.label);
        });
        element(g, 'text', { x: plot.left + 6, y: plot.top + 14 }, label);
    }

    function linearTicks(low, high) {
        var t = simpsonMaths.ticks(low, high, 6);
        return t.values.map(function (v) {
            return { value: v, label: simpsonMaths.tickLabel(v, t.step) };
        });
    }

    function numberText(v) {
        return String(Math.abs(v) >= 1e6 || (v !== 0 && Math.abs(v) < 1e-4)
                      ? v.toExponential(4) : Number(v.toPrecision(6)));
    }

    // f over the interval, the program's nodes on it, each step's parabola,
    // and the area under the parabolas shaded.
    function drawRule(pp, kp, n) {
        var steps = n >= 1 ? simpsonMaths.nodes(pp, kp, n) : null;
        var nodes = n >= 1 ? steps.x : n === 0 ? [pp] : [];
        var finite = nodes.every(isFinite);
        var parabolas = [];
        if (steps !== null && finite) {
            for (var i = 1; i <= n; i++) {
                parabolas.push(simpsonMaths.parabola(nodes[i - 1], nodes[i]));
            }
        }
        var ends = [pp, kp].concat(finite ? nodes : []);
        var low = Math.min.apply(null, ends);
        var high = Math.max.apply(null, ends);
        if (low === high) {
            low -= 1;
            high += 1;
        }

        // f at two points a pixel: enough for a curve, and the same cost at
        // 1e30 as at 1.
        var samples = [];
        var count = 2 * (plot.right - plot.left);
        for (var k = 0; k <= count; k++) {
            var x = low + ((high - low) * k) / count;
            samples.push({ x: x, y: simpsonMaths.f(x) });
        }
        var yLow = 0;
        var yHigh = 0;
        samples.forEach(function (s) {
            yLow = Math.min(yLow, s.y);
            yHigh = Math.max(yHigh, s.y);
        });
        parabolas.forEach(function (p) {
            var r = simpsonMaths.parabolaRange(p);
            yLow = Math.min(yLow, r.low);
            yHigh = Math.max(yHigh, r.high);
        });
        var pad = (yHigh - yLow) * 0.05 || 1;
        yLow -= pad;
        yHigh += pad;
        var sx = scale(low, high, plot.left, plot.right);
        var sy = scale(yLow, yHigh, plot.bottom, plot.top);

        var description = 'Funkcja f na przedziale od ' + numberText(low) +
            ' do ' + numberText(high) + '; ' +
            (parabolas.length > 0
                ? parabolas.length + ' parabol Simpsona przez węzły programu, ' +
                  'pole pod nimi zacieniowane' +
                  (pp > kp ? ', przedział odwrócony, więc wynik ujemny' : '')
                : 'żadnego kroku, nic do zacieniowania') + '.';
        frame(ruleSvg, 'Reguła Simpsona: ' + n + ' kroków od ' +
              numberText(pp) + ' do ' + numberText(kp), description, 'rysunek');

        if (yLow < 0 && yHigh > 0) {
            element(ruleSvg, 'line', { x1: plot.left, y1: sy(0), x2: plot.right,
                                       y2: sy(0), stroke: '#bbb' });
        }
        if (parabolas.length > 0) {
            var area = 'M' + sx(parabolas[0].a) + ',' + sy(0);
            parabolas.forEach(function (p) {
                area += ' L' + sx(p.a) + ',' + sy(p.fa) + ' Q' + sx(p.m) + ',' +
                        sy(p.c) + ' ' + sx(p.b) + ',' + sy(p.fb);
            });
            area += ' L' + sx(parabolas[parabolas.length - 1].b) + ',' + sy(0) +
                    ' Z';
            element(ruleSvg, 'path', { class: 'pole-pod', d: area,
                                       fill: '#9cc3e6', 'fill-opacity': 0.55 });
        }
        element(ruleSvg, 'polyline', {
            class: 'funkcja', fill: 'none', stroke: '#222', 'stroke-width': 1.2,
            points: samples.map(function (s) {
                return sx(s.x) + ',' + sy(s.y);
            }).join(' '),
        });
        var g = element(ruleSvg, 'g', { class: 'parabole' });
        parabolas.forEach(function (p) {
            element(g, 'path', {
                class: 'parabola', fill: 'none', stroke: '#c60',
                'stroke-width': 1.5,
                d: 'M' + sx(p.a) + ',' + sy(p.fa) + ' Q' + sx(p.m) + ',' +
                   sy(p.c) + ' ' + sx(p.b) + ',' + sy(p.fb),
            });
        });
        var radius = Math.max(1, Math.min(3.5, (plot.right - plot.left) /
                                              (4 * Math.max(1, n))));
        var dots = element(ruleSvg, 'g', { class: 'wezly' });
        nodes.filter(isFinite).forEach(function (x) {
            element(dots, 'circle', { class: 'wezel', cx: sx(x),
                                      cy: sy(simpsonMaths.f(x)), r: radius,
                                      fill: '#246' });
        });
        xAxis(ruleSvg, linearTicks(low, high), sx, 'x');
        yAxis(ruleSvg, linearTicks(yLow, yHigh), sy, 'f(x)');
        ruleFigure.hidden = false;
    }

    /*** The error against the number of steps ***/

    // Runs the program for every step count from 1 to 499 on the same
    // interval, a few at a time so that the page stays responsive, and
    // draws their errors; stops when another computation starts.
    async function sweep(values, exact, n, run, module) {
        errorFigure.hidden = false;
        errorFigure.setAttribute('aria-busy', 'true');
        errorFigure.dataset.stan = 'liczy';
        var points = [];
        for (var k = 1; k <= mostSteps; k++) {
            var outcome = await simpsonProgram.run(
                module, input(values.a, values.b, k));
            if (run !== current) {
                return;
            }
            if (outcome.status === 0) {
                points.push({ n: k, error: Math.abs(
                    resultValue(answerLine(outcome)) - exact) });
            }
            if (k % 50 === 0) {
                await new Promise(function (resolve) {
                    setTimeout(resolve, 0);
                });
                if (run !== current) {
                    return;
                }
            }
        }
        drawErrors(points, exact, n);
        errorFigure.setAttribute('aria-busy', 'false');
        errorFigure.dataset.stan = 'gotowe';
        errorFigure.dataset.zapytanie = line.dataset.zapytanie;
    }

    function drawErrors(points, exact, n) {
        var shown = points.filter(function (p) {
            return p.error > 0 && isFinite(p.error);
        });
        var zero = points.length - shown.length;
        var floor = simpsonMaths.halfSixthDigit(exact);
        var title = 'Błąd wyniku dla 1 do ' + mostSteps + ' kroków';
        if (shown.length === 0) {
            frame(errorSvg, title, 'Błąd równy zeru dla każdej liczby kroków.',
                  'blad');
            element(errorSvg, 'text', { x: 360, y: 170, 'text-anchor': 'middle' },
                    'Wynik jest dokładny dla każdej liczby kroków.');
            return;
        }
        var errors = shown.map(function (p) {
            return p.error;
        });
        var top = Math.log10(Math.max.apply(null, errors)) + 0.3;
        var bottom = Math.log10(Math.min(Math.min.apply(null, errors),
                                         floor > 0 ? floor : Infinity)) - 0.3;
        var sx = scale(0, Math.log10(mostSteps), plot.left, plot.right);
        var sy = scale(bottom, top, plot.bottom, plot.top);
        frame(errorSvg, title, 'Błąd bezwzględny wyniku programu względem ' +
              'wartości dokładnej ' + exact.toPrecision(12) + ', na osiach ' +
              'logarytmicznych' + (zero > 0 ? '; dla ' + zero +
              ' liczb kroków błąd wynosi 0 i nie ma go na wykresie' : '') +
              '; linia o nachyleniu −4 dla porównania.', 'blad');

        // The h^4 law through the first point, up to where it leaves the
        // plot.
        var first = shown[0];
        var from = { x: Math.log10(first.n), y: Math.log10(first.error) };
        var toX = Math.min(Math.log10(mostSteps), from.x + (from.y - bottom) / 4);
        element(errorSvg, 'line', {
            class: 'nachylenie', x1: sx(from.x), y1: sy(from.y), x2: sx(toX),
            y2: sy(from.y - 4 * (toX - from.x)), stroke: '#c60',
            'stroke-dasharray': '6 4',
        });
        if (floor > 0) {
            element(errorSvg, 'line', {
                class: 'granica', x1: plot.left, y1: sy(Math.log10(floor)),
                x2: plot.right, y2: sy(Math.log10(floor)), stroke: '#777',
                'stroke-dasharray': '2 3',
            });
        }
        var dots = element(errorSvg, 'g', { class: 'bledy' });
        shown.forEach(function (p) {
            var here = p.n === n;
            element(dots, 'circle', {
                class: here ? 'blad biezacy' : 'blad',
                cx: sx(Math.log10(p.n)), cy: sy(Math.log10(p.error)),
                r: here ? 5 : 2, fill: here ? '#c60' : '#246',
            });
        });
        var xTicks = [1, 2, 5, 10, 20, 50, 100, 200, 499].map(function (v) {
            return { value: Math.log10(v), label: String(v) };
        });
        var yTicks = [];
        for (var e = Math.ceil(bottom); e <= Math.floor(top); e++) {
            yTicks.push({ value: e, label: '1e' + e });
        }
        xAxis(errorSvg, xTicks, sx, 'liczba kroków');
        yAxis(errorSvg, yTicks, sy, '|błąd|');
    }

    /*** The address and the form ***/

    function valuesOf(query) {
        var params = new URLSearchParams(query);
        if (!params.has('a') || !params.has('b') || !params.has('n')) {
            return null;
        }
        return { a: params.get('a'), b: params.get('b'), n: params.get('n') };
    }

    function fill(values) {
        fields.a.value = values.a;
        fields.b.value = values.b;
        fields.n.value = values.n;
    }

    form.addEventListener('submit', function (event) {
        event.preventDefault();
        compute({ a: fields.a.value, b: fields.b.value, n: fields.n.value },
                'push');
    });
    window.addEventListener('popstate', function () {
        var values = valuesOf(location.search);
        if (values !== null) {
            fill(values);
            compute(values, 'none');
        }
    });

    // A link with the answers runs them at once; without, the example in
    // the fields does.
    var linked = valuesOf(location.search);
    if (linked !== null) {
        fill(linked);
    }
    compute({ a: fields.a.value, b: fields.b.value, n: fields.n.value },
            'replace');
})();
