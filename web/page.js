// The page: takes the three answers, runs the program on them, shows its
// answer verbatim, and around a result draws the rule's picture and the
// error against the number of steps and writes the lines beside it.  The
// address holds the answers (?a=0&b=1&n=10, and lang=en for English), so
// a link is a computation and Back returns to the earlier one.
//
// One computation runs at a time: a new request while one runs replaces
// any that waits, so that only the last of many presses is computed; the
// slower parts (the exact numbers, the error figure) go on after the
// result is shown, and are dropped for a newer computation.
//
// Names, as in main.cpp, are Polish where the program's are: pp and kp are
// the start and the end as the program read them, lkrokow the number of
// steps.  The ids of index.html name what they hold (see index.html).

import * as simpsonAddress from './address.js';
import * as simpsonDraw from './draw.js';
import * as simpsonErrorFigure from './error-figure.js';
import * as simpsonFields from './fields.js';
import * as simpsonLines from './lines.js';
import * as simpsonPointsTable from './points-table.js';
import * as simpsonRuleFigure from './rule-figure.js';
import * as simpsonSave from './save.js';
import * as simpsonSweep from './sweep.js';
import * as simpsonWorker from './workers.js';
import { languages, textsOf } from './languages.js';

(function () {
    var linked = simpsonAddress.linked(location.search);
    var lang = linked.lang;
    var texts = textsOf(lang);
    var byId = function (id) {
        return document.getElementById(id);
    };
    var el = {
        form: byId('pytania'), waiting: byId('czekam'), link: byId('o-odnosniku'),
        answer: byId('odpowiedz'),
        line: byId('wiersz'), meaning: byId('znaczenie'), status: byId('kod'),
        printed: byId('do-druku'), read: byId('odczytano'), exact: byId('dokladnie'),
        parts: byId('czesci'), typed: byId('wpisano'), note: byId('uwaga'),
        trapezoid: byId('trapez'), identity: byId('tozsamosc'),
        announce: byId('ogloszenie'), readout: byId('odczyt-punktu'),
        copy: byId('kopiuj'), copied: byId('skopiowano'),
        ruleFigure: byId('regula'), ruleTitle: byId('regula-naglowek'),
        ruleSvg: byId('rysunek'), trapezoids: byId('pokaz-trapezy'),
        table: byId('tabela'), tableBody: byId('punkty'),
        errorFigure: byId('zbieznosc'), errorTitle: byId('zbieznosc-naglowek'),
        errorSvg: byId('wykres-bledu'), data: byId('dane-bledu'),
        dataBody: byId('dane'),
    };
    var fields = new simpsonFields.Fields(document);

    // The moments of the page's first computation as the browser's User
    // Timing marks, "simpson: line" and so on, each once: bench/page
    // reports them, and the browser's profiler shows them.
    function reached(what) {
        var name = 'simpson: ' + what;
        if (performance.getEntriesByName(name, 'mark').length === 0) {
            performance.mark(name);
        }
    }

    // The module, which simpson-wasm.js compiles as soon as it is there,
    // and the program that runs it.
    var compiled = new Promise(function (resolve) {
        if (globalThis.simpsonModule !== undefined) {
            resolve(globalThis.simpsonModule);
        } else {
            document.addEventListener('simpson-wasm', function () {
                resolve(globalThis.simpsonModule);
            });
        }
    });
    var program = compiled.then(function (module) {
        reached('module');
        return simpsonWorker.program(module);
    });

    /*** Language ***/

    // The links to each language, made once, in the order of languages.js:
    // each switches the page in place, keeping the computation shown.
    var links = languages.map(function (other) {
        var link = document.createElement('a');
        link.hreflang = other.lang;
        link.lang = other.lang;
        link.textContent = other.name;
        link.addEventListener('click', function (event) {
            event.preventDefault();
            lang = other.lang;
            applyTexts();
            if (shown !== null) {
                request(shown.values, 'replace');
            } else {
                simpsonAddress.write(null, lang, 'replace');
            }
        });
        byId('jezyki').appendChild(link);
        return link;
    });

    // Writes every fixed text in the language, and the links to the
    // others, which keep the computation shown.
    function applyTexts() {
        texts = textsOf(lang);
        document.documentElement.lang = lang;
        document.title = texts.title;
        Object.keys(texts.fixed).forEach(function (id) {
            byId(id).innerHTML = texts.fixed[id];
        });
        byId('jezyki').setAttribute('aria-label', texts.languages);
        fields.slider.setAttribute('aria-label', texts.sliderLabel);
        fields.fewer.setAttribute('aria-label', texts.fewerSteps);
        fields.more.setAttribute('aria-label', texts.moreSteps);
        languageLinks();
    }
    function languageLinks() {
        // Answers too long for a link leave the page's address alone.
        var values = shown === null || !simpsonAddress.fits(shown.values) ? null
            : shown.values;
        links.forEach(function (link) {
            link.href = simpsonAddress.query(values, link.lang);
            if (link.lang === lang) {
                link.setAttribute('aria-current', 'true');
            } else {
                link.removeAttribute('aria-current');
            }
        });
    }

    /*** Running the program ***/

    // The computation shown: {values, read, points, outcome, line}, or
    // null; and the latest figure of the error, with its ends.
    var shown = null;
    var errors = null;
    var wanted = null;
    var running = false;
    var generation = 0;

    // Asks for a computation of values ({a, b, n}); how says what happens
    // to the address: 'push' a new entry, 'replace' this one, or 'none'
    // (Back brought it).
    function request(values, how) {
        wanted = { values: values, how: how };
        generation++;
        clearTimeout(announcing);
        if (!running) {
            loop();
        }
    }
    async function loop() {
        running = true;
        while (wanted !== null) {
            var job = wanted;
            wanted = null;
            try {
                await compute(job.values, job.how, generation);
            } catch (e) {
                showCrash(job.values, e);
            }
        }
        running = false;
    }
    function stale(token) {
        return token !== generation;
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
    // The number of a result line, after its last blank: the program
    // writes "Simpson tako rzecze: " and the number, which has none.
    function printedNumber(line) {
        return line.slice(line.lastIndexOf(' ') + 1);
    }
    // The program's lines are Polish (main.cpp), whatever the page's
    // language.
    var programLang = 'pl';

    // Shows a line and the status below it, and which answers they are
    // for (as the address writes them), which tests wait for.  A result's
    // number stays on one line.
    function show(values, kind, text, status) {
        el.answer.className = kind;
        el.line.textContent = '';
        if (kind === 'wynik') {
            var printed = printedNumber(text);
            el.line.appendChild(document.createTextNode(
                text.slice(0, text.length - printed.length)));
            var number = document.createElement('span');
            number.className = 'liczba';
            number.textContent = printed;
            el.line.appendChild(number);
        } else {
            el.line.textContent = text;
        }
        el.line.lang = kind === 'awaria' ? lang : programLang;
        el.line.dataset.zapytanie = simpsonAddress.query(values, languages[0].lang);
        delete el.answer.dataset.zapytanie;
        var means = texts.meaning !== null && kind !== 'awaria'
            ? texts.meaning(text) : null;
        el.meaning.textContent = means === null ? '' : means;
        el.status.textContent = status;
        el.printed.textContent = texts.answers(values.a, values.b, values.n);
    }

    function hideFigures() {
        el.ruleFigure.hidden = true;
        el.errorFigure.hidden = true;
        delete el.errorFigure.dataset.stan;
        simpsonLines.clear(el);
        waiting(false);
        el.copied.textContent = '';
    }

    function showCrash(values, e) {
        hideFigures();
        show(values, 'awaria', texts.crashed + String(e && e.message || e),
             texts.noStatus);
    }

    // A refusal, of the page or of the program: the line, the field it
    // names marked and tied to the line and to its meaning.
    function refuse(values, text, status, key) {
        hideFigures();
        show(values, 'odmowa', text, status);
        fields.mark(key, el.meaning.textContent === '' ? 'wiersz'
                                                       : 'wiersz znaczenie');
        shown = { values: values, read: null };
        // The slider and the steppers stand at the number typed, which
        // the program did not get to read, once the limit is known.
        var refused = shown;
        described.then(function () {
            var typed = simpsonFields.typedSteps(values.n);
            if (shown === refused) {
                fields.showSteps(typed === null ? fields.sliderSteps() : typed, true, texts);
            }
        });
        announce(text, null, el.meaning.textContent);
        languageLinks();
    }

    // Tells a screen reader the program's line, in its language, and the
    // result's error, briefly, or a refusal's meaning in the page's
    // language: once for each computation, as the only region of the page
    // that speaks of it, and only once the answers settle, so that of many
    // quick presses the last is said.  The region then names the answers
    // it speaks of, as the line does, which tests wait for.
    var SETTLE_MS = 400;
    var announcing = null;
    function announce(line, error, meaning) {
        clearTimeout(announcing);
        var token = generation;
        var query = el.line.dataset.zapytanie;
        announcing = setTimeout(function () {
            if (stale(token)) {
                return;
            }
            var said = document.createElement('span');
            said.lang = programLang;
            said.textContent = line;
            var pieces = [said, texts.announceError(error)];
            if (meaning) {
                var means = document.createElement('span');
                means.lang = lang;
                means.textContent = ' ' + meaning;
                pieces.push(means);
            }
            el.announce.replaceChildren.apply(el.announce, pieces);
            el.announce.dataset.zapytanie = query;
        }, SETTLE_MS);
    }

    // "Computing…", for a computation slow enough to need a word: shown
    // once the exact numbers have taken a second.
    var waitingTimer = null;
    function waiting(on) {
        clearTimeout(waitingTimer);
        el.waiting.textContent = '';
        if (on) {
            waitingTimer = setTimeout(function () {
                el.waiting.textContent = texts.working;
            }, 1000);
        }
    }

    async function compute(values, how, token) {
        simpsonAddress.write(values, lang, how);
        var problem = simpsonFields.problem(values, texts);
        if (problem !== null) {
            refuse(values, problem.text, texts.notRun, problem.key);
            return;
        }
        var p = await program;
        var input = simpsonFields.input(values);
        var outcome = await p.run(input);
        if (stale(token)) {
            return;
        }
        if (outcome.crash !== null) {
            showCrash(values, outcome.crash);
            return;
        }
        var text = answerLine(outcome);
        if (outcome.status !== 0) {
            // The field whose answer the program refused, as its own
            // reader tells.
            var refused = await p.read(input);
            if (stale(token)) {
                return;
            }
            refuse(values, text, texts.exitStatus(outcome.status),
                   refused === null ? null : refused.refused);
            return;
        }
        // The line first, then what is drawn around it.
        fields.mark(null);
        simpsonLines.clear(el);
        el.copied.textContent = '';
        show(values, 'wynik', text, texts.exitStatus(outcome.status));
        reached('line');
        // The first line reaches the screen before the rest is drawn.
        if (shown === null) {
            await nextFrame();
        }
        var read = await p.read(input);
        await described;
        var points = await p.points(read.pp, read.kp, read.lkrokow);
        if (stale(token)) {
            return;
        }
        var same = simpsonLines.read(el, texts, read, [values.a, values.b, values.n]);
        fields.showSteps(read.lkrokow, same, texts);
        shown = { values: values, read: read, points: points, line: text,
                  printed: printedNumber(text) };
        languageLinks();
        // The error figure first, which takes longest, and a frame after
        // it the rule's picture; the exact numbers in the workers after
        // that frame too.
        var figure = errorFigure(p, shown, token);
        var rule = figure.then(function (drawn) {
            return drawn ? nextFrame() : null;
        }).then(function () {
            return stale(token) ? null : drawRule(p, token);
        });
        beside(p, shown, token, figure);
        await rule;
    }

    /*** The figures and the lines beside ***/

    // Resolves in a task of its own, after what the browser has waiting:
    // a paint, an input event.
    function nextTask() {
        return new Promise(function (resolve) {
            setTimeout(resolve, 0);
        });
    }
    // Resolves after the next frame is painted.
    function nextFrame() {
        return new Promise(function (resolve) {
            requestAnimationFrame(function () {
                setTimeout(resolve, 0);
            });
        });
    }

    async function drawRule(p, token) {
        var s = shown;
        el.ruleFigure.hidden = false;
        var xs = simpsonRuleFigure.samples(el.ruleSvg, s.read, s.points);
        var fs = await p.integrand(xs);
        if (stale(token)) {
            return;
        }
        s.curve = { xs: xs, fs: fs };
        redrawRule();
        reached('rule');
        el.ruleSvg.dataset.zapytanie = el.line.dataset.zapytanie;
    }

    // The rule's picture of the computation shown, with the curve it has.
    function redrawRule() {
        var s = shown;
        var drawn = simpsonRuleFigure.draw(el.ruleSvg, s.read, s.points, s.curve.xs,
                                           s.curve.fs, texts, el.trapezoids.checked);
        el.ruleTitle.textContent = el.ruleSvg.querySelector('title').textContent;
        simpsonRuleFigure.pointer(el.ruleSvg, drawn, texts, function (said) {
            el.readout.textContent = said;
        });
        if (el.table.open) {
            simpsonPointsTable.fill(el.tableBody, s.points, texts);
        }
    }

    // After the error figure (figure, its promise, true where it was
    // drawn anew) and its frame, the exact value and the notes, and the
    // error's parts with the trapezoid rule.
    async function beside(p, s, token, figure) {
        var finite = /^-?[0-9]/.test(s.printed);
        var read = s.read;
        // A result that is no number has no error to wait for.
        if (!finite) {
            announce(s.line, null);
        }
        waiting(true);
        if (await figure) {
            await nextFrame();
        }
        if (stale(token)) {
            return;
        }
        simpsonWorker.warm();
        var answer = await simpsonWorker.ask('answer', {
            pp: read.pp, kp: read.kp, typed: read.answers.slice(0, 2),
            printed: finite ? s.printed : 'nan' });
        if (stale(token)) {
            return;
        }
        simpsonLines.answer(el, texts, read, s.points, answer, finite);
        if (finite) {
            announce(s.line, answer.error === null ? null
                : simpsonLines.sure(answer.error, texts));
        }
        waiting(false);
        var n = read.lkrokow;
        if (finite && n >= 1 && answer.exact !== null && errors !== null) {
            el.parts.textContent = texts.partsWorking;
            var sweep = errors.sweep;
            var result = sweep.results[n];
            var parts = await simpsonWorker.ask('parts', {
                pp: read.pp, kp: read.kp, n: n, points: s.points.x,
                step: s.points.step, result: result, printed: s.printed,
                t2n: sweep.trapezoid[n], tn: sweep.trapezoidNodes[n] });
            if (!stale(token)) {
                var row = errors.rows[n];
                simpsonLines.parts(el, texts, read, s.points, parts, result,
                                   row !== undefined && row.rule === null);
                simpsonLines.trapezoid(el, texts, n, sweep, parts, result);
            }
        }
        // Every line beside the result written, for the answers it names.
        if (!stale(token)) {
            el.answer.dataset.zapytanie = el.line.dataset.zapytanie;
        }
    }

    // The error figure for the computation s, drawn anew where its ends or
    // its number of steps are new to it, else marked at its number of
    // steps: resolves to whether it was drawn anew.
    async function errorFigure(p, s, token) {
        var read = s.read;
        var limit = fields.limit;
        var key = read.pp + ' ' + read.kp;
        var n = read.lkrokow;
        if (errors === null || errors.key !== key ||
            n >= 1 && !(n in errors.rows)) {
            el.errorFigure.dataset.stan = 'liczy';
            el.errorFigure.setAttribute('aria-busy', 'true');
            var steps = simpsonSweep.steps(limit, n >= 1 && n <= limit ? n : 1);
            // Each part in a task of its own, so that no task takes long
            // and a newer computation waits for none but the one running.
            var goOn = async function () {
                await nextTask();
                return !stale(token);
            };
            var sweep = await simpsonSweep.run(p, read, steps, goOn);
            if (sweep !== null) {
                reached('sweep');
            }
            if (sweep === null || !(await goOn())) {
                return false;
            }
            var data = simpsonWorker.errors({
                pp: read.pp, kp: read.kp, steps: steps, results: sweep.results,
                trapezoid: sweep.trapezoid, simpsonExact: sweep.simpsonExact,
                trapezoidExact: sweep.trapezoidExact, bound: sweep.bound });
            // Drawn in a task of its own, and kept only where drawn.
            if (!(await goOn())) {
                return false;
            }
            var rows = {};
            data.points.forEach(function (row) {
                rows[row.n] = row;
            });
            errors = { key: key, sweep: sweep, data: data, rows: rows };
            if (data.exact === null) {
                el.errorFigure.hidden = true;
                return false;
            }
            drawErrors(n);
            reached('figure');
            if (el.data.open) {
                simpsonErrorFigure.table(el.dataBody, errors.data, texts);
            }
            finished();
            return true;
        }
        if (errors.data.exact !== null) {
            el.errorFigure.hidden = false;
            simpsonErrorFigure.mark(el.errorSvg, n);
        }
        finished();
        return false;
    }
    function finished() {
        el.errorFigure.dataset.stan = 'gotowe';
        el.errorFigure.setAttribute('aria-busy', 'false');
        el.errorFigure.dataset.zapytanie = el.line.dataset.zapytanie;
    }

    function drawErrors(n) {
        el.errorFigure.hidden = false;
        simpsonErrorFigure.draw(el.errorSvg, errors.data, fields.limit, n, texts);
        el.errorTitle.textContent = el.errorSvg.querySelector('title').textContent;
    }

    /*** The form, the slider, the address ***/

    el.form.addEventListener('submit', function (event) {
        event.preventDefault();
        var values = fields.values();
        fields.fill(values);
        request(values, 'push');
    });
    function stepsChosen(n) {
        fields.inputs.n.value = String(n);
        fields.showSteps(n, true, texts);
        request(fields.values(), 'replace');
    }
    fields.slider.addEventListener('input', function () {
        stepsChosen(fields.sliderSteps());
    });
    // The number of steps shown, which the slider's keys and the steppers
    // move from.
    function currentSteps() {
        if (shown !== null && shown.read !== null) {
            return shown.read.lkrokow;
        }
        var typed = simpsonFields.typedSteps(fields.inputs.n.value);
        return typed === null ? fields.sliderSteps() : typed;
    }
    fields.slider.addEventListener('keydown', function (event) {
        var n = simpsonFields.keySteps(event.key, currentSteps(), fields.limit);
        if (n !== null) {
            event.preventDefault();
            stepsChosen(n);
        }
    });
    [[fields.fewer, 'ArrowLeft'], [fields.more, 'ArrowRight']].forEach(function (stepper) {
        stepper[0].addEventListener('click', function () {
            if (stepper[0].getAttribute('aria-disabled') !== 'true') {
                stepsChosen(simpsonFields.keySteps(stepper[1], currentSteps(), fields.limit));
            }
        });
    });
    el.trapezoids.addEventListener('change', function () {
        simpsonRuleFigure.showTrapezoids(el.ruleSvg, el.trapezoids.checked);
    });
    // A figure with its table open takes the width of both figures where
    // they stand side by side (simpson.css), and both are drawn anew for
    // their new widths.
    function tableToggled(figure, table) {
        figure.classList.toggle('z-tabela', table.open);
        redrawFigures();
    }
    el.table.addEventListener('toggle', function () {
        tableToggled(el.ruleFigure, el.table);
        if (el.table.open && shown !== null && shown.points) {
            simpsonPointsTable.fill(el.tableBody, shown.points, texts);
        }
    });
    el.data.addEventListener('toggle', function () {
        tableToggled(el.errorFigure, el.data);
        if (el.data.open && errors !== null) {
            simpsonErrorFigure.table(el.dataBody, errors.data, texts);
        }
    });
    el.copy.addEventListener('click', function () {
        if (shown !== null && !simpsonAddress.fits(shown.values)) {
            el.copied.textContent = texts.linkTooLong;
            return;
        }
        var link = location.href;
        var done = function () {
            el.copied.textContent = texts.copied;
        };
        var shownLink = function () {
            el.copied.textContent = texts.linkIs + link;
        };
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(link).then(done, shownLink);
        } else {
            shownLink();
        }
    });
    // Each figure saved as it is drawn, and its numbers, named by its
    // title and the answers.
    function answersLine(values) {
        var cut = function (text) {
            return text.length > 40 ? text.slice(0, 40) + '…' : text;
        };
        return texts.answers(cut(values.a), cut(values.b), cut(values.n));
    }
    function save(title, extension, text) {
        simpsonSave.download(document, simpsonSave.fileName(title, shown.values, extension),
                             extension === 'svg' ? 'image/svg+xml' : 'text/csv', text);
    }
    byId('zapisz-regule-svg').addEventListener('click', function () {
        var title = el.ruleTitle.textContent;
        save(title, 'svg', simpsonSave.picture(
            el.ruleSvg, [title, answersLine(shown.values), shown.line], null,
            byId('regula-podpis')));
    });
    byId('zapisz-regule-csv').addEventListener('click', function () {
        save(el.ruleTitle.textContent, 'csv',
             simpsonSave.csv(simpsonPointsTable.rows(shown.points, texts)));
    });
    byId('zapisz-blad-svg').addEventListener('click', function () {
        var title = el.errorTitle.textContent;
        save(title, 'svg', simpsonSave.picture(
            el.errorSvg, [title, answersLine(shown.values), shown.line],
            el.errorFigure.querySelector('.legenda'), byId('zbieznosc-podpis')));
    });
    byId('zapisz-blad-csv').addEventListener('click', function () {
        save(el.errorTitle.textContent, 'csv',
             simpsonSave.csv(simpsonErrorFigure.rows(errors.data, texts)));
    });
    window.addEventListener('popstate', function () {
        var back = simpsonAddress.linked(location.search);
        if (back.missing.length === 0) {
            if (back.lang !== lang) {
                lang = back.lang;
                applyTexts();
            }
            fields.fill(back.values);
            request(back.values, 'none');
        }
    });
    // Another width draws the figures anew, at the new size; so does
    // paper, at its own.
    function redrawFigures() {
        simpsonDraw.forgetWidths();
        simpsonPointsTable.forget();
        if (shown !== null && shown.curve && !el.ruleFigure.hidden) {
            redrawRule();
        }
        if (errors !== null && !el.errorFigure.hidden && shown.read) {
            drawErrors(shown.read.lkrokow);
        }
    }
    var resizing = null;
    window.addEventListener('resize', function () {
        clearTimeout(resizing);
        resizing = setTimeout(redrawFigures, 100);
    });
    function printing(on) {
        simpsonDraw.setPrinting(on);
        redrawFigures();
        // Paper has every row of the table of points at once.
        simpsonPointsTable.finish();
    }
    window.addEventListener('beforeprint', function () {
        printing(true);
    });
    window.addEventListener('afterprint', function () {
        printing(window.matchMedia('print').matches);
    });
    window.matchMedia('print').addEventListener('change', function (event) {
        printing(event.matches);
    });

    /*** Start ***/

    // A link with the answers runs them at once; one with some of them
    // fills those and waits; without, the example in the fields runs, and
    // so it does, with a word, for a link of names the page does not know.
    applyTexts();
    reached('scripts');
    var described = program.then(function (p) {
        return p.describe();
    }).then(function (about) {
        fields.limit = about.mostSteps;
    });
    var start = fields.values();
    if (linked.unknown.length > 0) {
        el.link.textContent = texts.linkUnknown(linked.unknown);
    } else if (linked.missing.length === 0) {
        start = linked.values;
    } else if (linked.missing.length < 3) {
        fields.fill(linked.values);
        el.link.textContent = texts.linkLacks(linked.missing.map(function (key) {
            return texts.fieldNames[key];
        }));
        fields.inputs[linked.missing[0]].focus();
        return;
    }
    var values = { a: simpsonFields.trimmed(start.a),
                   b: simpsonFields.trimmed(start.b),
                   n: simpsonFields.trimmed(start.n) };
    fields.fill(values);
    request(values, 'replace');
})();
