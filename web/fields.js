// The three fields, as the program will read them, and the slider of the
// number of steps.  The program skips white space before an answer and
// stops at it after one.  Its white space is the classic locale's six
// ASCII characters, nothing else: no no-break space, no ideographic
// space.  So the page trims those at a field's ends.  It refuses a field
// that holds one inside, which the program would take for two answers.

const blank = /[ \t\n\v\f\r]/;
const ends = /^[ \t\n\v\f\r]+|[ \t\n\v\f\r]+$/g;

export function trimmed(text) {
    return text.replace(ends, '');
}

// What the page cannot pass as one answer, in values {a, b, n}: an
// empty one, or one with white space inside.  {key, text} or null.
export function problem(values, texts) {
    let found = null;
    ['a', 'b', 'n'].some((key) => {
        const name = texts.fieldNames[key];
        if (values[key] === '') {
            found = { key, text: texts.fieldEmpty(name) };
        } else if (blank.test(values[key])) {
            found = { key, text: texts.fieldBlank(name) };
        }
        return found !== null;
    });
    return found;
}

// The program's standard input: the three answers, one a line, as a
// script pipes them.
export function input(values) {
    return values.a + '\n' + values.b + '\n' + values.n + '\n';
}

// The slider's place for each number of steps, on a scale that gives
// few steps room: n at places / ln(limit) * ln n.  So 1 to 20 steps take
// nearly half of it, each a few pixels wide even on a phone, where the
// last steps share a pixel.
const places = 1000;
export function placeOf(n, limit) {
    return limit <= 1 ? 0 : Math.round(places * Math.log(n) / Math.log(limit));
}
export function stepsAt(place, limit) {
    return Math.max(1, Math.min(limit, Math.round(Math.exp(
        Math.log(limit) * place / places))));
}

// The number of steps that the third field holds as a whole number, as
// typed (digits, a plus sign before them at most), or null.  The
// steppers move from it where the program read no number of steps, as
// after a refusal of the start or the end.
export function typedSteps(text) {
    return /^\+?[0-9]{1,9}$/.test(text) ? Number(text) : null;
}

// The number of steps that a key asks of the slider standing at n, or
// null for another key:
// - an arrow key: one more or fewer (a place on the scale would seldom
//   change the number);
// - a page key: ten more or fewer;
// - Home and End: the ends.
export function keySteps(key, n, limit) {
    const to = { ArrowRight: n + 1, ArrowUp: n + 1, ArrowLeft: n - 1,
               ArrowDown: n - 1, PageUp: n + 10, PageDown: n - 10,
               Home: 1, End: limit }[key];
    return to === undefined ? null : Math.max(1, Math.min(limit, to));
}

// The fields and the slider of the page.
export class Fields {
    constructor(document) {
        this.inputs = { a: document.getElementById('a'),
                        b: document.getElementById('b'),
                        n: document.getElementById('n') };
        this.slider = document.getElementById('suwak');
        this.fewer = document.getElementById('mniej');
        this.more = document.getElementById('wiecej');
        this.limit = 1;
        this.slider.min = '0';
        this.slider.max = String(places);
    }

    // The fields' answers, trimmed.
    values() {
        const inputs = this.inputs;
        return { a: trimmed(inputs.a.value), b: trimmed(inputs.b.value),
                 n: trimmed(inputs.n.value) };
    }

    // Puts answers into the fields, each only where it changes the field:
    // a field of a million digits takes long to lay out anew.  A field
    // cannot hold a line break, so it shows one as a blank.
    fill(values) {
        const inputs = this.inputs;
        ['a', 'b', 'n'].forEach((key) => {
            const value = values[key].replace(/[\n\r]/g, ' ');
            if (inputs[key].value !== value) {
                inputs[key].value = value;
            }
        });
    }

    // Marks the field that a refusal names, for assistive technology too,
    // and ties to it the lines that describe the refusal; clears the
    // others.
    mark(key, describedBy) {
        const inputs = this.inputs;
        Object.keys(inputs).forEach((k) => {
            if (k === key) {
                inputs[k].setAttribute('aria-invalid', 'true');
                inputs[k].setAttribute('aria-describedby', describedBy);
            } else {
                inputs[k].removeAttribute('aria-invalid');
                inputs[k].removeAttribute('aria-describedby');
            }
        });
    }

    // The number of steps that the slider stands at.
    sliderSteps() {
        return stepsAt(Number(this.slider.value), this.limit);
    }

    // Sets the slider to n steps where it can show them, and says the
    // number.  usable is false where the program does not read the third
    // field as its number of steps, as when a field held two answers.
    // The slider then cannot move what it reads.
    showSteps(n, usable, texts) {
        const shown = Number.isInteger(n) && n >= 1 && n <= this.limit;
        if (shown) {
            this.slider.value = String(placeOf(n, this.limit));
            this.slider.setAttribute('aria-valuetext', texts.steps(n));
        }
        this.slider.disabled = !usable;
        // A stepper at its end stays focusable, only marked, so that the
        // focus of a press that reached the end does not fall to the page.
        this.fewer.disabled = !usable;
        this.more.disabled = !usable;
        this.fewer.setAttribute('aria-disabled', String(shown && n <= 1));
        this.more.setAttribute('aria-disabled', String(shown && n >= this.limit));
    }
}
