// The results that the program must print, and the exact integrals beside
// them, from tests/results.tsv, which scripts/results-table makes from the
// reference (scripts/simpson_f.py and scripts/simpson_program.py), not
// from the program: a row for each three answers as the program reads
// them.  A test that asks for answers the table lacks fails, naming them.
#pragma once

#include <string>

// Three answers, each a text as the program reads it.
struct Answers {
    std::string a;
    std::string b;
    std::string n;
};

// What the table holds for three answers: the number the program prints,
// the exact integral over the floats it reads, with twelve significant
// digits, and the error of the printed number, with three (empty where it
// is not finite), as the page writes them.
struct Expected {
    std::string printed;
    std::string exact;
    std::string error;
};

// The row of the table for the answers, or a row whose every text says
// that the table lacks it.
const Expected& expectedFor(const Answers& answers);

// The answers one a line, as a script pipes them.
std::string onLines(const Answers& answers);
