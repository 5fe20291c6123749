// The lines beside the program's answer:
// - what it read, where a field held more or less than one answer;
// - the exact integral, and the error of the result in its parts;
// - the ends as typed, where they are no floats;
// - why a result is not a number;
// - the page's trapezoid rule, and Simpson's rule made of it.
// Every digit is one that the exact arithmetic decided (jobs.js).  The
// program's own digits are never made here.

import * as simpsonIntegral from './integral.js';

const I = simpsonIntegral;

// An answer as typed, cut short where it is long, with its length.
function answerText(text, texts) {
    return text.length > 60 ? texts.cut(text.slice(0, 40), text.length)
        : text;
}

// A float as a person reads it: nine digits, which tell every float
// apart, and its whole value where that is short.
export function floatText(x, texts) {
    const digits = I.printed(x, 9);
    if (!isFinite(x)) {
        return digits;
    }
    const whole = I.exactDecimal(x);
    return whole.replace(/^-?0?\.?0*/, '').length <= 40 && whole !== digits
        ? texts.exactly(digits, whole) : digits;
}

// A number that integral's decide gave, or what is sure of one that no
// precision it tries decides.
export function sure(decided, texts) {
    return decided === null ? texts.tooSmall : decided.text;
}

function set(element, text) {
    element.textContent = text;
}

// Empties every line.
export function clear(el) {
    ['read', 'exact', 'parts', 'typed', 'note', 'trapezoid', 'identity']
        .forEach((key) => {
            set(el[key], '');
        });
}

// What the program read (read, from simpsonProgram.read), where it is
// not what the fields hold (typed, their three answers).
export function read(el, texts, read, typed) {
    const same = read.answers.every((answer, k) => answer === typed[k]);
    set(el.read, same ? '' : texts.read(answerText(read.answers[0], texts),
                                        answerText(read.answers[1], texts),
                                        answerText(read.answers[2], texts)));
    return same;
}

// Why a result is inf or nan, in words a student follows: the step
// beyond the float range, or a node beyond it, or an area or the sum.
function nonFinite(points, texts) {
    if (!isFinite(points.step)) {
        return texts.stepOverflow;
    }
    const node = [...points.x].some((x) => !isFinite(x));
    return node ? texts.nodeOverflow : texts.areaOverflow;
}

// The exact value, the ends as typed, and a note on a result that is
// not finite or integrates nothing, from the answer job of jobs.js.
export function answer(el, texts, read, points, job, finite) {
    set(el.exact, texts.exact(sure(job.exact, texts)));
    if (read.lkrokow <= 0) {
        set(el.note, texts.noStep);
        set(el.parts, job.error === null ? ''
            : texts.errorOfZero(sure(job.error, texts)));
    } else if (!finite) {
        set(el.note, nonFinite(points, texts));
    }
    // The worker gives the integral over the ends as typed only where
    // an end moved and both are decimals, and the error against it
    // only where the result is a number.
    if (job.typedIntegral === undefined) {
        return;
    }
    const moved = job.moved.map((k) => texts.movedEnd(
        floatText(k === 0 ? read.pp : read.kp, texts), answerText(read.answers[k], texts)));
    set(el.typed, texts.typed(moved, sure(job.typedIntegral, texts),
                              sure(job.rounding, texts)) +
                  (job.typedError !== null
                      ? texts.typedError(sure(job.typedError, texts)) : ''));
}

// The error in its parts, from the parts job of jobs.js: a list.
// lost says that the error figure, whose rule runs in double, leaves
// the rule's own error out at these steps, lost in its rounding.
export function parts(el, texts, read, points, job, result, lost) {
    const last = points.x[points.x.length - 1];
    const drift = last === read.kp ? null : sure(job.nodes, texts);
    const items = [
        texts.partStep(sure(job.h, texts), floatText(last, texts),
                       I.printed(read.kp, 9), drift),
        texts.partFloat(floatText(result, texts), sure(job.float, texts)),
        texts.partPrinting(sure(job.printing, texts), sure(job.whole, texts)),
        texts.partRule(sure(job.rule, texts)) +
            (lost && job.rule !== null ? texts.ruleNotDrawn : ''),
        texts.partRounding(sure(job.rounding, texts), sure(job.nodes, texts),
                           sure(job.arithmetic, texts)),
    ];
    const document = el.parts.ownerDocument;
    el.parts.textContent = '';
    const title = document.createElement('span');
    title.textContent = texts.partsTitle + ':';
    el.parts.appendChild(title);
    const list = document.createElement('ul');
    items.forEach((text) => {
        const item = document.createElement('li');
        item.textContent = text;
        list.appendChild(item);
    });
    el.parts.appendChild(list);
    const rules = document.createElement('span');
    rules.textContent = texts.rules[job.rules];
    el.parts.appendChild(rules);
}

// Whether |x| is below |y| for certain, x and y numbers as decide gives
// them (null where no digit is sure): each within half a unit of its
// last digit.
export function surelyBelow(x, y) {
    if (x === null || y === null || y.value === 0) {
        return false;
    }
    const unit = function (z) {
        return z.value === 0 ? 0
            : 0.5 * Math.pow(10, Math.floor(Math.log10(Math.abs(z.value))) -
                                 z.digits + 1);
    };
    return Math.abs(x.value) + unit(x) < Math.abs(y.value) - unit(y);
}

// The page's trapezoid rule for n steps beside the program's result,
// from the sweep (simpsonProgram.sweep) and the parts job of jobs.js,
// and the identity that makes Simpson's rule of it.  Where that rule
// comes closer than the program's float result on the same points, it
// says so, and why: the rule's own error is the larger (steps too
// large for the h^4 law), or rounding is (both rules' own errors lost
// in it).
export function trapezoid(el, texts, n, sweep, job, result) {
    const t2n = sweep.trapezoid[n];
    const tn = sweep.trapezoidNodes[n];
    const size = function (part) {
        return part === null ? 0 : Math.abs(part.value);
    };
    const closer = !surelyBelow(job.t2n, job.float) ? ''
        : texts.trapezoidCloser(size(job.rule) > size(job.rounding) ? 'rule'
                                                                     : 'rounding');
    set(el.trapezoid, texts.trapezoid(n, I.printed(t2n, 9), sure(job.t2n, texts),
                                      I.printed(tn, 9), sure(job.tn, texts)) + closer);
    // The combination exactly, as a rational, to nine digits.
    const four = I.fromNumber(4 * t2n);
    let combined = I.difference(four, I.fromNumber(tn));
    combined = { num: combined.num, den: combined.den * 3n };
    const nine = I.exactRational(combined, 9);
    set(el.identity, texts.identity(sure(nine, texts), I.printed(result, 9)));
}
