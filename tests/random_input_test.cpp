// Whatever bytes arrive on standard input, a run ends in one of two ways:
// a result line with nothing on standard error and status 0, or a one-line
// refusal with no result line and status 1.  Never a crash, a sanitizer
// report or a hang.

#include "program_texts.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// Mostly the characters that numbers are made of, so that many inputs
// get far into the dialogue, and now and then any byte at all.
std::string randomInput(std::mt19937& random)
{
    static const std::string alphabet =
        "0123456789012345678901234567890123456789"
        "+-.,eE          \n\n\n\t";
    const auto length = random() % 41;
    std::string input;
    for (std::mt19937::result_type i = 0; i < length; i++) {
        if (random() % 8 == 0) {
            input += static_cast<char>(random() % 256);
        } else {
            input += alphabet[random() % alphabet.size()];
        }
    }
    return input;
}

// The 400 inputs in eight parts of 50, each a test of its own, so that
// the parts run side by side and a slow launcher (Node.js, qemu) shows
// its progress part by part.
class Input : public testing::TestWithParam<int> {};

TEST_P(Input, EndsInResultOrRefusal)
{
    // The generator starts from a fixed state: every run gets the same
    // inputs, so a failure can be reproduced; each part skips those of
    // the parts before it.
    std::mt19937 random(20261222); // NOLINT(cert-msc32-c,cert-msc51-cpp)
    const int perPart = 50;
    for (int run = 0; run < GetParam() * perPart; run++) {
        randomInput(random);
    }
    const std::string head = prompts + "\n" + resultPrefix;
    int results = 0;
    int refusals = 0;
    for (int run = 0; run < perPart; run++) {
        const std::string input = randomInput(random);
        SCOPED_TRACE("input \"" + printable(input) + "\"");
        const Outcome outcome = runProgram(input);
        ASSERT_FALSE(outcome.timedOut);
        if (outcome.status == 0) {
            results++;
            EXPECT_EQ(outcome.err, "");
            ASSERT_EQ(outcome.out.substr(0, head.size()), head);
            const std::string number = outcome.out.substr(head.size());
            EXPECT_NE(number, "");
            EXPECT_EQ(number.find_first_not_of("0123456789.e+-infa"),
                      std::string::npos)
                << number;
        } else {
            refusals++;
            ASSERT_EQ(outcome.status, 1) << outcome.err;
            EXPECT_EQ(outcome.err.rfind(refusal, 0), 0U) << outcome.err;
            EXPECT_EQ(outcome.err.find('\n'), outcome.err.size() - 1)
                << outcome.err;
            // The refusal fits an 80-column terminal, whatever it quotes.
            EXPECT_LE(outcome.err.size() - 1, 80U) << outcome.err;
            EXPECT_EQ(outcome.out.find(resultPrefix), std::string::npos);
            EXPECT_EQ(outcome.out.back(), '\n');
        }
    }
    // The inputs must exercise both ends, or the test proves little.
    EXPECT_GT(results, 2);
    EXPECT_GT(refusals, 2);
}

INSTANTIATE_TEST_SUITE_P(Random, Input, testing::Range(0, 8));

} // namespace
