// The dialogue as a user meets it: answers on standard input, the prompts
// and the result line on standard output, refusals on standard error, and
// the exit status.

#include "program_texts.h"
#include "program_under_test.h"
#include "results.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <string>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace {

// Standard input, and the answers that the program reads of it, whose
// printed result tests/results.tsv holds.
struct ResultCase {
    std::string input;
    Answers read;
};

// The answers that most tests give.
const Answers zeroOneTen{"0", "1", "10"};

// The answers typed one a line.
ResultCase typed(const std::string& a, const std::string& b,
                 const std::string& n)
{
    const Answers read{a, b, n};
    return {onLines(read), read};
}

// A row as a failure shows it: its input, as a terminal can show it.
void PrintTo(const ResultCase& c, std::ostream* os)
{
    *os << printable(c.input);
}

class Prints : public testing::TestWithParam<ResultCase> {};

// The whole of standard output is the three prompts, one newline and the
// result line without a final newline.
TEST_P(Prints, Result)
{
    const Outcome run = runProgram(GetParam().input);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, prompts + "\n" + resultPrefix +
                           expectedFor(GetParam().read).printed);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
}

const ResultCase integrals[] = {
    typed("0", "1", "10"),
    typed("1", "0", "10"),
    typed("0", "1", "1"),
    typed("-1", "1", "100"),
    typed("0", "10", "499"),
    // Rounding the difference, the midpoint or the partial sums at other
    // points than the program does changes the last digit here.
    typed("2.36", "-4.21", "13"),
    typed("-4.21", "2.36", "13"),
    // Keeping f(a) + 4 f(m) in double, each partial area in double, or the
    // running sum in double changes the last digit of one of these.
    typed("989.03", "988.942", "13"),
    typed("0.416", "0.3841", "50"),
    typed("-0.66", "29.1651", "499"),
    typed("2", "2", "5"),
    typed("0", "1e-5", "1"),
    typed("0", "100000", "499"),
    typed("0", "3.4e38", "1"),
};
INSTANTIATE_TEST_SUITE_P(Integrals, Prints, testing::ValuesIn(integrals));

// As many steps as the tables hold, whatever the limit: the result of 0 to
// 1 near the integral, and 0 for no interval.  A table one entry short
// writes past its end here, which the sanitized build stops at; the
// refusal of one step more is in the table of refusals.
TEST(AtTheLimit, EveryStepIsIntegrated)
{
    const std::string steps = std::to_string(mostSteps) + "\n";
    const Outcome run = runProgram("0\n1\n" + steps);
    ASSERT_EQ(run.out.rfind(prompts + "\n" + resultPrefix, 0), 0U) << run.out;
    EXPECT_NEAR(
        std::stod(run.out.substr(prompts.size() + 1 + resultPrefix.size())),
        std::stod(expectedFor(zeroOneTen).exact), 1e-3);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(runProgram("2\n2\n" + steps).out,
              prompts + "\n" + resultPrefix + "0");
}

// Nodes far from 0, where the sine needs its argument reduced by 2 pi
// exactly: a library that reduces it roughly prints other digits here.
const ResultCase largeArguments[] = {
    typed("1e8", "1.0001e8", "10"),
    typed("-3e20", "-1e20", "11"),
    typed("0", "1e22", "3"),
    typed("1e30", "2e30", "2"),
};
INSTANTIATE_TEST_SUITE_P(LargeArguments, Prints,
                         testing::ValuesIn(largeArguments));

// One step a few units in the last place wide around a float where a sine
// whose reduced angle is one unit in its last place off flips f (found by
// verify/sine): f is near 0 there, or the result near a change of its sixth
// digit.  The digits are those of glibc's sine, which reduces exactly; the
// comment gives what the looser sine prints.
const ResultCase inexactReduction[] = {
    typed("-8.90114498", "-8.90120983", "1"), // 9.9898e-11
    typed("9.94835854", "9.94839478", "1"),   // 2.53652e-12
    typed("-27.7512684", "-27.7513447", "1"), // -3.77618e-08
    typed("-36759.1055", "-36759.1836", "1"), // 0.00702265
    typed("-36759.1445", "-36759.3594", "1"), // 5.20124e-05
    typed("3103771.5", "3103771.75", "1"),    // 0.000930614
    typed("15497317", "15497367", "1"),       // -0.130491
    // A bit of the table of 1/(2 pi) far down, which only arguments near
    // 2^127 reach.
    typed("-1.18881034e+37", "-1.18881338e+37", "1"),
    typed("1.37317896e+38", "1.37317957e+38", "1"),
};
INSTANTIATE_TEST_SUITE_P(InexactReduction, Prints,
                         testing::ValuesIn(inexactReduction));

// Many steps over an interval a few units in the last place wide: every
// node and midpoint is one float or its neighbour, so the result adds up f
// at those floats alone, until its sixth digit shows f there one unit in
// the last place off.  Each row is a float where a slip in the repair of
// the sine for Windows (a product, a remainder, the rounding to the
// nearest quarter turn, the joining of the pieces of a turn) does that,
// found by verify/sine on the variant; the comment gives what the slip
// prints.
const ResultCase oneFloat[] = {
    typed("-124030.602", "-124030.609", "78"),  // -4.29869e-12
    typed("-124030.602", "-124030.609", "114"), // -4.29868e-12
    typed("5354863", "5354863.5", "61"),        // -0.00173046
    typed("-29866.4609", "-29866.4629", "149"), // 0.00022158
    // Far beyond 2^24, where a slip in joining the pieces of the remainder
    // of a turn flips f at nine floats.
    typed("-6.8545518e+13", "-6.85455222e+13", "122"), // -3.12545
    // Near 2^125, where a reduction that leaves out the last word of the
    // table flips f.
    typed("3.96087419e+37", "3.96087444e+37", "411"), // 1.03686e+27
};
INSTANTIATE_TEST_SUITE_P(OneFloat, Prints, testing::ValuesIn(oneFloat));

const ResultCase noStep[] = {
    typed("0", "1", "0"),
    typed("0", "1", "-3"),
    typed("2", "2", "0"),
    typed("0", "1", "-2147483648"),
};
INSTANTIATE_TEST_SUITE_P(NoStep, Prints, testing::ValuesIn(noStep));

// Infinities and NaNs pass through the arithmetic; a NaN is written
// without its sign.
const ResultCase beyondTheFloatRange[] = {
    typed("-3e38", "3e38", "1"),
    typed("0", "3e38", "1"),
    typed("3e38", "0", "1"),
};
INSTANTIATE_TEST_SUITE_P(BeyondTheFloatRange, Prints,
                         testing::ValuesIn(beyondTheFloatRange));

// The answers 0, 1 and 10, as they may be typed; and others that the
// program reads otherwise than one a line.
const ResultCase answerForms[] = {
    {"0 1 10", zeroOneTen},
    {"0 1 10\n", zeroOneTen},
    {" \t\n0\n\n  1\t10 \n", zeroOneTen},
    // A file written on Windows.
    {"0\r\n1\r\n10\r\n", zeroOneTen},
    // The rest of the classic locale's white space.
    {"0\f1\v10\n", zeroOneTen},
    {"+0\n+1\n+10\n", zeroOneTen},
    {"-0\n1.\n10\n", zeroOneTen},
    {".0\n.1e1\n10\n", zeroOneTen},
    {"0e0\n1E+0\n10\n", zeroOneTen},
    // Too small for a float: read as 0 or a subnormal, not refused.
    {"1e-50\n1\n10\n", zeroOneTen},
    typed("1e-40", "1", "10"),
    // A sign or a point can begin the next answer: start 1, end -2; start
    // 1.5, end .3.
    {"1-2 3\n", {"1", "-2", "3"}},
    {"1.5.3 4\n", {"1.5", ".3", "4"}},
    // The step count is an integer: it ends at the first character that
    // cannot continue one, and what follows the third answer is not read.
    {"0\n1\n1e1\n", {"0", "1", "1"}},
    {"0\n1\n10abc\n", zeroOneTen},
    {"0 1 10 and more\n", zeroOneTen},
};
INSTANTIATE_TEST_SUITE_P(AnswerForms, Prints, testing::ValuesIn(answerForms));

// Numbers longer than any float needs.  1 + 2^-25, written out, lies
// halfway between 1 and the float above it and rounds to 1, an empty
// interval; any nonzero digit after it, however far, rounds it up.
const std::string halfway = "1.000000059604644775390625";
const std::string zeros(110, '0');
const ResultCase longNumbers[] = {
    typed(halfway, "1", "1"),
    typed(halfway + zeros + "1", "1", "1"),
    typed(halfway + zeros + zeros, "1", "1"),
    // Zeros after the point move the exponent: 1, then 10.
    typed("0." + zeros + zeros + "1e221", "1", "1"),
    typed("0." + zeros + zeros + "1e222", "1", "1"),
};
INSTANTIATE_TEST_SUITE_P(LongNumbers, Prints, testing::ValuesIn(longNumbers));

// Each prompt is on standard output before the program waits for its
// answer, so a person at a terminal sees the question first.
TEST(Prompt, ComesBeforeItsAnswerIsRead)
{
    Session session;
    EXPECT_EQ(session.readOutput(askStart.size()), askStart);
    session.send("0\n");
    EXPECT_EQ(session.readOutput((askStart + askEnd).size()),
              askStart + askEnd);
    session.send("1\n");
    EXPECT_EQ(session.readOutput(prompts.size()), prompts);
    session.send("10\n");
    const Outcome run = session.finish();
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out,
              prompts + "\n" + resultPrefix + expectedFor(zeroOneTen).printed);
    EXPECT_EQ(run.status, 0);
}

struct RefusalCase {
    std::string input;
    // The prompts written before the refused answer.
    std::string asked;
    std::string message;
};

void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << printable(c.input);
}

class Refuses : public testing::TestWithParam<RefusalCase> {};

// A refusal ends the current line of standard output, writes one line on
// standard error and no result, and exits with status 1.
TEST_P(Refuses, Answer)
{
    const Outcome run = runProgram(GetParam().input);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, GetParam().asked + "\n");
    EXPECT_EQ(run.err, refusal + GetParam().message + "\n");
    EXPECT_EQ(run.status, 1);
    // The line fits an 80-column terminal.
    EXPECT_LE(run.err.size() - 1, 80U) << run.err;
}

const RefusalCase endOfInput[] = {
    {"", askStart, noStart},
    {" \n\t\n", askStart, noStart},
    {"0\n", askStart + askEnd, noEnd},
    {"0 1\n\n", prompts, noSteps},
};
INSTANTIATE_TEST_SUITE_P(EndOfInput, Refuses, testing::ValuesIn(endOfInput));

// A start or an end that is not a number carries the hint, since a
// decimal comma is the likeliest cause.

const RefusalCase notANumber[] = {
    {"abc\n1\n10\n", askStart, startNotANumber},
    {"inf\n1\n10\n", askStart, startNotANumber},
    {"-\n1\n10\n", askStart, startNotANumber},
    {"1e\n", askStart, startNotANumber},
    {"0\nnan\n10\n", askStart + askEnd, endNotANumber},
    // A character that cannot begin the next answer is refused with the
    // number that it follows.
    {"0x1p3\n1\n10\n", askStart, startNotANumber},
    {"1abc\n2\n3\n", askStart, startNotANumber},
    {"0\n2e3x\n5\n", askStart + askEnd, endNotANumber},
    {".e5\n", askStart, startNotANumber},
    {"1e+\n", askStart, startNotANumber},
    // A comma after a blank begins the next answer, which it cannot.
    {"0 ,5 10\n", askStart + askEnd, endNotANumber},
    // A step count is a whole number: no decimal point to hint at.
    {"0\n1\nten\n", prompts, stepsNotWhole},
    {"0\n1\n.5\n", prompts, stepsNotWhole},
    {"0\n1\n-\n", prompts, stepsNotWhole},
};
INSTANTIATE_TEST_SUITE_P(NotANumber, Refuses, testing::ValuesIn(notANumber));

// A number that a comma follows directly is refused as it stands, before
// the next question: the user meant a decimal comma.

const RefusalCase decimalComma[] = {
    {"0,5\n1\n10\n", askStart, startWithComma},
    {"-1,\n", askStart, startWithComma},
    {"1e3,5\n", askStart, startWithComma},
    {"0\n0,5\n10\n", askStart + askEnd, endWithComma},
    {"0 1,5 10\n", askStart + askEnd, endWithComma},
};
INSTANTIATE_TEST_SUITE_P(DecimalComma, Refuses,
                         testing::ValuesIn(decimalComma));

// The step count keeps its reading: it ends where an integer ends.
const ResultCase commaAfterTheStepCount[] = {
    {"0\n1\n10,5\n", zeroOneTen},
    {"0\n1\n0,5\n", {"0", "1", "0"}},
};
INSTANTIATE_TEST_SUITE_P(CommaAfterSteps, Prints,
                         testing::ValuesIn(commaAfterTheStepCount));

const RefusalCase outOfRange[] = {
    {"1e39\n1\n10\n", askStart, startOutOfRange},
    {"0\n-1e39\n10\n", askStart + askEnd, endOutOfRange},
    {"0\n3.5e38\n1\n", askStart + askEnd, endOutOfRange},
    // Just above the largest float, where rounding gives an infinity.
    {"0\n3.4028236e38\n10\n", askStart + askEnd, endOutOfRange},
    {"0\n1\n2147483648\n", prompts, stepsOutOfRange},
    {"0\n1\n-99999999999\n", prompts, stepsOutOfRange},
    // Past 2^31 from its first ten digits on.
    {"0\n1\n21474836470\n", prompts, stepsOutOfRange},
    // Its first ten digits 2^31, which is -2^31 with the sign, then one
    // more: out of range, however the digits are gathered.
    {"0\n1\n-21474836480\n", prompts, stepsOutOfRange},
};
INSTANTIATE_TEST_SUITE_P(OutOfRange, Refuses, testing::ValuesIn(outOfRange));

const RefusalCase overTheLimit[] = {
    {"0\n1\n" + std::to_string(mostSteps + 1) + "\n", prompts, tooManySteps},
    {"0\n1\n2147483647\n", prompts, tooManySteps},
};
INSTANTIATE_TEST_SUITE_P(TooManySteps, Refuses,
                         testing::ValuesIn(overTheLimit));

struct UnreadableInput {
    const char* what;
    const char* path;
    int flags;
};

void PrintTo(const UnreadableInput& c, std::ostream* os) { *os << c.what; }

class ReadError : public testing::TestWithParam<UnreadableInput> {};

// Standard input that cannot be read is no end of input: the refusal says
// which it is.
TEST_P(ReadError, IsRefused)
{
    const int fd = open(GetParam().path, GetParam().flags | O_CLOEXEC);
    ASSERT_GE(fd, 0) << GetParam().path;
    Session session(fd);
    const Outcome run = session.finish();
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, askStart + "\n");
    EXPECT_EQ(run.err, refusal + cannotRead + "\n");
    EXPECT_EQ(run.status, 1);
}

const UnreadableInput unreadable[] = {
    {"a directory", "/", O_RDONLY},
    {"write-only descriptor", "/dev/null", O_WRONLY},
};
INSTANTIATE_TEST_SUITE_P(Input, ReadError, testing::ValuesIn(unreadable));

// A read that fails after part of an answer is a read error too, not an
// answer cut short.  The program's standard input is one end of a socket
// pair: once the program has taken "-", the other end is closed with data
// of its own unread, and the program's next read fails with ECONNRESET.
TEST(ReadErrorInAnAnswer, IsRefusedAsSuch)
{
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends), 0);
    const int program = ends[0];
    const int peer = ends[1];
    // Data for the peer, which it never reads, and the start of an answer.
    ASSERT_EQ(write(program, "x", 1), 1);
    ASSERT_EQ(write(peer, "-", 1), 1);
    const int watch = dup(program);
    ASSERT_GE(watch, 0);
    Session session(fcntl(program, F_DUPFD_CLOEXEC, 0));
    close(program);
    EXPECT_EQ(session.readOutput(askStart.size()), askStart);
    // Wait, within the run's limit, until the program has taken the "-".
    int unread = 1;
    for (long long end = nowMs() + runLimitMs; unread > 0 && nowMs() < end;) {
        ASSERT_EQ(ioctl(watch, FIONREAD, &unread), 0);
        usleep(1000);
    }
    close(peer);
    const Outcome run = session.finish();
    close(watch);
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.out, askStart + "\n");
    EXPECT_EQ(run.err, refusal + cannotRead + "\n");
    EXPECT_EQ(run.status, 1);
}

// A Windows program ends its lines as Windows programs do; the other
// tables compare them as LF.
TEST(LineEnds, AreThoseOfThePlatform)
{
    const Outcome run = runProgram("0 1 10\n");
    const std::string end = programIsWindows ? "\r\n" : "\n";
    EXPECT_EQ(run.rawOut,
              prompts + end + resultPrefix + expectedFor(zeroOneTen).printed);
}

struct WriteCase {
    std::vector<std::string> arguments;
    std::string message;
};

void PrintTo(const WriteCase& c, std::ostream* os)
{
    *os << (c.arguments.empty() ? "the result" : c.arguments[0]);
}

class WriteFailure : public testing::TestWithParam<WriteCase> {};

// Output that cannot be written is a failure, not a success.
TEST_P(WriteFailure, IsReported)
{
    const int full = open("/dev/full", O_WRONLY | O_CLOEXEC);
    ASSERT_GE(full, 0);
    Session session(-1, full, GetParam().arguments);
    session.send("0 1 10\n");
    const Outcome run = session.finish();
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.err, refusal + GetParam().message + "\n");
    EXPECT_EQ(run.status, 1);
}

const WriteCase unwritable[] = {
    {{}, cannotWriteResult},
    {{"--help"}, cannotWrite},
};
INSTANTIATE_TEST_SUITE_P(Output, WriteFailure, testing::ValuesIn(unwritable));

} // namespace
