// The program's command line: --help and --version, as GNU programs have
// them, and a refusal of anything else before the dialogue starts.

#include "program_under_test.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

struct CommandLineCase {
    std::vector<std::string> arguments;
    std::string out;
    std::string err;
    int status;
};

// A row as a failure shows it: its arguments, as a terminal can show them.
void PrintTo(const CommandLineCase& c, std::ostream* os)
{
    std::string shown;
    for (const std::string& a : c.arguments) {
        shown += (shown.empty() ? "\"" : " \"") + a + '"';
    }
    // An argument 100000 characters long shows as its start and its end.
    *os << printable(shown, 60);
}

// Every line, of the usage and of the refusals alike, fits 80 columns.
void expectEveryLineFits(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), 80U) << line;
    }
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// The answers on standard input are never read: no prompt is written.
TEST_P(CommandLine, IsAnswered)
{
    const Outcome run = runProgram("0 1 10\n", GetParam().arguments);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.status, GetParam().status);
    expectEveryLineFits(run.out);
    expectEveryLineFits(run.err);
}

const std::string manual =
    programIsWindows
        ? "Pelny opis: simpson.html (po polsku: simpson.pl.html) obok "
          "programu.\n"
        : "Pelny opis: man simpson (po polsku: LANG=pl_PL.UTF-8 man "
          "simpson).\n";
const std::string seeHelp = " (zobacz: simpson --help)\n";
// The usage, whole; where the manual is follows it.
const std::string usage =
    "Uzycie: simpson [--help | --version]\n"
    "\n"
    "Calkuje f(x) = e^(-x^2) + 0.5 + sin x (x w radianach) zlozona metoda\n"
    "Simpsona: pyta o poczatek i koniec przedzialu oraz o liczbe krokow\n"
    "(najwyzej 499) i wypisuje wiersz \"Simpson tako rzecze: \" z wynikiem.\n"
    "\n"
    "Odpowiedzi czyta ze standardowego wejscia, w osobnych wierszach albo\n"
    "w jednym, rozdzielone odstepami.  Poczatek i koniec to liczby z kropka\n"
    "dziesietna i wykladnikiem lub bez (-1, 2.5, 1e3), liczba krokow to\n"
    "liczba calkowita.\n"
    "\n"
    "  --help     wypisuje ten opis\n"
    "  --version  wypisuje wersje programu\n"
    "\n"
    "Kod wyjscia: 0 po wypisaniu wyniku; 1, gdy odpowiedz odrzucono, nie da\n"
    "sie czytac wejscia albo zapisac wyniku; 2 przy blednym argumencie.\n"
    "\n";

const CommandLineCase commandLines[] = {
    {{"--help"}, usage + manual, "", 0},
    {{"--version"},
     std::string("simpson ") + programVersion +
         "\nLicencja MIT: wolno uzywac, kopiowac i zmieniac; bez gwarancji.\n",
     "",
     0},
    {{"--foo"}, "", "Blad: nieznany argument --foo" + seeHelp, 2},
    {{"-h"}, "", "Blad: nieznany argument -h" + seeHelp, 2},
    {{""}, "", "Blad: nieznany argument " + seeHelp, 2},
    {{"0", "1", "10"}, "", "Blad: nieznany argument 0" + seeHelp, 2},
    {{"--help", "x"}, "", "Blad: zbedny argument x" + seeHelp, 2},
    {{"--version", "--help"}, "", "Blad: zbedny argument --help" + seeHelp, 2},
    // A long argument is cut short, and a control character shown as '?'.
    {{"--" + std::string(40, 'x')},
     "",
     "Blad: nieznany argument --" + std::string(22, 'x') + "..." + seeHelp,
     2},
    {{"\x1b[2J"}, "", "Blad: nieznany argument ?[2J" + seeHelp, 2},
    {{"~ \x7f"}, "", "Blad: nieznany argument ~ ?" + seeHelp, 2},
    {{std::string(24, 'y')},
     "",
     "Blad: nieznany argument " + std::string(24, 'y') + seeHelp,
     2},
};
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLine,
                         testing::ValuesIn(commandLines));

} // namespace
