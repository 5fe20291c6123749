// Every text of the page in English, with the keys of texts-pl.js; and the
// meaning of each line the program prints, which stays Polish on the page.

function count(n, one, many) {
    return n + ' ' + (n === 1 ? one : many);
}

// The meaning of a line of the program, in English: it prints Polish
// without diacritics.  Null for a line it does not know.
function meaning(text) {
    const names = [
        [/poczatek przedzialu|poczatku przedzialu/, 'the start of the interval'],
        [/koniec przedzialu|konca przedzialu/, 'the end of the interval'],
        [/liczba krokow|liczby krokow/, 'the number of steps'],
    ];
    const name = function (polish) {
        const found = names.filter((n) => n[0].test(polish));
        return found.length > 0 ? found[0][1] : polish;
    };
    const rows = [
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
        [/^Blad: nie mozna zapisac wyniku na standardowe wyjscie$/, function () {
            return 'Error: the result cannot be written to standard output';
        }],
        [/^Blad: nie mozna zapisac na standardowe wyjscie$/, function () {
            return 'Error: standard output cannot be written';
        }],
    ];
    for (let i = 0; i < rows.length; i++) {
        const m = rows[i][0].exec(text);
        if (m !== null) {
            return 'Meaning: ' + rows[i][1](m) + '.';
        }
    }
    return null;
}

const en = {
    lang: 'en',
    // The language's own name, for its link.
    name: 'English',
    title: 'Thus spoke Simpson: an integral by the composite Simpson rule',
    languages: 'Language',
    // The notice without JavaScript, which the build writes into
    // index.html (cmake/PageHtml.mjs).
    noScript(version) {
        return 'This page runs the program <code>simpson</code> in the ' +
            'browser and cannot without JavaScript: turn it on, or run the ' +
            'program in a terminal. The program is in the same release as ' +
            'this page: a package for Debian and archives for Linux, ' +
            'Windows and WASI, and its source is <code>simpson-' + version +
            '-src.tar.gz</code>, whose README says how to build and ' +
            'install it.';
    },
    fixed: {
        naglowek: 'Thus spoke Simpson',
        wstep: 'The program <code>simpson</code> integrates ' +
            '<var>f</var>(<var>x</var>) = e<sup>−<var>x</var>²</sup> + 0.5 + ' +
            'sin <var>x</var> by the composite Simpson rule: it splits the ' +
            'interval into equal steps and on each replaces <var>f</var> by ' +
            'the parabola through its values at both ends and at the middle ' +
            'of the step. It computes in single precision (float) and rounds ' +
            'at the same fixed points on every computer, so every computer ' +
            'gives the same result, digit for digit. This page runs the ' +
            'program itself, built ' +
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
        'etykieta-trapezy': 'Show the trapezoids (the page\'s trapezoid ' +
            'rule on the same points)',
        'regula-podpis': 'The graph of <var>f</var> (line), the points where ' +
            'the program evaluates <var>f</var>: the steps\' ends (dots) and ' +
            'their midpoints (circles), the steps\' boundaries (vertical ' +
            'lines) and Simpson\'s parabola on each step. The area under the ' +
            'parabolas is the result: blue adds to it, red takes from it ' +
            '(below the axis, or above it when <var>b</var> &lt; ' +
            '<var>a</var>).',
        'regula-wskazowka': 'Tap or point at a point to see <var>x</var> ' +
            'and <var>f</var>(<var>x</var>); from the keyboard, focus the ' +
            'picture and move with the arrow keys.',
        'tabela-tytul': 'Table of the rule\'s points',
        'tabela-opis': 'The result is the sum of the weights times ' +
            '<var>f</var>(<var>x</var>), times step / 6, that is ' +
            '<var>h</var> / 3; the points inside the interval belong to two ' +
            'steps, hence the weight 2. The numbers are the program\'s ' +
            '(float).',
        'kolumna-punkt': 'point',
        'kolumna-waga': 'weight',
        'legenda-wynik': 'the error of the program\'s result (float, ' +
            'before printing)',
        'legenda-regula': 'the error of Simpson\'s rule itself (exact ' +
            'nodes, double), where it stands above double rounding',
        'legenda-trapez': 'the error of the page\'s trapezoid rule (the ' +
            'same points, float)',
        'legenda-regula-trapez': 'the error of the trapezoid rule itself ' +
            '(exact nodes, double)',
        'legenda-nachylenie': 'slope −4, the <var>h</var><sup>4</sup> law: a ' +
            'decade above the error of Simpson\'s rule itself',
        'legenda-nachylenie-trapez': 'slope −2, the <var>h</var><sup>2</sup> ' +
            'law: a decade above the error of the trapezoid rule itself',
        'legenda-granica': 'half a unit of the sixth digit: about what ' +
            'printing six digits adds',
        'legenda-biezacy': 'the current number of steps',
        'zbieznosc-podpis': 'The error on logarithmic axes. Once the steps ' +
            'are small enough, the rule\'s own error falls as ' +
            '<var>h</var><sup>4</sup> and the trapezoid rule\'s as ' +
            '<var>h</var><sup>2</sup>; over a few large steps the trapezoid ' +
            'rule may come closer. The program\'s result follows the rule ' +
            'until it meets the rounding of single precision, which grows ' +
            'with every step; there rounding decides which rule comes closer.',
        'zapisz-regule-svg': 'Save the picture (SVG)',
        'zapisz-regule-csv': 'Save the points (CSV)',
        'zapisz-blad-svg': 'Save the figure (SVG)',
        'zapisz-blad-csv': 'Save the data (CSV)',
        'dane-tytul': 'The error figure\'s data',
        'kolumna-kroki': 'steps',
        'kolumna-wynik': 'error of the result',
        'kolumna-regula': 'error of the rule',
        'kolumna-trapez': 'error of the trapezoids',
    },
    sliderLabel: 'Steps slider',
    fewerSteps: 'One step fewer',
    moreSteps: 'One step more',
    fieldNames: { a: 'Start of the interval', b: 'End of the interval',
                  n: 'Number of steps' },
    fieldEmpty(name) {
        return 'The field “' + name + '” is empty.';
    },
    fieldBlank(name) {
        return 'The field “' + name + '” holds a blank or a line break: ' +
            'the program would take it for two answers.';
    },
    notRun: 'The program was not run.',
    crashed: 'The program stopped: ',
    noStatus: 'No exit status: a crash, not a result.',
    exitStatus(status) {
        return 'Exit status: ' + status;
    },
    working: 'Computing…',
    answers(a, b, n) {
        return 'Answers: a = ' + a + ', b = ' + b + ', n = ' + n + '.';
    },
    read(a, b, n) {
        return 'The program read: a = ' + a + ', b = ' + b + ', n = ' + n + '.';
    },
    cut(kept, length) {
        return kept + '… (' + count(length, 'character', 'characters') + ')';
    },
    exact(value) {
        return 'Exact value: ' + value + '.';
    },
    tooSmall: 'less than 1e-1800 in size',
    noStep: 'With 0 steps or fewer the program integrates nothing and ' +
        'prints 0.',
    errorOfZero(error) {
        return 'Error of the result: ' + error + '.';
    },
    partsTitle: 'The error of the result, and its parts',
    partsWorking: 'Computing the error\'s parts…',
    partStep(h, last, b, drift) {
        return 'Step: h = step / 2 = ' + h + '. The program\'s last node is ' +
            last + (drift === null ? ', b exactly.'
                : ', not b = ' + b + ': the nodes add up the step in float, ' +
                  'and their drift changes the result by ' + drift + '.');
    },
    partFloat(value, error) {
        return 'The program\'s result as a float: ' + value + '; its error: ' +
            error + '.';
    },
    partPrinting(added, whole) {
        return 'Printing six digits adds ' + added + ', so the error of the ' +
            'printed result is ' + whole + '.';
    },
    partRule(error) {
        return 'The error of the rule itself (Simpson on the exact nodes ' +
            'a + k·h, without rounding): ' + error + '. More steps make this ' +
            'part smaller.';
    },
    ruleNotDrawn: ' The error figure leaves it out: it computes this rule in ' +
        'double, and at this many steps its error is lost in double rounding; ' +
        'here the page computes it exactly.',
    partRounding(error, nodes, rest) {
        return 'Rounding (nodes, f and sums in float): ' + error +
            ', of it the nodes ' + nodes + ', and f and the sums ' + rest + '.';
    },
    rules: {
            empty: 'The interval is empty (a = b): there is nothing to ' +
                'integrate, so every part of the error is 0.',
        rule: 'At this number of steps the rule\'s own error rules: more ' +
            'steps still help.',
        rounding: 'At this number of steps rounding rules: more steps no ' +
            'longer help.',
        printing: 'At this number of steps printing six digits rules: the ' +
            'result is right to its last printed digit.',
    },
    typed(moved, integral, rounding) {
        return 'The program computes with float numbers, so it takes ' +
            moved.join(' and ') + '. The integral over the interval as ' +
            'typed is ' + integral + '; rounding the ends to float changes ' +
            'it by ' + rounding + '.';
    },
    typedError(error) {
        return ' That part of the error stays with any number of steps: ' +
            'against the integral over the interval as typed the error of ' +
            'the result is ' + error + '.';
    },
    movedEnd(float, typed) {
        return float + ' for the typed ' + typed;
    },
    exactly(digits, whole) {
        return digits + ' (exactly ' + whole + ')';
    },
    stepOverflow: 'The step (b − a) / n leaves the range of float numbers ' +
        '(the largest is 3.40282e+38): it is infinite, and so are the nodes ' +
        'after the first, where f is not a number. Hence the program prints ' +
        'nan (“not a number”).',
    nodeOverflow: 'The step is finite, but the last nodes, added up in ' +
        'float, leave the range of float numbers (the largest is ' +
        '3.40282e+38): they are infinite, and f is not a number there. ' +
        'Hence the program prints nan (“not a number”).',
    areaOverflow: 'A step\'s area or the sum of the areas leaves the range ' +
        'of float numbers (the largest is 3.40282e+38). The program then ' +
        'prints inf (infinity), and nan (“not a number”) where it adds ' +
        'infinities of opposite signs.',
    trapezoidCloser(why) {
        return why === 'rule'
            ? ' Here the trapezoid rule comes closer to the exact value than ' +
              'the program\'s result: over steps this large Simpson\'s ' +
              'error does not yet fall as h⁴, a law of steps small enough.'
            : ' Here the trapezoid rule comes closer to the exact value than ' +
              'the program\'s result, since at this many steps float ' +
              'rounding, not the rules, decides both errors: which result ' +
              'lands closer is a matter of rounding.';
    },
    trapezoid(n, t2n, error2n, tn, errorN) {
        return 'For comparison the page, not the program, computes the ' +
            'trapezoid rule on the same ' + (2 * n + 1) + ' points, with the ' +
            'same values of f, also in float: ' + t2n + ', error ' + error2n +
            '; on the nodes alone (' + (n + 1) + ' points): ' + tn +
            ', error ' + errorN + '.';
    },
    identity(combined, result) {
        return 'Simpson\'s rule is the trapezoid rule with its leading error ' +
            'removed: (4·T₂ₙ − Tₙ) / 3 = ' + combined + ', and the program ' +
            'gave ' + result + ' (the difference is float rounding).';
    },
    linkLacks(names) {
        return 'The link lacks: ' + names.join(', ') +
            '. Fill it in and press “Compute”.';
    },
    linkUnknown(names) {
        return 'The page does not know the link\'s parameters ' +
            names.join(', ') + ' (it knows a, b, n and lang), so it computes ' +
            'the example.';
    },
    copied: 'Link copied.',
    linkIs: 'Link: ',
    linkTooLong: 'These answers are too long for a link.',
    steps(n) {
        return count(n, 'step', 'steps');
    },
    subintervals(n) {
        return count(n, 'subinterval', 'subintervals');
    },
    ruleTitle(n, a, b) {
        return 'Simpson\'s rule: ' + en.steps(n) +
            (n >= 1 ? ' = ' + en.subintervals(2 * n) : '') + ', from ' +
            a + ' to ' + b;
    },
    ruleDescription(low, high, parabolas, points, reversed) {
        return 'The function f on the interval from ' + low + ' to ' + high +
            '; ' + (parabolas > 0
                ? count(parabolas, 'parabola', 'parabolas') + ' of Simpson ' +
                  'through the program\'s ' + points + ' points, the steps\' ' +
                  'ends and midpoints, the area under them shaded' +
                  (reversed ? ', the interval reversed (b < a), so the area ' +
                              'above the axis counts as negative' : '')
                : 'no step, nothing to shade') + '.';
    },
    stepEnd: 'end of a step',
    stepMiddle: 'midpoint',
    tableSheets(sheets) {
        return 'Printed, the table takes ' + count(sheets, 'A4 sheet', 'A4 sheets') +
            ', in two columns, after the sheet of the answer and the figures.';
    },
    tableEnd: 'end',
    tableMiddle: 'midpoint',
    errorTitle(mostSteps) {
        return 'The error of the result for 1 to ' + mostSteps + ' steps';
    },
    errorDescription(exact, left, anchors) {
        return 'The errors against the exact value ' + exact + ', on ' +
            'logarithmic axes: of the program\'s result, of Simpson\'s rule ' +
            'itself and of the page\'s trapezoid rule' + left + anchors + '.';
    },
    errorLeft(zero, notFinite) {
        const parts = [];
        if (zero > 0) {
            parts.push('for ' + count(zero, 'number', 'numbers') +
                       ' of steps the error is 0');
        }
        if (notFinite > 0) {
            parts.push('for ' + count(notFinite, 'number', 'numbers') +
                       ' of steps the result is not a finite number (inf or ' +
                       'nan)');
        }
        return parts.length === 0 ? ''
            : '; ' + parts.join(', and ') + ', so they are not drawn';
    },
    errorAnchors(simpson, trapezoid) {
        return (simpson === null ? '; the rule\'s own error is lost in double ' +
                'rounding, so there is no line of slope −4'
            : '; a line of slope −4 a decade above the rule\'s own error at ' +
              count(simpson, 'step', 'steps')) +
            (trapezoid === null ? ''
                : '; a line of slope −2 a decade above the trapezoid rule\'s ' +
                  'own error at ' + count(trapezoid, 'step', 'steps'));
    },
    errorNone: 'No error to show',
    errorExact: 'The result is exact for every number of steps.',
    errorNoFinite: 'No result is a finite number.',
    // A cell of the error figure's table whose error double rounding
    // leaves no digit of.
    lost: 'lost in rounding',
    // A cell of that table whose sum left the range of its numbers.
    overflowed: 'sum overflowed',
    axisSteps: 'number of steps',
    axisError: '|error|',
    announceError(error) {
        return error === null ? '' : '; error ' + error;
    },
    meaning,
};

export default en;
