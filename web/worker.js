// The page's worker: it serves the jobs of the exact numbers (jobs.js),
// and the program's calls (program.js) once the page has sent it the
// compiled module.  The build bundles it into one script, which the page
// starts from its own text (workers.js), as it does opened from disk.

import * as jobs from './jobs.js';
import * as program from './program.js';

let module = null;

globalThis.onmessage = ({ data }) => {
    if (data.module) {
        module = data.module;
    } else if (data.kind) {
        postMessage(jobs[data.kind](data.job));
    } else {
        program[data.name](module, ...data.args).then(
            (result) => postMessage({ id: data.id, result }),
            (error) => postMessage({ id: data.id, error: String(error) }));
    }
};
