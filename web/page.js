// The page: takes the three answers, runs the program on them, shows its
// answer verbatim, and draws around a result the rule's picture (every
// point where the program evaluates f, each step's parabola, the area with
// its sign, the trapezoids beside it) and the error against the number of
// steps.  The address holds the answers (?a=0&b=1&n=10, and lang=en for
// English), so a link is a computation and Back returns to the earlier
// one.  A slider moves the number of steps and redraws at once.
//
// Names, as in main.cpp, are Polish: pp and kp are the start and the end
// as the program read them, lkrokow the number of steps, krok the step.
// The ids and classes of index.html and simpson.css name what they hold:
//   pytania, odpowiedz, wiersz   the questions, the answer, its line
//   odczytano, wpisano           what the program read, what was typed
//   dokladnie, trapez, uwaga     the exact integral, the trapezoid rule,
//                                a note on a result that is not finite
//   regula, rysunek              the rule's figure and its picture
//   parabole, wezly, srodki      the parabolas, the nodes, the midpoints
//   granice-krokow, trapezy      the steps' boundaries, the trapezoids
//   pole-dodatnie, pole-ujemne   the area that adds, and that takes away
//   wykres-bledu, zbieznosc      the error figure (how the error falls)
//   blad, blad-trapez, granica   the rule's errors, the trapezoids', the
//                                floor of float rounding
//   nachylenie, biezacy          a slope line, the current step count
//   suwak, tabela, kopiuj        the slider, the table of points, the
//                                button that copies the link
'use strict';

(function () {
    var svgNs = 'http://www.w3.org/2000/svg';
    var resultPrefix = 'Simpson tako rzecze: ';
    var mostSteps = 499;

    /*** Language ***/

    // Polish, or English with lang=en in the address.  Every text the page
    // writes is said here or beside its Polish as say(pl, en); the
    // program's own lines are never translated, only explained.
    var english = queryOf(location.search).lang === 'en';
    function say(pl, en) {
        return english ? en : pl;
    }

    // The English of the page's fixed texts, by their ids in index.html.
    var fixedEnglish = {
        naglowek: 'Thus spoke Simpson',
        wstep: 'The program <code>simpson</code> integrates ' +
            '<var>f</var>(<var>x</var>) = e<sup>−<var>x</var>²</sup> + 0.5 + ' +
            'sin <var>x</var> by the composite Simpson rule: it splits the ' +
            'interval into equal steps and on each replaces <var>f</var> by ' +
            'the parabola through its values at both ends and at the middle ' +
            'of the step. It computes in single precision, so every computer ' +
            'gives the same result. This page runs the program itself, built ' +
            'for WebAssembly, and shows its answer as it prints it, in Polish.',
        umowa: 'A step of the program is one parabola, that is two ' +
            'subintervals of the textbook\'s Simpson rule: 4 steps are 8 ' +
            'subintervals of width <var>h</var> = step / 2.',
        'etykieta-a': 'Start of the interval',
        'etykieta-b': 'End of the interval',
        'etykieta-n': 'Number of steps',
        oblicz: 'Compute',
        'naglowek-odpowiedzi': 'The program\'s answer',
        kopiuj: 'Copy the link',
        'etykieta-trapezy': 'Show the trapezoids (the trapezoid rule on the ' +
            'same nodes, computed by the page)',
        'regula-podpis': 'The graph of <var>f</var> (line), the points where ' +
            'the program evaluates <var>f</var>: the steps\' ends (dots) and ' +
            'their midpoints (circles), the steps\' boundaries (vertical ' +
            'lines) and Simpson\'s parabola on each step. The area under the ' +
            'parabolas is the result: blue adds to it, red takes from it ' +
            '(below the axis, or above it when <var>b</var> &lt; ' +
            '<var>a</var>). Point at a point to see <var>x</var> and ' +
            '<var>f</var>(<var>x</var>).',
        'tabela-tytul': 'Table of the rule\'s points',
        'tabela-opis': 'The result is the sum of the weights times ' +
            '<var>f</var>(<var>x</var>), times step / 6, that is ' +
            '<var>h</var> / 3; the points inside the interval belong to two ' +
            'steps, hence the weight 2. The numbers are the program\'s ' +
            '(float).',
        'kolumna-punkt': 'point',
        'kolumna-waga': 'weight',
        'legenda-simpson': 'the program\'s result (Simpson)',
        'legenda-trapez': 'the trapezoid rule (computed by the page)',
        'legenda-nachylenie': 'slopes −4 and −2',
        'legenda-granica': 'half a unit of the sixth digit',
        'zbieznosc-podpis': 'The error of the program\'s result for 1 to ' +
            '499 steps, on logarithmic axes, and beside it the error of the ' +
            'trapezoid rule on the same nodes. The dashed lines have slopes ' +
            '−4 and −2: so the errors of the two rules fall, as ' +
            '<var>h</var><sup>4</sup> and <var>h</var><sup>2</sup>; hence ' +
            'Simpson. Each runs through the first point <var>n</var> from ' +
            'which its law shows: with 2<var>n</var> steps the error is 8 to ' +
            '32 times smaller (the law says 16), for the trapezoids 2 to 8 ' +
            'times (the law says 4), and it lies above the dotted line; ' +
            'where there is no such point there is no line. The dotted line ' +
            'is half a unit of the sixth digit of the result: at most that ' +
            'much does printing six digits change. A point below it only ' +
            'says that the result is right to its last printed digit; how ' +
            'far below it lies is chance. With many steps the error may grow ' +
            'again, since the nodes and the sum are single-precision numbers ' +
            'and every step adds its rounding.',
    };

    // The meaning of a line of the program, in English: it prints Polish
    // without diacritics.  Null for a line it does not know.
    function meaning(text) {
        var names = [
            [/poczatek przedzialu|poczatku przedzialu/, 'the start of the interval'],
            [/koniec przedzialu|konca przedzialu/, 'the end of the interval'],
            [/liczba krokow|liczby krokow/, 'the number of steps'],
        ];
        var name = function (polish) {
            var found = names.filter(function (n) {
                return n[0].test(polish);
            });
            return found.length > 0 ? found[0][1] : polish;
        };
        var rows = [
            [/^Simpson tako rzecze: (.*)$/, function (m) {
                return 'Thus spoke Simpson: ' + m[1];
            }],
            [/^Blad: (.*) zapisany z przecinkiem \(uzyj kropki, np\. 0\.5\)$/,
             function (m) {
                 return 'Error: ' + name(m[1]) + ' is written with a comma ' +
                     '(use a point, e.g. 0.5)';
             }],
            [/^Blad: (.*) nie jest liczba \(separatorem jest kropka, np\. 0\.5\)$/,
             function (m) {
                 return 'Error: ' + name(m[1]) + ' is not a number (the ' +
                     'separator is a point, e.g. 0.5)';
             }],
            [/^Blad: (.*) nie jest liczba calkowita$/, function (m) {
                return 'Error: ' + name(m[1]) + ' is not a whole number';
            }],
            [/^Blad: (.*) poza zakresem liczb typu (int|float)$/, function (m) {
                return 'Error: ' + name(m[1]) + ' is out of the range of ' +
                    m[2] + ' numbers';
            }],
            [/^Blad: za duzo krokow \(najwyzej (\d+)\)$/, function (m) {
                return 'Error: too many steps (at most ' + m[1] + ')';
            }],
            [/^Blad: brak (.*) \(koniec danych wejsciowych\)$/, function (m) {
                return 'Error: no ' + name(m[1]).replace(/^the /, '') +
                    ' (end of input)';
            }],
            [/^Blad: nie mozna czytac standardowego wejscia$/, function () {
                return 'Error: standard input cannot be read';
            }],
        ];
        for (var i = 0; i < rows.length; i++) {
            var m = rows[i][0].exec(text);
            if (m !== null) {
                return rows[i][1](m);
            }
        }
        return null;
    }

    // A count with its noun: Polish has one form for 1, one for 2 to 4
    // (but 12 to 14) and the same after 22, 23, 24, and one for the rest.
    function count(n, one, few, many, enOne, enMany) {
        if (english) {
            return n + ' ' + (n === 1 ? enOne : enMany);
        }
        var tens = Math.abs(n) % 100;
        var units = tens % 10;
        var form = n === 1 ? one
            : units >= 2 && units <= 4 && (tens < 12 || tens > 14) ? few : many;
        return n + ' ' + form;
    }
    function steps(n) {
        return count(n, 'krok', 'kroki', 'kroków', 'step', 'steps');
    }
    function parabolas(n) {
        return count(n, 'parabola', 'parabole', 'parabol', 'parabola',
                     'parabolas');
    }
    function subintervals(n) {
        return count(n, 'podprzedział', 'podprzedziały', 'podprzedziałów',
                     'subinterval', 'subintervals');
    }
    // After "dla": the genitive, "1 liczby", "2 liczb".
    function stepCounts(n) {
        return english ? n + (n === 1 ? ' number' : ' numbers') + ' of steps'
            : n + (n === 1 ? ' liczby' : ' liczb') + ' kroków';
    }
    // After "przy": the locative, "1 kroku", "2 krokach".
    function atSteps(n) {
        return english ? n + (n === 1 ? ' step' : ' steps')
            : n + (n === 1 ? ' kroku' : ' krokach');
    }

    /*** The page's parts ***/

    var form = document.getElementById('pytania');
    var fields = {
        a: document.getElementById('a'),
        b: document.getElementById('b'),
        n: document.getElementById('n'),
    };
    var slider = document.getElementById('suwak');
    slider.max = String(mostSteps);
    var waiting = document.getElementById('czekam');
    var answer = document.getElementById('odpowiedz');
    var line = document.getElementById('wiersz');
    var meaningLine = document.getElementById('znaczenie');
    var statusLine = document.getElementById('kod');
    var printedAnswers = document.getElementById('do-druku');
    var readLine = document.getElementById('odczytano');
    var exactLine = document.getElementById('dokladnie');
    var typedLine = document.getElementById('wpisano');
    var noteLine = document.getElementById('uwaga');
    var trapezoidLine = document.getElementById('trapez');
    var copyButton = document.getElementById('kopiuj');
    var copied = document.getElementById('skopiowano');
    var ruleFigure = document.getElementById('regula');
    var ruleSvg = document.getElementById('rysunek');
    var showTrapezoids = document.getElementById('pokaz-trapezy');
    var table = document.getElementById('tabela');
    var tableBody = document.getElementById('punkty');
    var errorFigure = document.getElementById('zbieznosc');
    var errorSvg = document.getElementById('wykres-bledu');

    var fieldNames = {
        a: say('Początek przedziału', 'Start of the interval'),
        b: say('Koniec przedziału', 'End of the interval'),
        n: say('Liczba kroków', 'Number of steps'),
    };

    var compiled = simpsonProgram.compile(simpsonWasm);
    // Each computation's number: a later one makes an earlier one stop
    // where it stands.
    var current = 0;
    // What the figures show, to redraw them at another size, and the
    // error figure's ends: a computation on the same ends moves its
    // highlight only.
    var shownRule = null;
    var shownErrors = null;
    var sweeping = null;

    /*** The address ***/

    // The address's parameters, each decoded, a + kept as +: a hand-written
    // link means 1e+5 by 1e+5, which a form would write 1e%2B5.
    function queryOf(search) {
        var out = {};
        search.replace(/^\?/, '').split('&').forEach(function (pair) {
            if (pair === '') {
                return;
            }
            var at = pair.indexOf('=');
            var decode = function (text) {
                try {
                    return decodeURIComponent(text);
                } catch (e) {
                    return text;
                }
            };
            out[decode(at < 0 ? pair : pair.slice(0, at))] =
                at < 0 ? '' : decode(pair.slice(at + 1));
        });
        return out;
    }

    // The address of a computation, and of this page in the other language.
    function queryFor(values, lang) {
        var params = values === null ? new URLSearchParams()
            : new URLSearchParams({ a: values.a, b: values.b, n: values.n });
        if (lang === 'en') {
            params.set('lang', 'en');
        }
        var text = params.toString();
        return text === '' ? '?' : '?' + text;
    }

    function setAddress(values, how) {
        languageLinks(values);
        var query = queryFor(values, english ? 'en' : 'pl');
        if (how === 'none' || query === location.search) {
            return;
        }
        try {
            if (how === 'push') {
                history.pushState(null, '', query);
            } else {
                history.replaceState(null, '', query);
            }
        } catch (e) {
            // A browser that keeps a page on disk from changing its
            // address: the computation stands, only the link does not.
        }
    }

    // The switch of language keeps the computation shown.
    function languageLinks(values) {
        document.getElementById('po-polsku').href = queryFor(values, 'pl');
        document.getElementById('po-angielsku').href = queryFor(values, 'en');
    }

    /*** The fields ***/

    // The fields' texts without the blanks at their ends, which the
    // program would skip before an answer and stop at after it.
    function valuesOfFields() {
        return { a: fields.a.value.trim(), b: fields.b.value.trim(),
                 n: fields.n.value.trim() };
    }

    // The program's standard input: the three answers, one a line, as a
    // script pipes them.
    function input(a, b, n) {
        return a + '\n' + b + '\n' + n + '\n';
    }

    // What the page cannot pass as one answer: an empty field, or one with
    // white space inside, which the program would split into two answers.
    // Returns {key, text} or null.
    function fieldProblem(values) {
        var problem = null;
        ['a', 'b', 'n'].some(function (key) {
            if (values[key] === '') {
                problem = { key: key, text: say(
                    'Pole „' + fieldNames[key] + '” jest puste.',
                    'The field “' + fieldNames[key] + '” is empty.') };
            } else if (/\s/.test(values[key])) {
                problem = { key: key, text: say(
                    'Pole „' + fieldNames[key] + '” zawiera odstęp: ' +
                    'program wziąłby je za dwie odpowiedzi.',
                    'The field “' + fieldNames[key] + '” holds a blank: the ' +
                    'program would take it for two answers.') };
            }
            return problem !== null;
        });
        return problem;
    }

    // Marks the field that a refusal names, for assistive technology too,
    // and ties the message to it; clears the others.
    function markField(key) {
        Object.keys(fields).forEach(function (k) {
            if (k === key) {
                fields[k].setAttribute('aria-invalid', 'true');
                fields[k].setAttribute('aria-describedby', 'wiersz');
            } else {
                fields[k].removeAttribute('aria-invalid');
                fields[k].removeAttribute('aria-describedby');
            }
        });
    }

    // The field that a refusal of the program names, or null.
    function fieldOfRefusal(text) {
        return /poczat/.test(text) ? 'a' : /kon(iec|ca) przedzialu/.test(text)
            ? 'b' : /krok/.test(text) ? 'n' : null;
    }

    /*** Running the program ***/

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

    function isNumber(text) {
        return /^-?[0-9]/.test(text);
    }

    // Shows a line and the status below it, and which answers they are
    // for (as the address writes them), which tests wait for.  A result's
    // number stays on one line.
    function show(values, kind, text, status) {
        answer.className = kind;
        line.textContent = '';
        if (kind === 'wynik') {
            line.appendChild(document.createTextNode(resultPrefix));
            var number = document.createElement('span');
            number.className = 'liczba';
            number.textContent = resultNumber(text);
            line.appendChild(number);
        } else {
            line.textContent = text;
        }
        line.dataset.zapytanie = queryFor(values, 'pl');
        var means = english && kind !== 'awaria' ? meaning(text) : null;
        meaningLine.textContent = means === null ? ''
            : 'Meaning: ' + means + '.';
        statusLine.textContent = status;
        printedAnswers.textContent = say('Odpowiedzi: ', 'Answers: ') +
            'a = ' + values.a + ', b = ' + values.b + ', n = ' + values.n + '.';
    }

    function clearBeside() {
        [readLine, exactLine, typedLine, noteLine, trapezoidLine, waiting,
         copied].forEach(function (p) {
            p.textContent = '';
        });
    }

    function hideFigures() {
        ruleFigure.hidden = true;
        errorFigure.hidden = true;
        shownRule = null;
        shownErrors = null;
        sweeping = null;
        delete errorFigure.dataset.stan;
        clearBeside();
    }

    // Runs the program on values ({a, b, n}, the answers) and shows its
    // answer; how says what happens to the address: 'push' a new entry,
    // 'replace' this one, or 'none' (Back brought it).
    async function compute(values, how) {
        var run = ++current;
        var problem = fieldProblem(values);
        if (problem !== null) {
            hideFigures();
            show(values, 'odmowa', problem.text,
                 say('Programu nie uruchomiono.', 'The program was not run.'));
            markField(problem.key);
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
            show(values, 'awaria', say('Program przerwał działanie: ',
                                       'The program stopped: ') + outcome.crash,
                 say('Bez kodu wyjścia: to awaria, nie wynik.',
                     'No exit status: a crash, not a result.'));
            return;
        }
        var text = answerLine(outcome);
        var ok = outcome.status === 0;
        if (!ok) {
            hideFigures();
            show(values, 'odmowa', text,
                 say('Kod wyjścia: ', 'Exit status: ') + outcome.status);
            markField(fieldOfRefusal(text));
            return;
        }
        markField(null);
        var read = await simpsonProgram.read(
            module, input(values.a, values.b, values.n));
        var nodes = read === null ? null : nodesOf(read);
        var fs = nodes === null || nodes.points.length === 0 ? null
            : await simpsonProgram.integrand(module, nodes.points);
        if (run !== current) {
            return;
        }
        clearBeside();
        show(values, 'wynik', text,
             say('Kod wyjścia: ', 'Exit status: ') + outcome.status);
        if (read !== null) {
            drawAround(values, read, nodes, fs, resultNumber(text), module);
        }
    }

    // The program's nodes for what it read, and the points where it
    // evaluates f: none for no step, none past the float range.
    function nodesOf(read) {
        if (read.lkrokow < 1) {
            return { krok: NaN, x: read.lkrokow === 0 ? [read.pp] : [],
                     points: [] };
        }
        var n = simpsonMaths.nodes(read.pp, read.kp, read.lkrokow);
        var finite = n.x.every(isFinite);
        return { krok: n.krok, x: n.x,
                 points: finite ? simpsonMaths.points(n.x) : [] };
    }

    /*** Beside the program's line ***/

    // The exact value, the error, the ends as typed, the trapezoid rule's
    // value, the pictures, for the answers as the program read them (read,
    // from simpsonProgram.read), and result, the number it printed.
    function drawAround(values, read, nodes, fs, result, module) {
        var typed = [values.a, values.b, values.n];
        if (read.answers.some(function (answer, k) {
            return answer !== typed[k];
        })) {
            readLine.textContent = say('Program odczytał: ', 'The program read: ') +
                'a = ' + read.answers[0] + ', b = ' + read.answers[1] +
                ', n = ' + read.answers[2] + '.';
        }
        var a = simpsonIntegral.fromNumber(read.pp);
        var b = simpsonIntegral.fromNumber(read.kp);
        var exact = simpsonIntegral.decide(function (p) {
            return simpsonIntegral.integral(a, b, p);
        }, 12, 6);
        var finite = isNumber(result);
        var said = say('Wartość dokładna: ', 'Exact value: ') + sure(exact);
        if (finite) {
            said += say('; błąd wyniku: ', '; error of the result: ') +
                sure(errorOf(simpsonIntegral.fromDecimal(result), a, b)) + '.';
        } else {
            said += '.';
            noteLine.textContent = nonFinite(read);
        }
        if (read.lkrokow <= 0) {
            noteLine.textContent = say(
                'Przy liczbie kroków 0 lub mniejszej program nic nie całkuje ' +
                'i wypisuje 0.',
                'With 0 steps or fewer the program integrates nothing and ' +
                'prints 0.');
        }
        exactLine.textContent = said;
        typedLine.textContent = typedEnds(read, a, b, finite ? result : null);
        var trapezoid = fs === null ? null
            : simpsonMaths.trapezoid(everyOther(fs), nodes.krok);
        if (trapezoid !== null) {
            trapezoidLine.textContent = say(
                'Dla porównania wzór trapezów na tych samych węzłach (liczy ' +
                'go ta strona, nie program, też w pojedynczej precyzji): ',
                'For comparison, the trapezoid rule on the same nodes ' +
                '(computed by this page, not the program, also in single ' +
                'precision): ') + floatText(trapezoid, 6) +
                (isFinite(trapezoid) ? say('; jego błąd: ', '; its error: ') +
                 sure(errorOf(simpsonIntegral.fromNumber(trapezoid), a, b)) : '') +
                '.';
        }
        drawRule(read, nodes, fs);
        if (exact !== null) {
            errorsFor(read, a, b, exact, module);
        }
    }

    // The values of f at the nodes alone, from those at every point.
    function everyOther(fs) {
        return Array.prototype.filter.call(fs, function (v, i) {
            return i % 2 === 0;
        });
    }

    // A number that simpsonIntegral.decide gave, or what is sure of one
    // that no precision it tries decides: the bound of its last try.
    function sure(decided) {
        return decided === null
            ? say('co do modułu mniej niż 1e-1800', 'less than 1e-1800 in size')
            : decided.text;
    }

    // The digits of a number in the program's form, without the zeros at
    // the end of its fraction, as %g writes them.
    function withoutZeros(text) {
        return text.replace(/(\.[0-9]*?)0+(e|$)/, '$1$2')
            .replace(/\.(e|$)/, '$1');
    }

    // A double with count significant digits, correctly rounded, in the
    // program's form (toExponential rounds exactly); inf and nan as the
    // program writes them.
    function gText(x, count) {
        if (!isFinite(x)) {
            return isNaN(x) ? 'nan' : x > 0 ? 'inf' : '-inf';
        }
        if (x === 0) {
            return '0';
        }
        var parts = Math.abs(x).toExponential(count - 1).split('e');
        return withoutZeros(simpsonIntegral.written(
            x < 0, parts[0].replace('.', ''), Number(parts[1])));
    }

    // A float as a person reads it: with count digits, nine telling every
    // float apart, and with its whole value where that is short.
    function floatText(x, count) {
        var digits = gText(x, count);
        if (count < 9 || !isFinite(x)) {
            return digits;
        }
        var whole = simpsonIntegral.exactDecimal(x);
        return whole.replace(/^-?0?\.?0*/, '').length <= 40 && whole !== digits
            ? digits + say(' (dokładnie ', ' (exactly ') + whole + ')' : digits;
    }

    // r - the integral from a to b, r an exact rational, with three
    // digits, each right.
    function errorOf(r, a, b) {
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
            return say(
                'Krok (b − a) / n wychodzi poza zakres liczb float ' +
                '(największa to 3.40282e+38): jest nieskończony, więc ' +
                'węzły za pierwszym też, a f w nich nie jest liczbą. ' +
                'Dlatego program wypisuje nan („nie liczba”).',
                'The step (b − a) / n leaves the range of float numbers ' +
                '(the largest is 3.40282e+38): it is infinite, and so are ' +
                'the nodes after the first, where f is not a number. ' +
                'Hence the program prints nan (“not a number”).');
        }
        return say(
            'Pole kroku albo suma pól wychodzi poza zakres liczb float ' +
            '(największa to 3.40282e+38). Program wypisuje wtedy inf ' +
            '(nieskończoność), a nan („nie liczba”), gdy dodaje ' +
            'nieskończoności o przeciwnych znakach.',
            'A step\'s area or the sum of the areas leaves the range of ' +
            'float numbers (the largest is 3.40282e+38). The program then ' +
            'prints inf (infinity), and nan (“not a number”) where it adds ' +
            'infinities of opposite signs.');
    }

    // Where an end as typed is no float, the program computes on the
    // float nearest it: the integral over the ends as typed beside that
    // over the floats, and what the rounding of the ends makes of the
    // error.  Empty where both ends are floats.
    function typedEnds(read, a, b, result) {
        var ta = simpsonIntegral.fromDecimal(read.answers[0]);
        var tb = simpsonIntegral.fromDecimal(read.answers[1]);
        var moved = [];
        [[ta, a, read.pp, 0], [tb, b, read.kp, 1]].forEach(function (end) {
            if (!simpsonIntegral.same(end[0], end[1])) {
                moved.push(floatText(end[2], 9) +
                           say(' zamiast wpisanego ', ' for the typed ') +
                           read.answers[end[3]]);
            }
        });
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
        var text = say('Program liczy na liczbach float, więc bierze ',
                       'The program computes with float numbers, so it takes ') +
            moved.join(say(' i ', ' and ')) +
            say('. Całka po przedziale wpisanym wynosi ',
                '. The integral over the interval as typed is ') +
            sure(typed) + say('; zaokrąglenie końców do float zmienia ją o ',
                              '; rounding the ends to float changes it by ') +
            sure(rounding);
        if (result !== null) {
            text += say(
                ', więc ta część błędu zostaje przy każdej liczbie kroków. ' +
                'Względem całki po przedziale wpisanym błąd wyniku wynosi ',
                ', so that part of the error stays with any number of ' +
                'steps. Against the integral over the interval as typed the ' +
                'error of the result is ') +
                sure(errorOf(simpsonIntegral.fromDecimal(result), ta, tb));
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

    // Many marks of one kind as the pieces of one path: at 499 steps the
    // picture has 499 parabolas and 999 points, and as many elements
    // would take the browser longer than a frame to make and draw.
    function path(parent, name, pieces) {
        return element(parent, 'path', { class: name, d: pieces.join(' ') });
    }

    // A dot as a piece of a path: two half circles.
    function dot(cx, cy, r) {
        return 'M' + (cx - r) + ',' + cy + ' a' + r + ',' + r + ' 0 1,0 ' +
               2 * r + ',0 a' + r + ',' + r + ' 0 1,0 ' + -2 * r + ',0';
    }

    // The figures' widths on the screen, measured once for each width of
    // the window: measuring makes the browser lay out the page anew.
    var widths = new Map();
    function widthOf(svg) {
        if (!widths.has(svg)) {
            var width = Math.round(svg.getBoundingClientRect().width);
            if (width === 0) {
                return 720;
            }
            widths.set(svg, width);
        }
        return widths.get(svg);
    }

    // A figure as wide in its own units as on the screen, so that its
    // text is 12 CSS pixels on a phone as on a projector; its plot area.
    function frame(svg, title, description, id) {
        var width = Math.max(300, Math.min(1400, widthOf(svg)));
        var height = Math.round(Math.max(240, Math.min(380, width * 0.55)));
        svg.setAttribute('viewBox', '0 0 ' + width + ' ' + height);
        svg.textContent = '';
        element(svg, 'title', { id: id + '-tytul' }, title);
        element(svg, 'desc', { id: id + '-opis' }, description);
        var plot = { left: 60, right: width - 14, top: 26, bottom: height - 42,
                     width: width, height: height };
        element(svg, 'rect', { class: 'ramka', x: plot.left, y: plot.top,
                               width: plot.right - plot.left,
                               height: plot.bottom - plot.top });
        return plot;
    }

    // Maps [low, high] to [from, to] linearly.
    function scale(low, high, from, to) {
        return function (v) {
            return from + ((v - low) / (high - low)) * (to - from);
        };
    }

    function xAxis(svg, plot, values, sx, label) {
        var g = element(svg, 'g', { class: 'os-x' });
        values.forEach(function (t) {
            var x = sx(t.value);
            element(g, 'line', { x1: x, y1: plot.bottom, x2: x,
                                 y2: plot.bottom + 5 });
            // A label at the right edge ends there rather than past it.
            var anchor = x > plot.right - 24 ? 'end' : 'middle';
            element(g, 'text', { x: x, y: plot.bottom + 18,
                                 'text-anchor': anchor }, t.label);
        });
        element(g, 'text', { x: plot.right, y: plot.bottom + 35,
                             'text-anchor': 'end' }, label);
    }

    function yAxis(svg, plot, values, sy, label) {
        var g = element(svg, 'g', { class: 'os-y' });
        values.forEach(function (t) {
            var y = sy(t.value);
            element(g, 'line', { x1: plot.left - 5, y1: y, x2: plot.left,
                                 y2: y });
            element(g, 'text', { x: plot.left - 8, y: y + 4,
                                 'text-anchor': 'end' }, t.label);
        });
        element(g, 'text', { class: 'etykieta', x: plot.left + 6,
                             y: plot.top + 15 }, label);
    }

    // About one tick per 90 pixels, at least two.
    function linearTicks(low, high, pixels) {
        var t = simpsonMaths.ticks(low, high, Math.max(2, Math.round(pixels / 90)));
        return t.values.map(function (v) {
            return { value: v, label: simpsonMaths.tickLabel(v, t.step) };
        });
    }

    /*** The rule's picture ***/

    // f over the interval; every point where the program evaluates f, the
    // ends of the steps and their midpoints told apart, with its values fs
    // (the program's); the steps' boundaries; each step's parabola, and
    // the area under the parabolas, blue where it adds to the result and
    // red where it takes from it; a and b and the direction from one to
    // the other; the trapezoids, shown on demand.
    function drawRule(read, nodes, fs) {
        shownRule = { read: read, nodes: nodes, fs: fs };
        var n = read.lkrokow;
        var x = nodes.x;
        var finite = x.every(isFinite);
        var list = [];
        if (fs !== null) {
            for (var i = 1; 2 * i < fs.length; i++) {
                var pts = nodes.points;
                list.push(simpsonMaths.parabola(pts[2 * i - 2], pts[2 * i - 1],
                    pts[2 * i], fs[2 * i - 2], fs[2 * i - 1], fs[2 * i]));
            }
        }
        var ends = [read.pp, read.kp].concat(finite ? x : []);
        var low = Math.min.apply(null, ends);
        var high = Math.max.apply(null, ends);
        if (low === high) {
            low -= 1;
            high += 1;
        }
        var reversed = read.pp > read.kp;
        var title = say('Reguła Simpsona: ', 'Simpson\'s rule: ') + steps(n) +
            say(' od ', ' from ') + gText(read.pp, 6) + say(' do ', ' to ') +
            gText(read.kp, 6);
        var description = say('Funkcja f na przedziale od ',
                              'The function f on the interval from ') +
            gText(low, 6) + say(' do ', ' to ') + gText(high, 6) + '; ' +
            (list.length > 0
                ? parabolas(list.length) + say(
                    ' Simpsona przez ' + (2 * list.length + 1) + ' punktów ' +
                    'programu, końce kroków i ich środki, pole pod nimi ' +
                    'zacieniowane',
                    ' of Simpson through the program\'s ' +
                    (2 * list.length + 1) + ' points, the steps\' ends and ' +
                    'midpoints, the area under them shaded') +
                  (reversed ? say(', przedział odwrócony (b < a), więc pole ' +
                                  'nad osią liczy się ze znakiem minus',
                                  ', the interval reversed (b < a), so the ' +
                                  'area above the axis counts as negative')
                   : '')
                : say('żadnego kroku, nic do zacieniowania',
                      'no step, nothing to shade')) + '.';
        // Shown before it is measured for its size.
        ruleFigure.hidden = false;
        var plot = frame(ruleSvg, title, description, 'rysunek');
        ruleSvg.dataset.kroki = String(n);

        // f at two points a pixel: enough for a curve, and the same cost at
        // 1e30 as at 1.
        var samples = [];
        var sampleCount = 2 * (plot.right - plot.left);
        for (var k = 0; k <= sampleCount; k++) {
            var sxk = low + ((high - low) * k) / sampleCount;
            samples.push({ x: sxk, y: simpsonMaths.f(sxk) });
        }
        var yLow = 0;
        var yHigh = 0;
        samples.forEach(function (s) {
            yLow = Math.min(yLow, s.y);
            yHigh = Math.max(yHigh, s.y);
        });
        list.forEach(function (p) {
            var r = simpsonMaths.parabolaRange(p);
            yLow = Math.min(yLow, r.low);
            yHigh = Math.max(yHigh, r.high);
        });
        var pad = (yHigh - yLow) * 0.08 || 1;
        yLow -= pad;
        yHigh += pad;
        var sx = scale(low, high, plot.left, plot.right);
        var sy = scale(yLow, yHigh, plot.bottom, plot.top);
        var zero = sy(0);

        element(ruleSvg, 'line', { class: 'os-zero', x1: plot.left, y1: zero,
                                   x2: plot.right, y2: zero });
        if (list.length > 0) {
            shadeArea(plot, list, sx, sy, reversed);
        }
        // The steps' boundaries, where they stand apart.
        var width = (plot.right - plot.left) / Math.max(1, n);
        if (list.length > 1 && width >= 4) {
            path(ruleSvg, 'granice-krokow', x.slice(1, -1).map(function (xi) {
                return 'M' + sx(xi) + ',' + plot.top + ' V' + plot.bottom;
            }));
        }
        element(ruleSvg, 'polyline', {
            class: 'funkcja',
            points: samples.map(function (s) {
                return sx(s.x) + ',' + sy(s.y);
            }).join(' '),
        });
        if (list.length > 0) {
            path(ruleSvg, 'parabole', list.map(function (p) {
                return bezier(p, sx, sy);
            }));
            var trapezoids = path(ruleSvg, 'trapezy', list.map(function (p) {
                return 'M' + sx(p.a) + ',' + zero + ' L' + sx(p.a) + ',' +
                       sy(p.fa) + ' L' + sx(p.b) + ',' + sy(p.fb) + ' L' +
                       sx(p.b) + ',' + zero + ' Z';
            }));
            trapezoids.style.display = showTrapezoids.checked ? '' : 'none';
        }
        drawPoints(plot, nodes, fs, sx, sy, n);
        marks(plot, read, sx, n);
        xAxis(ruleSvg, plot, linearTicks(low, high, plot.right - plot.left),
              sx, 'x');
        yAxis(ruleSvg, plot, linearTicks(yLow, yHigh, plot.bottom - plot.top),
              sy, 'f(x)');
        pointer(plot, nodes, fs, sx, sy);
        ruleFigure.hidden = false;
        if (table.open) {
            fillTable();
        }
    }

    function bezier(p, sx, sy) {
        return 'M' + sx(p.a) + ',' + sy(p.fa) + ' Q' + sx(p.m) + ',' + sy(p.c) +
               ' ' + sx(p.b) + ',' + sy(p.fb);
    }

    // The area between the parabolas and the axis, twice: clipped above
    // the axis and below it, each in the colour of its sign in the result.
    function shadeArea(plot, list, sx, sy, reversed) {
        var zero = sy(0);
        var d = 'M' + sx(list[0].a) + ',' + zero;
        list.forEach(function (p) {
            d += ' L' + sx(p.a) + ',' + sy(p.fa) + ' Q' + sx(p.m) + ',' +
                 sy(p.c) + ' ' + sx(p.b) + ',' + sy(p.fb);
        });
        d += ' L' + sx(list[list.length - 1].b) + ',' + zero + ' Z';
        var defs = element(ruleSvg, 'defs', {});
        var halves = [
            { id: 'nad-osia', y: plot.top, height: Math.max(0, zero - plot.top),
              positive: !reversed },
            { id: 'pod-osia', y: zero, height: Math.max(0, plot.bottom - zero),
              positive: reversed },
        ];
        halves.forEach(function (half) {
            var clip = element(defs, 'clipPath', { id: half.id });
            element(clip, 'rect', { x: plot.left, y: half.y,
                                    width: plot.right - plot.left,
                                    height: half.height });
            element(ruleSvg, 'path', {
                class: 'pole-pod ' + (half.positive ? 'pole-dodatnie'
                                                    : 'pole-ujemne'),
                d: d, 'clip-path': 'url(#' + half.id + ')',
            });
        });
    }

    // The ends of the steps as dots, their midpoints as circles: one path
    // of each.
    function drawPoints(plot, nodes, fs, sx, sy, n) {
        var radius = Math.max(1.2, Math.min(3.5, (plot.right - plot.left) /
                                                 (8 * Math.max(1, n))));
        var ends = [];
        var middles = [];
        if (fs === null) {
            nodes.x.filter(isFinite).forEach(function (x) {
                ends.push(dot(sx(x), sy(simpsonMaths.f(x)), radius));
            });
        } else {
            nodes.points.forEach(function (x, i) {
                if (i % 2 === 0) {
                    ends.push(dot(sx(x), sy(fs[i]), radius));
                } else {
                    middles.push(dot(sx(x), sy(fs[i]), radius * 0.85));
                }
            });
        }
        path(ruleSvg, 'srodki', middles);
        path(ruleSvg, 'wezly', ends);
    }

    // a and b above the frame, the arrow of the direction from a to b, and
    // the convention: so many steps are twice as many subintervals.
    function marks(plot, read, sx, n) {
        var g = element(ruleSvg, 'g', { class: 'konce' });
        var xa = sx(read.pp);
        var xb = sx(read.kp);
        var y = plot.top - 8;
        element(g, 'text', { class: 'koniec', x: xa, y: y,
                             'text-anchor': 'middle' }, 'a');
        element(g, 'text', { class: 'koniec', x: xb, y: y,
                             'text-anchor': 'middle' }, 'b');
        element(g, 'line', { class: 'koniec-kreska', x1: xa, y1: plot.top,
                             x2: xa, y2: plot.bottom });
        element(g, 'line', { class: 'koniec-kreska', x1: xb, y1: plot.top,
                             x2: xb, y2: plot.bottom });
        if (Math.abs(xb - xa) > 40) {
            var dir = xb > xa ? 1 : -1;
            var from = xa + 12 * dir;
            var to = xb - 12 * dir;
            element(g, 'path', {
                class: 'kierunek',
                d: 'M' + from + ',' + (y - 4) + ' L' + to + ',' + (y - 4) +
                   ' M' + (to - 6 * dir) + ',' + (y - 8) + ' L' + to + ',' +
                   (y - 4) + ' L' + (to - 6 * dir) + ',' + y,
            });
        }
        if (n >= 1) {
            element(ruleSvg, 'text', {
                class: 'etykieta umowa', x: plot.right - 6, y: plot.top + 15,
                'text-anchor': 'end',
            }, steps(n) + ' = ' + subintervals(2 * n));
        }
    }

    // A point's x and f(x) under the pointer, or under a tap: the point of
    // the rule nearest across.
    function pointer(plot, nodes, fs, sx, sy) {
        if (fs === null) {
            return;
        }
        var tip = element(ruleSvg, 'g', { class: 'wskazanie' });
        tip.style.display = 'none';
        var ring = element(tip, 'circle', { class: 'wskazany', r: 6 });
        var label = element(tip, 'text', { class: 'etykieta' });
        var cover = element(ruleSvg, 'rect', {
            class: 'nakladka', x: plot.left, y: plot.top,
            width: plot.right - plot.left, height: plot.bottom - plot.top,
        });
        var at = function (event) {
            var box = ruleSvg.getBoundingClientRect();
            var px = (event.clientX - box.left) * plot.width / box.width;
            var best = 0;
            nodes.points.forEach(function (x, i) {
                if (Math.abs(sx(x) - px) < Math.abs(sx(nodes.points[best]) - px)) {
                    best = i;
                }
            });
            var cx = sx(nodes.points[best]);
            var cy = sy(fs[best]);
            ring.setAttribute('cx', cx);
            ring.setAttribute('cy', cy);
            var text = (best % 2 === 0 ? say('koniec kroku', 'end of a step')
                                       : say('środek kroku', 'midpoint')) +
                ': x = ' + gText(nodes.points[best], 9) + ', f(x) = ' +
                gText(fs[best], 9);
            label.textContent = text;
            var right = cx > (plot.left + plot.right) / 2;
            label.setAttribute('x', cx + (right ? -10 : 10));
            label.setAttribute('text-anchor', right ? 'end' : 'start');
            label.setAttribute('y', cy < plot.top + 30 ? cy + 24 : cy - 12);
            tip.style.display = '';
            ruleSvg.dataset.wskazany = String(best);
        };
        cover.addEventListener('pointermove', at);
        cover.addEventListener('pointerdown', at);
        cover.addEventListener('pointerleave', function () {
            tip.style.display = 'none';
        });
    }

    /*** The table of the rule's points ***/

    // Every point of the rule with its weight, 1, 4, 2, 4, ..., 4, 1: built
    // when the table is opened, as 999 rows cost a moment.
    function fillTable() {
        tableBody.textContent = '';
        if (shownRule === null || shownRule.fs === null) {
            return;
        }
        var points = shownRule.nodes.points;
        var fs = shownRule.fs;
        var rows = document.createDocumentFragment();
        points.forEach(function (x, i) {
            var weight = i === 0 || i === points.length - 1 ? 1 : i % 2 ? 4 : 2;
            var row = document.createElement('tr');
            [String(i), i % 2 === 0 ? say('koniec', 'end') : say('środek', 'midpoint'),
             gText(x, 9), gText(fs[i], 9), String(weight)].forEach(function (v) {
                var cell = document.createElement('td');
                cell.textContent = v;
                row.appendChild(cell);
            });
            rows.appendChild(row);
        });
        tableBody.appendChild(rows);
    }

    /*** The error against the number of steps ***/

    // The error figure for the ends the program read: drawn anew for new
    // ends, its highlight moved for another number of steps on the same.
    function errorsFor(read, a, b, exact, module) {
        var key = read.answers[0] + '\n' + read.answers[1];
        if (shownErrors !== null && shownErrors.key === key) {
            shownErrors.n = read.lkrokow;
            highlight(read.lkrokow);
            errorFigure.dataset.zapytanie = line.dataset.zapytanie;
            return;
        }
        if (sweeping !== null && sweeping.key === key) {
            sweeping.n = read.lkrokow;
            return;
        }
        sweep({ key: key, read: read, a: a, b: b, exact: exact,
                n: read.lkrokow }, module);
    }

    // Runs the program for every step count from 1 to 499 on the answers
    // that it read for the ends, and the trapezoid rule on the same nodes,
    // a few at a time so that the page stays responsive, and draws their
    // errors against the integral (exact, as simpsonIntegral.decide gave
    // it); stops when other ends are asked for.
    async function sweep(job, module) {
        sweeping = job;
        shownErrors = null;
        errorFigure.hidden = false;
        errorFigure.setAttribute('aria-busy', 'true');
        errorFigure.dataset.stan = 'liczy';
        var results = [];
        for (var k = 1; k <= mostSteps; k++) {
            var outcome = await simpsonProgram.run(
                module, input(job.read.answers[0], job.read.answers[1], k));
            var x = simpsonMaths.nodes(job.read.pp, job.read.kp, k);
            var fs = x.x.every(isFinite)
                ? await simpsonProgram.integrand(module, x.x) : null;
            if (sweeping !== job) {
                return;
            }
            if (outcome.status === 0) {
                results.push({
                    n: k, text: resultNumber(answerLine(outcome)),
                    trapezoid: fs === null ? NaN
                        : simpsonMaths.trapezoid(fs, x.krok),
                });
            }
            if (k % 50 === 0) {
                await new Promise(function (resolve) {
                    setTimeout(resolve, 0);
                });
                if (sweeping !== job) {
                    return;
                }
            }
        }
        sweeping = null;
        job.points = errorsOf(results, job.a, job.b, job.exact);
        shownErrors = job;
        drawErrors(job);
        errorFigure.setAttribute('aria-busy', 'false');
        errorFigure.dataset.stan = 'gotowe';
        errorFigure.dataset.zapytanie = line.dataset.zapytanie;
    }

    // Each result's error against the integral, as a double: {n, error,
    // trapezoid} with null for inf or nan.  The integral is taken to 2^-90
    // of itself, far below the least error that a result of six digits
    // can have but where it is exact.
    function errorsOf(results, a, b, exact) {
        var p = exact.value === 0 ? 96
            : 96 + Math.max(0, -Math.floor(Math.log2(Math.abs(exact.value))));
        var i = simpsonIntegral.integral(a, b, p).value;
        var against = function (r) {
            return r === null ? null : Math.abs(simpsonIntegral.toNumber(
                simpsonIntegral.fixed(r, p) - i, p));
        };
        return results.map(function (r) {
            return {
                n: r.n,
                error: against(isNumber(r.text)
                    ? simpsonIntegral.fromDecimal(r.text) : null),
                trapezoid: against(isFinite(r.trapezoid)
                    ? simpsonIntegral.fromNumber(r.trapezoid) : null),
            };
        });
    }

    // The point of fewest steps n from which a series falls by its law: by
    // a factor of low to high over each doubling of the steps while the
    // error stays above twice the floor, once at least.  Neither the
    // rounding of floats, which grows with the steps, nor a sine sampled
    // too coarsely falls so twice by chance.
    function anchorOf(byN, shown, floor, low, high) {
        var falls = function (m) {
            var here = byN[m];
            var twice = byN[2 * m];
            return here > 0 && twice >= 2 * floor && here >= low * twice &&
                   here <= high * twice;
        };
        var anchor = null;
        shown.some(function (p) {
            if (falls(p.n) && (!(byN[4 * p.n] >= 2 * floor) || falls(2 * p.n))) {
                anchor = p;
            }
            return anchor !== null;
        });
        return anchor;
    }

    function drawErrors(job) {
        var points = job.points;
        var exact = job.exact;
        var shown = points.filter(function (p) {
            return p.error > 0;
        }).map(function (p) {
            return { n: p.n, error: p.error };
        });
        var shownT = points.filter(function (p) {
            return p.trapezoid > 0;
        }).map(function (p) {
            return { n: p.n, error: p.trapezoid };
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
        var title = say('Błąd wyniku dla 1 do ', 'The error of the result for 1 to ') +
            mostSteps + say(' kroków', ' steps');
        var left = [];
        if (zero > 0) {
            left.push(say('dla ', 'for ') + stepCounts(zero) +
                      say(' błąd wynosi 0', ' the error is 0'));
        }
        if (notFinite > 0) {
            left.push(say('dla ', 'for ') + stepCounts(notFinite) +
                      say(' wynik nie jest liczbą skończoną (inf albo nan)',
                          ' the result is not a finite number (inf or nan)'));
        }
        var leftOut = left.length > 0 ? '; ' + left.join(say(', a ', ', and ')) +
            say(', więc nie ma ich na wykresie', ', so they are not drawn') : '';
        if (shown.length === 0 && shownT.length === 0) {
            var empty = frame(errorSvg, title, say('Żadnego błędu do pokazania',
                'No error to show') + leftOut + '.', 'blad');
            element(errorSvg, 'text', { x: (empty.left + empty.right) / 2,
                                        y: (empty.top + empty.bottom) / 2,
                                        'text-anchor': 'middle' },
                    zero === points.length
                        ? say('Wynik jest dokładny dla każdej liczby kroków.',
                              'The result is exact for every number of steps.')
                        : say('Żaden wynik nie jest liczbą skończoną.',
                              'No result is a finite number.'));
            return;
        }
        var logs = shown.concat(shownT).map(function (p) {
            return Math.log10(p.error);
        });
        if (floor > 0) {
            logs.push(Math.log10(floor));
        }
        var byN = {};
        shown.forEach(function (p) {
            byN[p.n] = p.error;
        });
        var byNT = {};
        shownT.forEach(function (p) {
            byNT[p.n] = p.error;
        });
        var anchor = anchorOf(byN, shown, floor, 8, 32);
        var anchorT = anchorOf(byNT, shownT, floor, 2, 8);
        var plot = frame(errorSvg, title, say(
            'Błąd bezwzględny wyniku programu względem wartości dokładnej ',
            'The absolute error of the program\'s result against the exact ' +
            'value ') + exact.text + say(', na osiach logarytmicznych',
                                        ', on logarithmic axes') +
            say(', i błąd wzoru trapezów na tych samych węzłach',
                ', and the error of the trapezoid rule on the same nodes') +
            leftOut + (anchor !== null
                ? say('; linia o nachyleniu −4 przez błąd przy ',
                      '; a line of slope −4 through the error at ') +
                  atSteps(anchor.n)
                : say('; żadna para punktów n i 2n nad linią kropkowaną nie ' +
                      'pokazuje spadku błędu reguły jak h^4, więc nie ma linii ' +
                      'o nachyleniu −4',
                      '; no pair of points n and 2n above the dotted line ' +
                      'shows the rule\'s error falling as h^4, so there is no ' +
                      'line of slope −4')) +
            (anchorT !== null
                ? say('; linia o nachyleniu −2 przez błąd trapezów przy ',
                      '; a line of slope −2 through the trapezoids\' error at ') +
                  atSteps(anchorT.n)
                : '') + '.', 'blad');

        // Whole decades, so that at least two ticks are labelled.
        var bottom = Math.floor(Math.min.apply(null, logs) - 0.3);
        var top = Math.ceil(Math.max.apply(null, logs) + 0.3);
        var sx = scale(0, Math.log10(mostSteps), plot.left, plot.right);
        var sy = scale(bottom, top, plot.bottom, plot.top);
        if (anchor !== null) {
            slope(plot, anchor, -4, 'nachylenie', bottom, top, sx, sy);
        }
        if (anchorT !== null) {
            slope(plot, anchorT, -2, 'nachylenie-trapez', bottom, top, sx, sy);
        }
        if (floor > 0) {
            element(errorSvg, 'line', {
                class: 'granica', x1: plot.left, y1: sy(Math.log10(floor)),
                x2: plot.right, y2: sy(Math.log10(floor)),
            });
        }
        var dotsT = element(errorSvg, 'g', { class: 'bledy-trapezow' });
        shownT.forEach(function (p) {
            element(dotsT, 'circle', { class: 'blad-trapez',
                                       cx: sx(Math.log10(p.n)),
                                       cy: sy(Math.log10(p.error)), r: 1.6,
                                       'data-n': p.n });
        });
        var dots = element(errorSvg, 'g', { class: 'bledy' });
        shown.forEach(function (p) {
            element(dots, 'circle', {
                class: 'blad', cx: sx(Math.log10(p.n)),
                cy: sy(Math.log10(p.error)), r: 2, 'data-n': p.n,
            });
        });
        var xTicks = [1, 2, 5, 10, 20, 50, 100, 200, mostSteps].filter(function (v) {
            return plot.right - plot.left > 400 || [1, 10, 100, mostSteps]
                .indexOf(v) >= 0;
        }).map(function (v) {
            return { value: Math.log10(v), label: String(v) };
        });
        // At most one labelled decade per 30 pixels.
        var every = Math.ceil((top - bottom) * 30 / (plot.bottom - plot.top));
        var yTicks = [];
        for (var e = bottom; e <= top; e++) {
            if (e % every === 0 || every === 1) {
                yTicks.push({ value: e,
                              label: simpsonIntegral.written(false, '1', e) });
            }
        }
        xAxis(errorSvg, plot, xTicks, sx, say('liczba kroków', 'number of steps'));
        yAxis(errorSvg, plot, yTicks, sy, say('|błąd|', '|error|'));
        highlight(job.n);
    }

    // The program's point for n steps, larger: the number of steps shown.
    function highlight(n) {
        var before = errorSvg.querySelector('.biezacy');
        if (before !== null) {
            before.setAttribute('class', 'blad');
            before.setAttribute('r', 2);
        }
        var here = errorSvg.querySelector('.blad[data-n="' + n + '"]');
        if (here !== null) {
            here.setAttribute('class', 'blad biezacy');
            here.setAttribute('r', 5);
            // Drawn last, over its neighbours.
            here.parentNode.appendChild(here);
        }
        errorFigure.dataset.kroki = String(n);
    }

    // The line of slope rise through the anchor, log10 error against log10
    // n, over the whole axis of steps, cut where it leaves the frame.
    function slope(plot, anchor, rise, name, bottom, top, sx, sy) {
        var ax = Math.log10(anchor.n);
        var ay = Math.log10(anchor.error);
        var at = function (x) {
            return ay + rise * (x - ax);
        };
        var from = Math.max(0, ax - (top - ay) / -rise);
        var to = Math.min(Math.log10(mostSteps), ax + (ay - bottom) / -rise);
        element(errorSvg, 'line', {
            class: name, x1: sx(from), y1: sy(at(from)), x2: sx(to),
            y2: sy(at(to)),
        });
    }

    /*** The form, the slider and the address ***/

    function fill(values) {
        fields.a.value = values.a;
        fields.b.value = values.b;
        fields.n.value = values.n;
        syncSlider();
    }

    // The slider stands at the field's number of steps where it can.
    function syncSlider() {
        var n = Number(fields.n.value);
        if (Number.isInteger(n) && n >= 1 && n <= mostSteps) {
            slider.value = String(n);
        }
    }

    // The three answers of a link, or null; missing lists what a link
    // that has some of them lacks.
    function linkedValues(query) {
        var params = queryOf(query);
        var missing = ['a', 'b', 'n'].filter(function (key) {
            return !(key in params);
        });
        var trimmed = function (v) {
            return v === undefined ? '' : v.trim();
        };
        return { values: { a: trimmed(params.a), b: trimmed(params.b),
                           n: trimmed(params.n) },
                 missing: missing };
    }

    form.addEventListener('submit', function (event) {
        event.preventDefault();
        var values = valuesOfFields();
        fill(values);
        compute(values, 'push');
    });
    fields.n.addEventListener('input', syncSlider);
    slider.addEventListener('input', function () {
        fields.n.value = slider.value;
        var values = valuesOfFields();
        compute(values, 'replace');
    });
    showTrapezoids.addEventListener('change', function () {
        var g = ruleSvg.querySelector('.trapezy');
        if (g !== null) {
            g.style.display = showTrapezoids.checked ? '' : 'none';
        }
    });
    table.addEventListener('toggle', function () {
        if (table.open) {
            fillTable();
        }
    });
    copyButton.addEventListener('click', function () {
        var link = location.href;
        var done = function () {
            copied.textContent = say('Skopiowano odnośnik.', 'Link copied.');
        };
        var shown = function () {
            copied.textContent = say('Odnośnik: ', 'Link: ') + link;
        };
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(link).then(done, shown);
        } else {
            shown();
        }
    });
    window.addEventListener('popstate', function () {
        var linked = linkedValues(location.search);
        if (linked.missing.length === 0) {
            fill(linked.values);
            compute(linked.values, 'none');
        }
    });
    // Another width draws the figures anew, at the new size.
    var resizing = null;
    window.addEventListener('resize', function () {
        clearTimeout(resizing);
        resizing = setTimeout(function () {
            widths.clear();
            if (shownRule !== null) {
                drawRule(shownRule.read, shownRule.nodes, shownRule.fs);
            }
            if (shownErrors !== null) {
                drawErrors(shownErrors);
            }
        }, 100);
    });

    /*** Start ***/

    if (english) {
        document.documentElement.lang = 'en';
        document.title = 'Thus spoke Simpson: an integral by the composite ' +
            'Simpson rule';
        Object.keys(fixedEnglish).forEach(function (id) {
            document.getElementById(id).innerHTML = fixedEnglish[id];
        });
        slider.setAttribute('aria-label', 'Steps slider');
        document.getElementById('jezyki').setAttribute('aria-label', 'Language');
    }

    // A link with the answers runs them at once; one with some of them
    // fills those and waits; without, the example in the fields runs.
    var linked = linkedValues(location.search);
    if (linked.missing.length === 0) {
        fill(linked.values);
    } else if (linked.missing.length < 3) {
        fill(linked.values);
        languageLinks(null);
        waiting.textContent = say('W odnośniku brakuje: ', 'The link lacks: ') +
            linked.missing.map(function (key) {
                return fieldNames[key];
            }).join(', ') + say('. Uzupełnij i naciśnij „Oblicz”.',
                                '. Fill it in and press “Compute”.');
        fields[linked.missing[0]].focus();
        return;
    }
    var start = valuesOfFields();
    fill(start);
    compute(start, 'replace');
})();
