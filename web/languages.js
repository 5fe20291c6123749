// The page's languages, in the order of their links: each one's texts
// (texts-LANG.js, the same keys in each, which web/tests/texts.test.mjs
// holds), of which the first is the page's own, the one of an address
// without lang=.  A language more is its texts file and its line here.
import pl from './texts-pl.js';
import en from './texts-en.js';

export const languages = [pl, en];

// The texts of lang ('pl', 'en'), or null for a language the page lacks.
export function textsOf(lang) {
    return languages.find((texts) => texts.lang === lang) || null;
}
