// The numbers behind the error figure: for which numbers of steps, and the
// program's results and the page's rules for each, from the module in
// calls of bounded cost.

// The numbers of steps that the figure shows: every one up to a
// thousand, and beyond that one in every hundredth of a decade up to
// the limit, with n itself.
export function steps(limit, n) {
    const out = [];
    for (let k = 1; k <= Math.min(limit, 1000); k++) {
        out.push(k);
    }
    for (let x = 1000; x < limit; x = Math.max(x + 1, Math.round(x * 1.023))) {
        out.push(x);
    }
    out.push(limit, n);
    return out.filter((v, i, all) => v >= 1 && v <= limit && all.indexOf(v) === i)
        .sort((p, q) => p - q);
}

// What the program p (workers.js's) gives for the ends read and each
// of the steps, ascending.  It asks in calls of about a quarter of a
// million evaluations of f each, about 5 ms.  Between two calls it waits
// for between(); where that gives false, it stops and resolves to null.
// Each table of a call's answer is indexed by the number of steps, up to
// the limit; the first call's tables hold the others' numbers.
export async function run(p, read, counts, between) {
    let sweep = null;
    let i = 0;
    while (i < counts.length) {
        if (i > 0 && !(await between())) {
            return null;
        }
        const first = counts[i];
        let cost = 0;
        let j = i;
        while (j < counts.length &&
               counts[j] - (j > i ? counts[j - 1] : first - 1) === 1 &&
               cost + 7 * counts[j] <= 250000) {
            cost += 7 * counts[j];
            j++;
        }
        j = Math.max(j, i + 1);
        const part = await p.sweep(read.pp, read.kp, first, counts[j - 1]);
        if (sweep === null) {
            sweep = part;
        } else {
            Object.keys(sweep).forEach((key) => {
                for (let k = i; k < j; k++) {
                    sweep[key][counts[k]] = part[key][counts[k]];
                }
            });
        }
        i = j;
    }
    return sweep;
}
