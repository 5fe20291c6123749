// Reads tests/results.tsv (SIMPSON_RESULTS names it), once.

#include "results.h"

#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

namespace {

using Key = std::tuple<std::string, std::string, std::string>;

// Splits each row at its tabs: the first three fields form the key, the next three the row. A
// field that is absent stays empty, and a later row with the same answers replaces an earlier one.
// A file that cannot be opened gives an empty map.
std::map<Key, Expected> readTable()
{
    std::map<Key, Expected> rows;
    std::ifstream table(SIMPSON_RESULTS);
    std::string line;
    while (std::getline(table, line)) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        std::istringstream fields(line);
        std::string a;
        std::string b;
        std::string n;
        Expected row;
        std::getline(fields, a, '\t');
        std::getline(fields, b, '\t');
        std::getline(fields, n, '\t');
        std::getline(fields, row.printed, '\t');
        std::getline(fields, row.exact, '\t');
        std::getline(fields, row.error, '\t');
        rows[Key{a, b, n}] = row;
    }
    return rows;
}

} // namespace

const Expected& expectedFor(const Answers& answers)
{
    static const std::map<Key, Expected> rows = readTable();
    // Owns the rows made up for failed lookups, so that the returned reference outlives the call;
    // a std::map never moves its elements when others are added.
    static std::map<Key, Expected> missing;
    // The answers are compared as text, so "1" and "1.0" are different keys.
    const Key key{answers.a, answers.b, answers.n};
    const auto found = rows.find(key);
    if (found != rows.end()) {
        return found->second;
    }
    const std::string lack = "(tests/results.tsv has no row " + answers.a +
                             " " + answers.b + " " + answers.n +
                             ": add it and run scripts/results-table)";
    return missing[key] = Expected{lack, lack, lack};
}

std::string onLines(const Answers& answers)
{
    // The last answer ends with a newline too: 0, 1 and 10 give "0\n1\n10\n".
    return answers.a + "\n" + answers.b + "\n" + answers.n + "\n";
}
