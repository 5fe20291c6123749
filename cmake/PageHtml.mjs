// Writes OUTPUT, the page's index.html, from SOURCE, web/index.html: in
// place of its comment that begins "<!-- notices", the notice without
// JavaScript (noScript) of each language of web/languages.js, each in a
// paragraph of its language, so that a language more needs nothing here;
// each names the source archive of the release, of version VERSION.
//
// usage: node cmake/PageHtml.mjs SOURCE OUTPUT VERSION
import { readFileSync, renameSync, writeFileSync } from 'node:fs';
import { languages } from '../web/languages.js';

const [source, output, version] = process.argv.slice(2);
const html = readFileSync(source, 'utf8');
const marker = /<!-- notices[^]*?-->/;
if (!marker.test(html)) {
    throw new Error(`${source}: no comment <!-- notices ... -->`);
}
const notices = languages.map((texts) =>
    `<p class="bez-skryptow" lang="${texts.lang}">${texts.noScript(version)}</p>`);
writeFileSync(`${output}.new`, html.replace(marker, notices.join('\n')));
renameSync(`${output}.new`, output);
