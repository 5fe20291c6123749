// The order of one computation: the program's run on the answers and its
// line first, then the error figure, a frame later the rule's picture,
// and the exact numbers from the workers after that frame too.
//
// One computation runs at a time.  A new request while one runs replaces
// any that waits, so only the last of many presses is computed.  The
// slower parts (the exact numbers, the error figure) go on after the
// result is shown.  A newer computation drops them: its generation
// (page.generation) makes the older one's token stale.

import * as simpsonAddress from './address.js';
import * as simpsonErrorFigure from './error-figure.js';
import * as simpsonFields from './fields.js';
import * as simpsonLines from './lines.js';
import * as simpsonRuleFigure from './rule-figure.js';
import * as simpsonSweep from './sweep.js';
import * as simpsonWorker from './workers.js';
import { announce, answerLine, drawErrors, finished, languageLinks, printedNumber,
         redrawRule, refuse, show, showCrash, waiting } from './view.js';

// The moments of the page's first computation as the browser's User
// Timing marks, "simpson: line" and so on, each once: bench/page
// reports them, and the browser's profiler shows them.
export function reached(what) {
    const name = 'simpson: ' + what;
    if (performance.getEntriesByName(name, 'mark').length === 0) {
        performance.mark(name);
    }
}

// Asks for a computation of values ({a, b, n}); how says what happens
// to the address: 'push' a new entry, 'replace' this one, or 'none'
// (Back brought it).
export function request(page, values, how) {
    page.wanted = { values, how };
    page.generation++;
    clearTimeout(page.announcing);
    if (!page.running) {
        loop(page);
    }
}

async function loop(page) {
    page.running = true;
    while (page.wanted !== null) {
        const job = page.wanted;
        page.wanted = null;
        try {
            await compute(page, job.values, job.how, page.generation);
        } catch (e) {
            showCrash(page, job.values, e);
        }
    }
    page.running = false;
}

async function compute(page, values, how, token) {
    const { el, fields, texts } = page;
    const stale = () => token !== page.generation;
    simpsonAddress.write(values, page.lang, how);
    const problem = simpsonFields.problem(values, texts);
    if (problem !== null) {
        refuse(page, values, problem.text, texts.notRun, problem.key);
        return;
    }
    const p = await page.program;
    const input = simpsonFields.input(values);
    const outcome = await p.run(input);
    if (stale()) {
        return;
    }
    if (outcome.crash !== null) {
        showCrash(page, values, outcome.crash);
        return;
    }
    const text = answerLine(outcome);
    if (outcome.status !== 0) {
        // The field whose answer the program refused, as its own
        // reader tells.
        const refused = await p.read(input);
        if (stale()) {
            return;
        }
        refuse(page, values, text, texts.exitStatus(outcome.status),
               refused === null ? null : refused.refused);
        return;
    }
    // The line first, then what is drawn around it.
    fields.mark(null);
    simpsonLines.clear(el);
    el.copied.textContent = '';
    show(page, values, 'wynik', text, texts.exitStatus(outcome.status));
    reached('line');
    // The first line reaches the screen before the rest is drawn.
    if (page.shown === null) {
        await nextFrame();
    }
    const read = await p.read(input);
    await page.described;
    const points = await p.points(read.pp, read.kp, read.lkrokow);
    if (stale()) {
        return;
    }
    const same = simpsonLines.read(el, texts, read, [values.a, values.b, values.n]);
    fields.showSteps(read.lkrokow, same, texts);
    page.shown = { values, read, points, line: text, printed: printedNumber(text) };
    languageLinks(page);
    // The error figure first, which takes longest, and a frame after
    // it the rule's picture; the exact numbers in the workers after
    // that frame too.
    const figure = errorFigure(page, p, page.shown, token);
    const rule = figure
        .then((drawn) => drawn ? nextFrame() : null)
        .then(() => stale() ? null : drawRule(page, p, token));
    beside(page, p, page.shown, token, figure);
    await rule;
}

// Resolves in a task of its own, after what the browser has waiting:
// a paint, an input event.
function nextTask() {
    return new Promise((resolve) => setTimeout(resolve, 0));
}
// Resolves after the next frame is painted.
function nextFrame() {
    return new Promise((resolve) => {
        requestAnimationFrame(() => setTimeout(resolve, 0));
    });
}

async function drawRule(page, p, token) {
    const { el } = page;
    const s = page.shown;
    el.ruleFigure.hidden = false;
    const xs = simpsonRuleFigure.samples(el.ruleSvg, s.read, s.points);
    const fs = await p.integrand(xs);
    if (token !== page.generation) {
        return;
    }
    s.curve = { xs, fs };
    redrawRule(page);
    reached('rule');
    el.ruleSvg.dataset.zapytanie = el.line.dataset.zapytanie;
}

// After the error figure (figure, its promise, true where it was
// drawn anew) and its frame, the exact value and the notes, and the
// error's parts with the trapezoid rule.
async function beside(page, p, s, token, figure) {
    const { el, texts } = page;
    const stale = () => token !== page.generation;
    const finite = /^-?[0-9]/.test(s.printed);
    const read = s.read;
    // A result that is no number has no error to wait for.
    if (!finite) {
        announce(page, s.line, null);
    }
    waiting(page, true);
    if (await figure) {
        await nextFrame();
    }
    if (stale()) {
        return;
    }
    simpsonWorker.warm();
    const answer = await simpsonWorker.ask('answer', {
        pp: read.pp, kp: read.kp, typed: read.answers.slice(0, 2),
        printed: finite ? s.printed : 'nan' });
    if (stale()) {
        return;
    }
    simpsonLines.answer(el, texts, read, s.points, answer, finite);
    if (finite) {
        announce(page, s.line, answer.error === null ? null
            : simpsonLines.sure(answer.error, texts));
    }
    waiting(page, false);
    const n = read.lkrokow;
    const errors = page.errors;
    if (finite && n >= 1 && answer.exact !== null && errors !== null) {
        el.parts.textContent = texts.partsWorking;
        const sweep = errors.sweep;
        const result = sweep.results[n];
        const parts = await simpsonWorker.ask('parts', {
            pp: read.pp, kp: read.kp, n, points: s.points.x,
            step: s.points.step, result, printed: s.printed,
            t2n: sweep.trapezoid[n], tn: sweep.trapezoidNodes[n] });
        if (!stale()) {
            const row = errors.rows[n];
            simpsonLines.parts(el, texts, read, s.points, parts, result,
                               row !== undefined && row.rule === null);
            simpsonLines.trapezoid(el, texts, n, sweep, parts, result);
        }
    }
    // Every line beside the result written, for the answers it names.
    if (!stale()) {
        el.answer.dataset.zapytanie = el.line.dataset.zapytanie;
    }
}

// The error figure for the computation s, drawn anew where its ends or
// its number of steps are new to it, else marked at its number of
// steps: resolves to whether it was drawn anew.
async function errorFigure(page, p, s, token) {
    const { el } = page;
    const read = s.read;
    const key = read.pp + ' ' + read.kp;
    const n = read.lkrokow;
    const errors = page.errors;
    if (errors === null || errors.key !== key || n >= 1 && !(n in errors.rows)) {
        return drawErrorFigure(page, p, read, key, token);
    }
    if (errors.data.exact !== null) {
        el.errorFigure.hidden = false;
        simpsonErrorFigure.mark(el.errorSvg, n);
    }
    finished(page);
    return false;
}

// The error figure drawn anew for the ends read, with key, from a sweep
// of the program's results over the numbers of steps it shows: resolves
// to whether it was drawn.
async function drawErrorFigure(page, p, read, key, token) {
    const { el } = page;
    const limit = page.fields.limit;
    const n = read.lkrokow;
    el.errorFigure.dataset.stan = 'liczy';
    el.errorFigure.setAttribute('aria-busy', 'true');
    const steps = simpsonSweep.steps(limit, n >= 1 && n <= limit ? n : 1);
    // Each part in a task of its own, so that no task takes long
    // and a newer computation waits for none but the one running.
    const goOn = async () => {
        await nextTask();
        return token === page.generation;
    };
    const sweep = await simpsonSweep.run(p, read, steps, goOn);
    if (sweep !== null) {
        reached('sweep');
    }
    if (sweep === null || !(await goOn())) {
        return false;
    }
    const data = simpsonWorker.errors({
        pp: read.pp, kp: read.kp, steps, results: sweep.results,
        trapezoid: sweep.trapezoid, simpsonExact: sweep.simpsonExact,
        trapezoidExact: sweep.trapezoidExact, bound: sweep.bound });
    // Drawn in a task of its own, and kept only where drawn.
    if (!(await goOn())) {
        return false;
    }
    const rows = {};
    for (const row of data.points) {
        rows[row.n] = row;
    }
    page.errors = { key, sweep, data, rows };
    if (data.exact === null) {
        el.errorFigure.hidden = true;
        return false;
    }
    drawErrors(page, n);
    reached('figure');
    if (el.data.open) {
        simpsonErrorFigure.table(el.dataBody, page.errors.data, page.texts);
    }
    finished(page);
    return true;
}
