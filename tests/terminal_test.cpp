// The dialogue as a person at a terminal meets it: the program on a
// pseudo-terminal with the terminal's echo on, each answer typed after its
// question has appeared, and the screen's bytes read back.  Standard output
// and standard error share the one terminal, so the screen also shows that
// they come in the right order.

#include "program_texts.h"
#include "program_under_test.h"
#include "results.h"
#include "run_program.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// One run of the program on a pseudo-terminal of its own.  Every wait is
// bounded by a deadline set at the start.
class Terminal {
  public:
    // Opens the terminal; opened() tells whether there is one.
    Terminal()
    {
        master_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (master_ >= 0 && (grantpt(master_) != 0 || unlockpt(master_) != 0)) {
            close(master_);
            master_ = -1;
        }
    }

    ~Terminal()
    {
        if (master_ >= 0) {
            close(master_);
        }
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }

    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    [[nodiscard]] bool opened() const { return master_ >= 0; }

    // Starts the program with the terminal as its controlling terminal
    // and as its standard input, output and error, set as a person's
    // terminal is: lines edited and echoed, Enter read as a newline, and
    // each newline shown as a carriage return and a line feed.
    void start()
    {
        const char* name = ptsname(master_);
        const int slave =
            name == nullptr ? -1 : open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
        if (slave < 0) {
            throw std::runtime_error("cannot open the terminal's slave side");
        }
        termios mode{};
        tcgetattr(slave, &mode);
        mode.c_lflag |= ICANON | ECHO | ISIG;
        mode.c_iflag |= ICRNL;
        mode.c_oflag |= OPOST | ONLCR;
        mode.c_cc[VEOF] = 4; // Ctrl-D
        tcsetattr(slave, TCSANOW, &mode);

        deadlineMs_ = nowMs() + runLimitMs;
        pid_ = fork();
        if (pid_ < 0) {
            throw std::runtime_error("fork failed");
        }
        if (pid_ == 0) {
            // A new session whose controlling terminal is this one, as a
            // shell gives the programs it starts.
            setsid();
            ioctl(slave, TIOCSCTTY, 0);
            dup2(slave, STDIN_FILENO);
            dup2(slave, STDOUT_FILENO);
            dup2(slave, STDERR_FILENO);
            static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
            execProgram();
        }
        // Only the program holds the slave side now, so the master side
        // reads as ended once the program has ended.
        close(slave);
    }

    // Waits until the screen ends with text.  False when the program
    // stopped writing first, or the deadline passed.
    bool waitFor(const std::string& text)
    {
        while (!endsWith(text)) {
            if (!readSome()) {
                return false;
            }
        }
        return true;
    }

    // Types keys on the keyboard.
    void type(const std::string& keys) const
    {
        std::string::size_type done = 0;
        while (done < keys.size()) {
            const ssize_t n =
                write(master_, keys.data() + done, keys.size() - done);
            if (n < 0 && errno != EINTR) {
                throw std::runtime_error("cannot type on the terminal");
            }
            done += n > 0 ? static_cast<std::string::size_type>(n) : 0;
        }
    }

    // Reads the rest of the screen, waits for the program to end and
    // returns its exit status, or -1 when it did not end in time.
    int finish()
    {
        while (readSome()) {
        }
        int raw = 0;
        while (waitpid(pid_, &raw, WNOHANG) != pid_) {
            if (nowMs() > deadlineMs_) {
                return -1;
            }
            usleep(1000);
        }
        pid_ = -1;
        return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    }

    [[nodiscard]] const std::string& screen() const { return screen_; }

  private:
    [[nodiscard]] bool endsWith(const std::string& text) const
    {
        return screen_.size() >= text.size() &&
               screen_.compare(screen_.size() - text.size(), text.size(),
                               text) == 0;
    }

    // Appends what the terminal shows next.  False once the program has
    // closed the terminal (the master side then reads EIO), or at the
    // deadline.
    bool readSome()
    {
        const long long left = deadlineMs_ - nowMs();
        pollfd p{master_, POLLIN, 0};
        if (left <= 0 || poll(&p, 1, static_cast<int>(left)) <= 0) {
            return false;
        }
        char buffer[4096];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) {
            return true;
        }
        if (n <= 0) {
            return false;
        }
        screen_.append(buffer, static_cast<std::string::size_type>(n));
        return true;
    }

    int master_ = -1;
    pid_t pid_ = -1;
    long long deadlineMs_ = 0;
    std::string screen_;
};

// The screen as the terminal shows text written with LF line ends.
std::string onScreen(const std::string& text)
{
    std::string shown;
    for (const char c : text) {
        shown += c == '\n' ? std::string("\r\n") : std::string(1, c);
    }
    return shown;
}

struct TypedCase {
    const char* what;
    // What the person types at each question, in turn; "\r" is Enter and
    // "\x04" Ctrl-D.
    std::vector<std::string> keys;
    // The whole screen, with LF for the terminal's CRLF.
    std::string screen;
    int status;
};

void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.what; }

class AtATerminal : public testing::TestWithParam<TypedCase> {};

TEST_P(AtATerminal, ShowsTheDialogue)
{
    if (programIsWindows) {
        GTEST_SKIP() << "wine puts a console of its own between the program "
                        "and the terminal";
    }
    Terminal terminal;
    if (!terminal.opened()) {
        GTEST_SKIP() << "no pseudo-terminal can be opened here";
    }
    terminal.start();
    const std::string questions[] = {askStart, askEnd, askSteps};
    std::string::size_type asked = 0;
    for (const std::string& keys : GetParam().keys) {
        ASSERT_TRUE(terminal.waitFor(questions[asked]))
            << "no question " << asked + 1 << " on the screen:\n"
            << terminal.screen();
        terminal.type(keys);
        asked++;
    }
    const int status = terminal.finish();
    EXPECT_EQ(terminal.screen(), onScreen(GetParam().screen));
    EXPECT_EQ(status, GetParam().status);
}

const TypedCase typed[] = {
    // Each answer on its question's line, the end of the dialogue's line
    // as an empty line, and the cursor left behind the number.
    {"three answers",
     {"0\r", "1\r", "10\r"},
     askStart + "0\n" + askEnd + "1\n" + askSteps + "10\n\n" + resultPrefix +
         expectedFor({"0", "1", "10"}).printed,
     0},
    // The refusal stands on a line of its own after the empty line.
    {"steps not a number",
     {"0\r", "1\r", "abc\r"},
     askStart + "0\n" + askEnd + "1\n" + askSteps + "abc\n\n" + refusal +
         stepsNotWhole + "\n",
     1},
    // Refused at once, before a second question could blame the ",5".
    {"a decimal comma",
     {"0,5\r"},
     askStart + "0,5\n\n" + refusal + startWithComma + "\n",
     1},
    // Ctrl-D ends the input; the terminal echoes nothing for it.
    {"Ctrl-D as the end",
     {"0\r", "\x04"},
     askStart + "0\n" + askEnd + "\n" + refusal + noEnd + "\n",
     1},
};
INSTANTIATE_TEST_SUITE_P(Typed, AtATerminal, testing::ValuesIn(typed));

} // namespace
