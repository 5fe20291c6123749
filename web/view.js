// What the page draws and writes for a computation: the program's line
// and its status, a refusal and the field it names, the one announcement
// for a screen reader, the word that the page is working, and the
// figures drawn again.  Each function takes the page (page.js): its
// elements (el), its fields, its language and texts, and the computation
// shown.

import * as simpsonAddress from './address.js';
import * as simpsonDraw from './draw.js';
import * as simpsonErrorFigure from './error-figure.js';
import * as simpsonFields from './fields.js';
import * as simpsonLines from './lines.js';
import * as simpsonPointsTable from './points-table.js';
import * as simpsonReadout from './readout.js';
import * as simpsonRuleFigure from './rule-figure.js';
import { languages } from './languages.js';

// The page's elements, by what they hold, and their ids.
const ids = {
    form: 'pytania', waiting: 'czekam', link: 'o-odnosniku', answer: 'odpowiedz',
    line: 'wiersz', meaning: 'znaczenie', status: 'kod', printed: 'do-druku',
    read: 'odczytano', exact: 'dokladnie', parts: 'czesci', typed: 'wpisano',
    note: 'uwaga', trapezoid: 'trapez', identity: 'tozsamosc',
    announce: 'ogloszenie', readout: 'odczyt-punktu', copy: 'kopiuj',
    copied: 'skopiowano', ruleFigure: 'regula', ruleTitle: 'regula-naglowek',
    ruleSvg: 'rysunek', trapezoids: 'pokaz-trapezy', table: 'tabela',
    tableBody: 'punkty', errorFigure: 'zbieznosc',
    errorTitle: 'zbieznosc-naglowek', errorSvg: 'wykres-bledu', data: 'dane-bledu',
    dataBody: 'dane',
};
export function elements() {
    return Object.fromEntries(Object.entries(ids).map(([name, id]) =>
        [name, document.getElementById(id)]));
}

// The program's lines are Polish (main.cpp), whatever the page's
// language.
const programLang = 'pl';

// The program's answer: its result line, or the line of its refusal,
// verbatim.
export function answerLine(outcome) {
    if (outcome.status === 0) {
        const lines = outcome.stdout.split('\n');
        return lines[lines.length - 1];
    }
    return outcome.stderr.replace(/\n$/, '');
}

// The number of a result line, after its last blank: the program
// writes "Simpson tako rzecze: " and the number, which has none.
export function printedNumber(line) {
    return line.slice(line.lastIndexOf(' ') + 1);
}

// Shows a line and the status below it, and which answers they are
// for (as the address writes them), which tests wait for.  A result's
// number stays on one line.
export function show(page, values, kind, text, status) {
    const { el, texts } = page;
    el.answer.className = kind;
    el.line.textContent = '';
    if (kind === 'wynik') {
        const printed = printedNumber(text);
        el.line.appendChild(document.createTextNode(
            text.slice(0, text.length - printed.length)));
        const number = document.createElement('span');
        number.className = 'liczba';
        number.textContent = printed;
        el.line.appendChild(number);
    } else {
        el.line.textContent = text;
    }
    el.line.lang = kind === 'awaria' ? page.lang : programLang;
    el.line.dataset.zapytanie = simpsonAddress.query(values, languages[0].lang);
    delete el.answer.dataset.zapytanie;
    const means = texts.meaning !== null && kind !== 'awaria' ? texts.meaning(text) : null;
    el.meaning.textContent = means === null ? '' : means;
    el.status.textContent = status;
    el.printed.textContent = texts.answers(values.a, values.b, values.n);
}

export function hideFigures(page) {
    const { el } = page;
    el.ruleFigure.hidden = true;
    el.errorFigure.hidden = true;
    delete el.errorFigure.dataset.stan;
    simpsonLines.clear(el);
    waiting(page, false);
    el.copied.textContent = '';
}

export function showCrash(page, values, e) {
    hideFigures(page);
    show(page, values, 'awaria', page.texts.crashed + String(e && e.message || e),
         page.texts.noStatus);
}

// A refusal, of the page or of the program: the line, the field it
// names marked and tied to the line and to its meaning.
export function refuse(page, values, text, status, key) {
    const { el, fields } = page;
    hideFigures(page);
    show(page, values, 'odmowa', text, status);
    fields.mark(key, el.meaning.textContent === '' ? 'wiersz' : 'wiersz znaczenie');
    const refused = { values, read: null };
    page.shown = refused;
    // The slider and the steppers stand at the number typed, which
    // the program did not get to read, once the limit is known.
    page.described.then(() => {
        const typed = simpsonFields.typedSteps(values.n);
        if (page.shown === refused) {
            fields.showSteps(typed === null ? fields.sliderSteps() : typed, true, page.texts);
        }
    });
    announce(page, text, null, el.meaning.textContent);
    languageLinks(page);
}

// Tells a screen reader the program's line, in its language, with the
// result's error, briefly, or a refusal's meaning in the page's
// language.  It speaks once a computation: no other region of the page
// speaks of it.  It waits until the answers settle, so that of many
// quick presses only the last is said.  The region then names the
// answers it speaks of, as the line does; tests wait for that.
const SETTLE_MS = 400;
export function announce(page, line, error, meaning) {
    const { el } = page;
    clearTimeout(page.announcing);
    const token = page.generation;
    const query = el.line.dataset.zapytanie;
    page.announcing = setTimeout(() => {
        if (token !== page.generation) {
            return;
        }
        const said = document.createElement('span');
        said.lang = programLang;
        said.textContent = line;
        const pieces = [said, page.texts.announceError(error)];
        if (meaning) {
            const means = document.createElement('span');
            means.lang = page.lang;
            means.textContent = ' ' + meaning;
            pieces.push(means);
        }
        el.announce.replaceChildren(...pieces);
        el.announce.dataset.zapytanie = query;
    }, SETTLE_MS);
}

// "Computing…", for a computation slow enough to need a word: shown
// once the exact numbers have taken a second.
export function waiting(page, on) {
    clearTimeout(page.waitingTimer);
    page.el.waiting.textContent = '';
    if (on) {
        page.waitingTimer = setTimeout(() => {
            page.el.waiting.textContent = page.texts.working;
        }, 1000);
    }
}

// The links to each language, to the computation shown in it; the
// page's own marked as current.
export function languageLinks(page) {
    const { shown } = page;
    // Answers too long for a link leave the page's address alone.
    const values = shown === null || !simpsonAddress.fits(shown.values) ? null
        : shown.values;
    for (const link of page.links) {
        link.href = simpsonAddress.query(values, link.lang);
        if (link.lang === page.lang) {
            link.setAttribute('aria-current', 'true');
        } else {
            link.removeAttribute('aria-current');
        }
    }
}

// The rule's picture of the computation shown, with the curve it has.
export function redrawRule(page) {
    const { el, shown: s, texts } = page;
    const drawn = simpsonRuleFigure.draw(el.ruleSvg, s.read, s.points, s.curve.xs,
                                         s.curve.fs, texts, el.trapezoids.checked);
    el.ruleTitle.textContent = el.ruleSvg.querySelector('title').textContent;
    simpsonReadout.pointer(el.ruleSvg, drawn, texts, (said) => {
        el.readout.textContent = said;
    });
    if (el.table.open) {
        simpsonPointsTable.fill(el.tableBody, s.points, texts);
    }
}

// The error figure, marked at n steps.
export function drawErrors(page, n) {
    const { el } = page;
    el.errorFigure.hidden = false;
    simpsonErrorFigure.draw(el.errorSvg, page.errors.data, page.fields.limit, n, page.texts);
    el.errorTitle.textContent = el.errorSvg.querySelector('title').textContent;
}

// The error figure done, for the answers of the line, which tests wait
// for.
export function finished(page) {
    const { el } = page;
    el.errorFigure.dataset.stan = 'gotowe';
    el.errorFigure.setAttribute('aria-busy', 'false');
    el.errorFigure.dataset.zapytanie = el.line.dataset.zapytanie;
}

// Another width draws the figures anew, at the new size; so does
// paper, at its own.
export function redrawFigures(page) {
    const { el, shown, errors } = page;
    simpsonDraw.forgetWidths();
    simpsonPointsTable.forget();
    if (shown !== null && shown.curve && !el.ruleFigure.hidden) {
        redrawRule(page);
    }
    if (errors !== null && !el.errorFigure.hidden && shown.read) {
        drawErrors(page, shown.read.lkrokow);
    }
}
