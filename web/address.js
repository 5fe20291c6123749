// The address of a computation: ?a=0&b=1&n=10, with lang=en for English
// (any language of languages.js but the first), so that a link is a
// computation and Back returns to the earlier one.

import { languages, textsOf } from './languages.js';

const known = ['a', 'b', 'n', 'lang'];

// The address's parameters, each decoded, a + kept as +: a
// hand-written link means 1e+5 by 1e+5, which a form would write 1e%2B5.
function parameters(search) {
    const out = {};
    search.replace(/^\?/, '').split('&').forEach((pair) => {
        if (pair === '') {
            return;
        }
        const at = pair.indexOf('=');
        const decode = function (text) {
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

// What a link asks for: {values: {a, b, n}, missing, unknown, lang}.
// - values: the answers as the link gives them, '' for one it lacks;
// - missing: the answers it lacks;
// - unknown: the names it holds that the page does not know;
// - lang: the language it names, or the first.
export function linked(search) {
    const params = parameters(search);
    const value = function (key) {
        return key in params ? params[key] : '';
    };
    return {
        values: { a: value('a'), b: value('b'), n: value('n') },
        missing: ['a', 'b', 'n'].filter((key) => !(key in params)),
        unknown: Object.keys(params).filter((key) => known.indexOf(key) < 0),
        lang: textsOf(params.lang) !== null ? params.lang : languages[0].lang,
    };
}

// The address of a computation (values {a, b, n}, or null for none) in
// the language lang.
export function query(values, lang) {
    const params = values === null ? new URLSearchParams()
        : new URLSearchParams({ a: values.a, b: values.b, n: values.n });
    if (lang !== languages[0].lang) {
        params.set('lang', lang);
    }
    const text = params.toString();
    return text === '' ? '?' : '?' + text;
}

// The longest query an address holds; answers of more, which no link
// could carry anyway and which take the browser a tenth of a second to
// write into the history, leave the address without them.
const longest = 100000;

// Whether the address of values can hold them.
export function fits(values) {
    return values === null ||
        values.a.length + values.b.length + values.n.length <= longest;
}

// Writes the address of a computation: how is 'push' for a new entry of
// the history, 'replace' for this one, 'none' to leave it (Back brought
// it).  Answers too long for it give the address of the page alone.
export function write(values, lang, how) {
    const address = query(fits(values) ? values : null, lang);
    if (how === 'none' || address === location.search) {
        return;
    }
    try {
        if (how === 'push') {
            history.pushState(null, '', address);
        } else {
            history.replaceState(null, '', address);
        }
    } catch (e) {
        // A browser that keeps a page on disk from changing its
        // address: the computation stands, only the link does not.
    }
}
