// Runs the built simpson program as a child process, the way a user or a
// script meets it: bytes in on standard input, bytes out on standard output
// and standard error, and an exit status.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// The longest that one run may take: long enough for a sanitized build on
// a busy machine, short enough that a hang is reported well inside any
// test timeout.
constexpr long long runLimitMs = 20000;

// A steady clock in milliseconds, for deadlines.
long long nowMs();

// What one run left behind.
struct Outcome {
    // Standard output and standard error, with a Windows program's CRLF
    // line ends turned into LF, so that every platform compares alike.
    std::string out;
    std::string err;
    // Standard output exactly as the program wrote it.
    std::string rawOut;
    // The exit status; 128 + the signal number when a signal ended the run,
    // as a shell reports it.
    int status = -1;
    // True when the run did not end in time and was killed.
    bool timedOut = false;
};

// One running program.  Every wait is bounded by a deadline set at the
// start, so a program that hangs fails the test instead of blocking it.
class Session {
  public:
    // Starts the program, with the command-line arguments given, and with
    // its standard input and output on pipes that the session writes and
    // reads, or on stdinFd and stdoutFd where these are not -1; the session
    // takes them over and closes them.
    explicit Session(int stdinFd = -1, int stdoutFd = -1,
                     const std::vector<std::string>& arguments = {});
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Writes text to the program's standard input.
    void send(std::string_view text);

    // Waits until the program has written at least size bytes to standard
    // output, or has closed it, and returns all it has written so far.
    const std::string& readOutput(std::string::size_type size);

    // Closes standard input, waits for the program to end and returns
    // what it left behind.
    Outcome finish();

  private:
    bool readSome(int timeoutMs);
    [[nodiscard]] int remainingMs() const;

    pid_t pid_ = -1;
    int in_ = -1;
    int out_ = -1;
    int err_ = -1;
    long long deadlineMs_ = 0;
    Outcome outcome_;
};

// Runs the program with the whole of input on standard input, and the
// command-line arguments given.
Outcome runProgram(std::string_view input,
                   const std::vector<std::string>& arguments = {});

// text as a failure shows it: printable ASCII, with a control character,
// a backslash or a byte beyond ASCII written as a C escape (\n, \t,
// \x1b), and "(empty)" for no text, so that a terminal shows it as it is;
// past most characters, its start and its end with "..." between.
std::string printable(std::string_view text,
                      std::size_t most = std::string_view::npos);

// Replaces the calling process, a child just forked, with the program
// under test, started by argv (programArgv, or a copy of it with more
// arguments); ends the child with status 127 when that fails.
[[noreturn]] void execProgram(const char* const* argv = nullptr);
