// The program's command line: --help and --version, as GNU programs have
// them, and a refusal of anything else before the dialogue starts.

#include "program_texts.h"
#include "program_under_test.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <algorithm>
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

// Whether text is well-formed UTF-8.
bool isUtf8(const std::string& text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t length = c < 0x80U   ? 1
                                   : c < 0xC2U ? 0
                                   : c < 0xE0U ? 2
                                   : c < 0xF0U ? 3
                                   : c < 0xF5U ? 4
                                               : 0;
        if (length == 0 || i + length > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < length; k++) {
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0U) != 0x80U) {
                return false;
            }
        }
        i += length;
    }
    return true;
}

// Why the arguments cannot reach the program as they are here, or null:
// wine hands a Windows program its arguments in the Windows code page,
// and Node.js a WebAssembly program its arguments as UTF-8 text.
const char* whyNotAsGiven(const std::vector<std::string>& arguments)
{
    const auto ascii = [](const std::string& a) {
        return std::all_of(a.begin(), a.end(), [](char c) {
            return static_cast<unsigned char>(c) < 0x80U;
        });
    };
    for (const std::string& a : arguments) {
        if (programIsWindows && !ascii(a)) {
            return "wine hands the program its arguments in the Windows code "
                   "page";
        }
        if (programIsWasi && !isUtf8(a)) {
            return "Node.js hands the program its arguments as UTF-8 text";
        }
    }
    return nullptr;
}

class CommandLine : public testing::TestWithParam<CommandLineCase> {};

// The answers on standard input are never read: no prompt is written.
TEST_P(CommandLine, IsAnswered)
{
    if (const char* why = whyNotAsGiven(GetParam().arguments)) {
        GTEST_SKIP() << why;
    }
    const Outcome run = runProgram("0 1 10\n", GetParam().arguments);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
    EXPECT_EQ(run.status, GetParam().status);
    expectEveryLineFits(run.out);
    expectEveryLineFits(run.err);
}

const std::string manual = programIsWindows ? manualOnWindows : manualElsewhere;

const CommandLineCase commandLines[] = {
    {{"--help"}, usage + manual, "", 0},
    {{"--version"},
     std::string("simpson ") + programVersion + "\n" + license,
     "",
     0},
    {{"--foo"}, "", unknownArgument("--foo"), 2},
    {{"-h"}, "", unknownArgument("-h"), 2},
    {{""}, "", unknownArgument(""), 2},
    {{"0", "1", "10"}, "", unknownArgument("0"), 2},
    {{"--help", "x"}, "", superfluousArgument("x"), 2},
    {{"--version", "--help"}, "", superfluousArgument("--help"), 2},
    // A long argument is cut short after 24 columns.
    {{"--" + std::string(40, 'x')},
     "",
     unknownArgument("--" + std::string(22, 'x') + "..."),
     2},
    {{std::string(24, 'y')}, "", unknownArgument(std::string(24, 'y')), 2},
    // Every byte that is not printable ASCII is shown as \xHH, and a
    // backslash doubled, so that the line is plain ASCII and holds no
    // terminal control: C0 and DEL, C1's CSI in UTF-8, a lone byte, a
    // UTF-8 letter.
    {{"\x1b[2J"}, "", unknownArgument("\\x1b[2J"), 2},
    {{"~ \x7f"}, "", unknownArgument("~ \\x7f"), 2},
    {{"\xc2\x9b"
      "31mRED"},
     "",
     unknownArgument("\\xc2\\x9b31mRED"),
     2},
    {{"\x9b\x80"}, "", unknownArgument("\\x9b\\x80"), 2},
    {{"--pom\xc3\xb3\x63"}, "", unknownArgument("--pom\\xc3\\xb3c"), 2},
    {{"a\\x1b"}, "", unknownArgument("a\\\\x1b"), 2},
    {{"1\n2"}, "", unknownArgument("1\\x0a2"), 2},
    // An escape is never cut: the columns run out before the one that
    // does not fit whole.
    {{"a" + std::string(10, '\xc4')},
     "",
     unknownArgument(R"(a\xc4\xc4\xc4\xc4\xc4...)"),
     2},
    {{std::string(21, 'z') + "\\\x01"},
     "",
     unknownArgument(std::string(21, 'z') + "\\\\..."),
     2},
    {{std::string(22, 'z') + "\\q"},
     "",
     unknownArgument(std::string(22, 'z') + "\\\\..."),
     2},
};
INSTANTIATE_TEST_SUITE_P(Arguments, CommandLine,
                         testing::ValuesIn(commandLines));

} // namespace
