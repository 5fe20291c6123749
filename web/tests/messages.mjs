// The program's refusals as the suite expects them, read from its one copy,
// tests/program_texts.h, so that a message changed there (see
// docs/maintaining.md) is the one the page's tests expect too: refused(name)
// gives the line "Blad: ..." of the string of that name, its step limit
// written in.

import { readFileSync } from 'node:fs';

const header = readFileSync(new URL('../../tests/program_texts.h', import.meta.url), 'utf8');
const limit = Number(header.match(/mostSteps = (\d+);/)[1]);

// The value of each `inline const std::string NAME = ...;`: its literals
// joined, std::to_string(mostSteps) as the limit.
const strings = new Map();
for (const [, name, value] of header.matchAll(
    /inline const std::string (\w+) =([^;]*);/g)) {
    const pieces = [...value.matchAll(/"((?:[^"\\]|\\.)*)"|std::to_string\(mostSteps\)/g)]
        .map((m) => (m[1] === undefined ? String(limit) : JSON.parse(`"${m[1]}"`)));
    strings.set(name, pieces.join(''));
}

export function refused(name) {
    if (!strings.has(name)) {
        throw new Error(`tests/program_texts.h has no ${name}`);
    }
    return strings.get('refusal') + strings.get(name);
}
