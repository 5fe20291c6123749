// The page: takes the three answers, runs the program on them, shows its
// answer verbatim, and around a result draws the rule's picture and the
// error against the number of steps and writes the lines beside it.  The
// address holds the answers (?a=0&b=1&n=10, and lang=en for English), so
// a link is a computation and Back returns to the earlier one.  Here are
// the answers and the address, the languages and what each control does;
// computation.js orders one computation, and view.js draws and writes it.
//
// Names, as in main.cpp, are Polish where the program's are: pp and kp are
// the start and the end as the program read them, lkrokow the number of
// steps.  The ids of index.html name what they hold (see index.html).

import * as simpsonAddress from './address.js';
import * as simpsonErrorFigure from './error-figure.js';
import * as simpsonFields from './fields.js';
import * as simpsonDraw from './draw.js';
import * as simpsonPointsTable from './points-table.js';
import * as simpsonRuleFigure from './rule-figure.js';
import * as simpsonSave from './save.js';
import * as simpsonWorker from './workers.js';
import { languages, textsOf } from './languages.js';
import { reached, request } from './computation.js';
import { elements, languageLinks, redrawFigures } from './view.js';

const byId = (id) => document.getElementById(id);

// The program that runs the module, which simpson-wasm.js compiles as
// soon as it is there.
function theProgram() {
    const compiled = new Promise((resolve) => {
        if (globalThis.simpsonModule !== undefined) {
            resolve(globalThis.simpsonModule);
        } else {
            document.addEventListener('simpson-wasm', () => {
                resolve(globalThis.simpsonModule);
            });
        }
    });
    return compiled.then((module) => {
        reached('module');
        return simpsonWorker.program(module);
    });
}

// The links to each language, made once, in the order of languages.js:
// each switches the page in place, keeping the computation shown.
function makeLanguageLinks(page) {
    return languages.map((other) => {
        const link = document.createElement('a');
        link.hreflang = other.lang;
        link.lang = other.lang;
        link.textContent = other.name;
        link.addEventListener('click', (event) => {
            event.preventDefault();
            page.lang = other.lang;
            applyTexts(page);
            if (page.shown !== null) {
                request(page, page.shown.values, 'replace');
            } else {
                simpsonAddress.write(null, page.lang, 'replace');
            }
        });
        byId('jezyki').appendChild(link);
        return link;
    });
}

// Writes every fixed text in the language, and the links to the
// others, which keep the computation shown.
function applyTexts(page) {
    const { fields } = page;
    const texts = textsOf(page.lang);
    page.texts = texts;
    document.documentElement.lang = page.lang;
    document.title = texts.title;
    for (const [id, html] of Object.entries(texts.fixed)) {
        byId(id).innerHTML = html;
    }
    byId('jezyki').setAttribute('aria-label', texts.languages);
    fields.slider.setAttribute('aria-label', texts.sliderLabel);
    fields.fewer.setAttribute('aria-label', texts.fewerSteps);
    fields.more.setAttribute('aria-label', texts.moreSteps);
    languageLinks(page);
}

// The form, the slider and the steppers ask for a computation.
function listenToFields(page) {
    const { el, fields } = page;
    el.form.addEventListener('submit', (event) => {
        event.preventDefault();
        const values = fields.values();
        fields.fill(values);
        request(page, values, 'push');
    });
    const stepsChosen = (n) => {
        fields.inputs.n.value = String(n);
        fields.showSteps(n, true, page.texts);
        request(page, fields.values(), 'replace');
    };
    fields.slider.addEventListener('input', () => stepsChosen(fields.sliderSteps()));
    // The number of steps shown, which the slider's keys and the
    // steppers move from.
    const currentSteps = () => {
        if (page.shown !== null && page.shown.read !== null) {
            return page.shown.read.lkrokow;
        }
        const typed = simpsonFields.typedSteps(fields.inputs.n.value);
        return typed === null ? fields.sliderSteps() : typed;
    };
    fields.slider.addEventListener('keydown', (event) => {
        const n = simpsonFields.keySteps(event.key, currentSteps(), fields.limit);
        if (n !== null) {
            event.preventDefault();
            stepsChosen(n);
        }
    });
    for (const [stepper, key] of [[fields.fewer, 'ArrowLeft'], [fields.more, 'ArrowRight']]) {
        stepper.addEventListener('click', () => {
            if (stepper.getAttribute('aria-disabled') !== 'true') {
                stepsChosen(simpsonFields.keySteps(key, currentSteps(), fields.limit));
            }
        });
    }
}

// The trapezoids' checkbox, and the figures' tables: a figure with its
// table open takes the width of both figures where they stand side by
// side (simpson.css), and both are drawn anew for their new widths.
function listenToFigures(page) {
    const { el } = page;
    el.trapezoids.addEventListener('change', () => {
        simpsonRuleFigure.showTrapezoids(el.ruleSvg, el.trapezoids.checked);
    });
    const tableToggled = (figure, table) => {
        figure.classList.toggle('z-tabela', table.open);
        redrawFigures(page);
    };
    // The rule's picture drawn anew fills its table where that is open.
    el.table.addEventListener('toggle', () => tableToggled(el.ruleFigure, el.table));
    el.data.addEventListener('toggle', () => {
        tableToggled(el.errorFigure, el.data);
        if (el.data.open && page.errors !== null) {
            simpsonErrorFigure.table(el.dataBody, page.errors.data, page.texts);
        }
    });
}

// The button that copies the page's link, or shows it where the
// clipboard takes none.
function listenToCopy(page) {
    const { el } = page;
    el.copy.addEventListener('click', () => {
        const { texts } = page;
        if (page.shown !== null && !simpsonAddress.fits(page.shown.values)) {
            el.copied.textContent = texts.linkTooLong;
            return;
        }
        const link = location.href;
        const done = () => {
            el.copied.textContent = texts.copied;
        };
        const shownLink = () => {
            el.copied.textContent = texts.linkIs + link;
        };
        if (navigator.clipboard && navigator.clipboard.writeText) {
            navigator.clipboard.writeText(link).then(done, shownLink);
        } else {
            shownLink();
        }
    });
}

// Each figure saved as it is drawn, and its numbers, named by its
// title and the answers.
function listenToSaving(page) {
    const { el } = page;
    const answersLine = (values) => {
        const cut = (text) => text.length > 40 ? text.slice(0, 40) + '…' : text;
        return page.texts.answers(cut(values.a), cut(values.b), cut(values.n));
    };
    const save = (title, extension, text) => {
        simpsonSave.download(document, simpsonSave.fileName(title, page.shown.values, extension),
                             extension === 'svg' ? 'image/svg+xml' : 'text/csv', text);
    };
    const heading = (title) => [title, answersLine(page.shown.values), page.shown.line];
    byId('zapisz-regule-svg').addEventListener('click', () => {
        const title = el.ruleTitle.textContent;
        save(title, 'svg', simpsonSave.picture(el.ruleSvg, heading(title), null,
                                               byId('regula-podpis')));
    });
    byId('zapisz-regule-csv').addEventListener('click', () => {
        save(el.ruleTitle.textContent, 'csv',
             simpsonSave.csv(simpsonPointsTable.rows(page.shown.points, page.texts)));
    });
    byId('zapisz-blad-svg').addEventListener('click', () => {
        const title = el.errorTitle.textContent;
        save(title, 'svg', simpsonSave.picture(
            el.errorSvg, heading(title), el.errorFigure.querySelector('.legenda'),
            byId('zbieznosc-podpis')));
    });
    byId('zapisz-blad-csv').addEventListener('click', () => {
        save(el.errorTitle.textContent, 'csv',
             simpsonSave.csv(simpsonErrorFigure.rows(page.errors.data, page.texts)));
    });
}

// Back and Forward run the computation of their address; another width
// draws the figures anew, at the new size, and so does paper, at its
// own.
function listenToWindow(page) {
    window.addEventListener('popstate', () => {
        const back = simpsonAddress.linked(location.search);
        if (back.missing.length === 0) {
            if (back.lang !== page.lang) {
                page.lang = back.lang;
                applyTexts(page);
            }
            page.fields.fill(back.values);
            request(page, back.values, 'none');
        }
    });
    let resizing = null;
    window.addEventListener('resize', () => {
        clearTimeout(resizing);
        resizing = setTimeout(() => redrawFigures(page), 100);
    });
    const printing = (on) => {
        simpsonDraw.setPrinting(on);
        redrawFigures(page);
        // Paper has every row of the table of points at once.
        simpsonPointsTable.finish();
    };
    window.addEventListener('beforeprint', () => printing(true));
    window.addEventListener('afterprint', () => printing(window.matchMedia('print').matches));
    window.matchMedia('print').addEventListener('change', (event) => printing(event.matches));
}

// How the page starts, by its link:
// - a link with the answers runs them at once;
// - one with some of them fills those and waits;
// - without answers, the example in the fields runs;
// - with names the page does not know, that example runs too, with a
//   word that says so.
function start(page, linked) {
    const { el, fields, texts } = page;
    let values = fields.values();
    if (linked.unknown.length > 0) {
        el.link.textContent = texts.linkUnknown(linked.unknown);
    } else if (linked.missing.length === 0) {
        values = linked.values;
    } else if (linked.missing.length < 3) {
        fields.fill(linked.values);
        el.link.textContent = texts.linkLacks(linked.missing.map((key) => texts.fieldNames[key]));
        fields.inputs[linked.missing[0]].focus();
        return;
    }
    const trimmed = { a: simpsonFields.trimmed(values.a),
                      b: simpsonFields.trimmed(values.b),
                      n: simpsonFields.trimmed(values.n) };
    fields.fill(trimmed);
    request(page, trimmed, 'replace');
}

// The page and all it holds between computations:
// - shown: the computation shown, {values, read, points, line, printed,
//   curve}, or null;
// - errors: the latest error figure, with its ends;
// - wanted: the computation asked for while one runs;
// - generation: that of the latest request.
const linked = simpsonAddress.linked(location.search);
const page = {
    el: elements(), fields: new simpsonFields.Fields(document),
    lang: linked.lang, texts: textsOf(linked.lang), links: [],
    program: theProgram(), described: null,
    shown: null, errors: null, wanted: null, running: false, generation: 0,
    announcing: null, waitingTimer: null,
};
page.links = makeLanguageLinks(page);
listenToFields(page);
listenToFigures(page);
listenToCopy(page);
listenToSaving(page);
listenToWindow(page);
applyTexts(page);
reached('scripts');
// The limit of the number of steps, once the program has told it.
page.described = page.program
    .then((p) => p.describe())
    .then((about) => {
        page.fields.limit = about.mostSteps;
    });
start(page, linked);
