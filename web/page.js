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
    var readLine = document.getElementById('odczytano');
    var exactLine = document.getElementById('dokladnie');
    var typedLine = document.getElementById('wpisano');
    var noteLine = document.getElementById('uwaga');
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

    // The number in a result line, as the program wrote it: a decimal, or
    // inf, -inf or nan.
    function resultNumber(text) {
        return text.slice(resultPrefix.length);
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
        [readLine, exactLine, typedLine, noteLine].forEach(function (p) {
            p.textContent = '';
        });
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
        hideFigures();
        show(values, ok ? 'wynik' : 'odmowa', text, 'Kod wyjścia: ' + outcome.status);
        if (!ok) {
            return;
        }
        var read = await simpsonProgram.read(
            module, input(values.a, values.b, values.n));
        if (run !== current || read === null) {
            return;
        }
        drawAround(values, read, resultNumber(text), run, module);
    }

    // The picture, the exact value and the error figure after a result,
    // for the answers as the program read them (read, from
    // simpsonProgram.read), and result, the number it printed.
    function drawAround(values, read, result, run, module) {
        var typed = [values.a, values.b, values.n];
        if (read.answers.some(function (answer, k) {
            return answer !== typed[k];
        })) {
            readLine.textContent = 'Program odczytał: a = ' + read.answers[0] +
                ', b = ' + read.answers[1] + ', n = ' + read.answers[2] + '.';
        }
        drawRule(read.pp, read.kp, read.lkrokow);
        var a = simpsonIntegral.fromNumber(read.pp);
        var b = simpsonIntegral.fromNumber(read.kp);
        var exact = simpsonIntegral.decide(function (p) {
            return simpsonIntegral.integral(a, b, p);
        }, 12, 6);
        var finite = /^-?[0-9]/.test(result);
        var said = 'Wartość dokładna: ' + sure(exact);
        if (finite) {
            said += '; błąd wyniku: ' + sure(errorOf(result, a, b)) + '.';
        } else {
            said += '.';
            noteLine.textContent = nonFinite(read);
        }
        if (read.lkrokow <= 0) {
            noteLine.textContent = 'Przy liczbie kroków 0 lub mniejszej ' +
                'program nic nie całkuje i wypisuje 0.';
        }
        exactLine.textContent = said;
        typedLine.textContent = typedEnds(read, a, b, finite ? result : null);
        if (exact !== null) {
            sweep(read, a, b, exact, run, module);
        }
    }

    // A number that simpsonIntegral.decide gave, or what is sure of one
    // that no precision it tries decides: the bound of its last try.
    function sure(decided) {
        return decided === null ? 'co do modułu mniej niż 1e-1800'
                                : decided.text;
    }

    // The digits of a number in the program's form, without the zeros at
    // the end of its fraction, as %g writes them.
    function withoutZeros(text) {
        return text.replace(/(\.[0-9]*?)0+(e|$)/, '$1$2')
            .replace(/\.(e|$)/, '$1');
    }

    // result - the integral from a to b, result a decimal, with three
    // digits, each right.
    function errorOf(result, a, b) {
        var r = simpsonIntegral.fromDecimal(result);
        return simpsonIntegral.decide(function (p) {
            var i = simpsonIntegral.integral(a, b, p);
            var v = simpsonIntegral.fixed(r, p);
            // fixed() truncates: exact where nothing was cut.
            var cut = simpsonIntegral.same(r, { num: v, den: 1n << BigInt(p) })
                ? 0n : 1n;
            return { value: v - i.value, bound: i.bound + cut };
        }, 3, 1);
    }

    // Why a result is inf or nan, in words a student follows.
    function nonFinite(read) {
        var krok = Math.fround((read.kp - read.pp) / read.lkrokow);
        if (!isFinite(krok)) {
            return 'Krok (b − a) / n wychodzi poza zakres liczb float ' +
                '(największa to 3.40282e+38): jest nieskończony, więc ' +
                'węzły za pierwszym też, a f w nich nie jest liczbą. ' +
                'Dlatego program wypisuje nan („nie liczba”).';
        }
        return 'Pole kroku albo suma pól wychodzi poza zakres liczb float ' +
            '(największa to 3.40282e+38). Program wypisuje wtedy inf ' +
            '(nieskończoność), a nan („nie liczba”), gdy dodaje ' +
            'nieskończoności o przeciwnych znakach.';
    }

    // A float as a person reads it: nine significant digits, which tell
    // every float apart, and its whole value where that is short.
    function floatText(x) {
        var nine = withoutZeros(sure(simpsonIntegral.decide(function (p) {
            return { value: simpsonIntegral.fixed(
                simpsonIntegral.fromNumber(x), p), bound: 1n };
        }, 9, 9)));
        var whole = simpsonIntegral.exactDecimal(x);
        return whole.replace(/^-?0?\.?0*/, '').length <= 40 &&
               whole !== nine ? nine + ' (dokładnie ' + whole + ')' : nine;
    }

    // Where an end as typed is no float, the program computes on the
    // float nearest it: the integral over the ends as typed beside that
    // over the floats, and what the rounding of the ends makes of the
    // error.  Empty where both ends are floats.
    function typedEnds(read, a, b, result) {
        var ta = simpsonIntegral.fromDecimal(read.answers[0]);
        var tb = simpsonIntegral.fromDecimal(read.answers[1]);
        var moved = [];
        if (!simpsonIntegral.same(ta, a)) {
            moved.push(floatText(read.pp) + ' zamiast wpisanego ' +
                       read.answers[0]);
        }
        if (!simpsonIntegral.same(tb, b)) {
            moved.push(floatText(read.kp) + ' zamiast wpisanego ' +
                       read.answers[1]);
        }
        if (moved.length === 0) {
            return '';
        }
        var typed = simpsonIntegral.decide(function (p) {
            return simpsonIntegral.integral(ta, tb, p);
        }, 12, 6);
        var rounding = simpsonIntegral.decide(function (p) {
            var i = simpsonIntegral.integral(a, b, p);
            var t = simpsonIntegral.integral(ta, tb, p);
            return { value: i.value - t.value, bound: i.bound + t.bound };
        }, 3, 1);
        var text = 'Program liczy na liczbach float, więc bierze ' +
            moved.join(' i ') + '. Całka po przedziale wpisanym wynosi ' +
            sure(typed) + '; zaokrąglenie końców do float zmienia ją o ' +
            sure(rounding);
        if (result !== null) {
            text += ', więc ta część błędu zostaje przy każdej liczbie ' +
                'kroków. Względem całki po przedziale wpisanym błąd wyniku ' +
                'wynosi ' + sure(errorOf(result, ta, tb));
        }
        return text + '.';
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

    // Runs the program for every step count from 1 to 499 on the answers
    // that it read for the ends, a few at a time so that the page stays
    // responsive, and draws their errors against the integral from a to b
    // (exact, as simpsonIntegral.decide gave it); stops when another
    // computation starts.
    async function sweep(read, a, b, exact, run, module) {
        errorFigure.hidden = false;
        errorFigure.setAttribute('aria-busy', 'true');
        errorFigure.dataset.stan = 'liczy';
        var results = [];
        for (var k = 1; k <= mostSteps; k++) {
            var outcome = await simpsonProgram.run(
                module, input(read.answers[0], read.answers[1], k));
            if (run !== current) {
                return;
            }
            if (outcome.status === 0) {
                results.push({ n: k, text: resultNumber(answerLine(outcome)) });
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
        drawErrors(errorsOf(results, a, b, exact), exact, read);
        errorFigure.setAttribute('aria-busy', 'false');
        errorFigure.dataset.stan = 'gotowe';
        errorFigure.dataset.zapytanie = line.dataset.zapytanie;
    }

    // Each result's error against the integral, as a double: {n, error}
    // for a finite result, {n, error: null} for inf or nan.  The integral
    // is taken to 2^-90 of itself, far below the least error that a
    // result of six digits can have but where it is exact.
    function errorsOf(results, a, b, exact) {
        var p = exact.value === 0 ? 96
            : 96 + Math.max(0, -Math.floor(Math.log2(Math.abs(exact.value))));
        var i = simpsonIntegral.integral(a, b, p).value;
        return results.map(function (r) {
            if (!/^-?[0-9]/.test(r.text)) {
                return { n: r.n, error: null };
            }
            var value = simpsonIntegral.fixed(
                simpsonIntegral.fromDecimal(r.text), p);
            return { n: r.n, error: Math.abs(
                simpsonIntegral.toNumber(value - i, p)) };
        });
    }

    // "1 liczby", "2 liczb": the genitive after dla.
    function numbersOf(count) {
        return count + (count === 1 ? ' liczby' : ' liczb') + ' kroków';
    }

    function drawErrors(points, exact, read) {
        var n = read.lkrokow;
        var shown = points.filter(function (p) {
            return p.error > 0;
        });
        var zero = points.filter(function (p) {
            return p.error === 0;
        }).length;
        var notFinite = points.filter(function (p) {
            return p.error === null;
        }).length;
        // Half a unit of the sixth significant digit: the most that
        // printing six digits alone can make of an error.
        var floor = exact.value === 0 ? 0 : 0.5 * Math.pow(10,
            Math.floor(Math.log10(Math.abs(exact.value))) - 5);
        var title = 'Błąd wyniku dla 1 do ' + mostSteps + ' kroków';
        var left = [];
        if (zero > 0) {
            left.push('dla ' + numbersOf(zero) + ' błąd wynosi 0');
        }
        if (notFinite > 0) {
            left.push('dla ' + numbersOf(notFinite) + ' wynik nie jest ' +
                      'liczbą skończoną (inf albo nan)');
        }
        var leftOut = left.length > 0
            ? '; ' + left.join(', a ') + ', więc nie ma ich na wykresie' : '';
        if (shown.length === 0) {
            frame(errorSvg, title, 'Żadnego błędu do pokazania' + leftOut +
                  '.', 'blad');
            element(errorSvg, 'text', { x: 360, y: 170, 'text-anchor': 'middle' },
                    zero === points.length
                        ? 'Wynik jest dokładny dla każdej liczby kroków.'
                        : 'Żaden wynik nie jest liczbą skończoną.');
            return;
        }
        var logs = shown.map(function (p) {
            return Math.log10(p.error);
        });
        if (floor > 0) {
            logs.push(Math.log10(floor));
        }
        // Whole decades, so that at least two ticks are labelled.
        var bottom = Math.floor(Math.min.apply(null, logs) - 0.3);
        var top = Math.ceil(Math.max.apply(null, logs) + 0.3);
        var sx = scale(0, Math.log10(mostSteps), plot.left, plot.right);
        var sy = scale(bottom, top, plot.bottom, plot.top);

        // The h^4 law through the rule's own error: the point of fewest
        // steps n whose error falls as h^4 does, 8 to 32 times smaller
        // with 2n steps (16 is the law), and again from 2n to 4n where
        // that error still stands above the floor; the smaller error at
        // least twice the floor, so the larger at least 16 times, and the
        // printing of six digits makes little of either.  The rounding of
        // floats, which grows with the steps, does not fall so, and a sine
        // sampled too coarsely seldom does twice.
        var byN = {};
        points.forEach(function (p) {
            byN[p.n] = p.error;
        });
        var falls = function (m) {
            var here = byN[m];
            var twice = byN[2 * m];
            return here > 0 && twice >= 2 * floor && here >= 8 * twice &&
                   here <= 32 * twice;
        };
        var anchor = null;
        shown.some(function (p) {
            if (falls(p.n) &&
                (!(byN[4 * p.n] >= 2 * floor) || falls(2 * p.n))) {
                anchor = p;
            }
            return anchor !== null;
        });
        frame(errorSvg, title, 'Błąd bezwzględny wyniku programu względem ' +
              'wartości dokładnej ' + exact.text + ', na osiach ' +
              'logarytmicznych' + leftOut + (anchor !== null
                ? '; linia o nachyleniu −4 przez błąd przy ' + anchor.n +
                  (anchor.n === 1 ? ' kroku' : ' krokach') + ' dla porównania.'
                : '; żadna para punktów n i 2n nad linią kropkowaną nie ' +
                  'pokazuje spadku błędu reguły jak h^4, więc nie ma linii ' +
                  'o nachyleniu −4.'),
              'blad');
        if (anchor !== null) {
            slope(anchor, bottom, top, sx, sy);
        }
        if (floor > 0) {
            element(errorSvg, 'line', {
                class: 'granica', x1: plot.left, y1: sy(Math.log10(floor)),
                x2: plot.right, y2: sy(Math.log10(floor)),
            });
        }
        var dots = element(errorSvg, 'g', { class: 'bledy' });
        shown.forEach(function (p) {
            var here = p.n === n;
            element(dots, 'circle', {
                class: here ? 'blad biezacy' : 'blad',
                cx: sx(Math.log10(p.n)), cy: sy(Math.log10(p.error)),
                r: here ? 5 : 2, 'data-n': p.n,
            });
        });
        var xTicks = [1, 2, 5, 10, 20, 50, 100, 200, mostSteps].map(function (v) {
            return { value: Math.log10(v), label: String(v) };
        });
        // At most eight labelled decades.
        var every = Math.ceil((top - bottom) / 8);
        var yTicks = [];
        for (var e = bottom; e <= top; e++) {
            if (e % every === 0 || every === 1) {
                yTicks.push({ value: e,
                              label: simpsonIntegral.written(false, '1', e) });
            }
        }
        xAxis(errorSvg, xTicks, sx, 'liczba kroków');
        yAxis(errorSvg, yTicks, sy, '|błąd|');
    }

    // The line of slope -4 through the anchor, log10 error against log10
    // n, over the whole axis of steps, cut where it leaves the frame.
    function slope(anchor, bottom, top, sx, sy) {
        var ax = Math.log10(anchor.n);
        var ay = Math.log10(anchor.error);
        var at = function (x) {
            return ay - 4 * (x - ax);
        };
        var from = Math.max(0, ax - (top - ay) / 4);
        var to = Math.min(Math.log10(mostSteps), ax + (ay - bottom) / 4);
        element(errorSvg, 'line', {
            class: 'nachylenie', x1: sx(from), y1: sy(at(from)), x2: sx(to),
            y2: sy(at(to)),
        });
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
