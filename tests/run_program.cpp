#include "run_program.h"

#include "program_under_test.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void closeFd(int& fd)
{
    if (fd >= 0) {
        // Nothing to do about a failed close of a pipe end.
        static_cast<void>(close(fd));
        fd = -1;
    }
}

// A pipe whose ends are not inherited by a child unless duplicated.
void makePipe(int (&fds)[2])
{
    if (pipe2(fds, O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed");
    }
}

// The text with each CRLF line end turned into LF.
std::string withoutCarriageReturns(const std::string& text)
{
    std::string plain;
    for (std::string::size_type i = 0; i < text.size(); i++) {
        if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') {
            plain += text[i];
        }
    }
    return plain;
}

} // namespace

Session::Session(int stdinFd, int stdoutFd,
                 const std::vector<std::string>& arguments)
{
    // The whole command, made before fork: the child may not allocate.
    std::vector<const char*> argv;
    for (const char* const* word = programArgv; *word != nullptr; word++) {
        argv.push_back(*word);
    }
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);

    // A program that exits before reading all its input must not kill the
    // test with SIGPIPE; the write then fails with EPIPE instead.
    if (std::signal(SIGPIPE, SIG_IGN) == SIG_ERR) {
        throw std::runtime_error("cannot ignore SIGPIPE");
    }

    int in[2];
    int out[2];
    int err[2];
    makePipe(in);
    makePipe(out);
    makePipe(err);
    const int source = stdinFd >= 0 ? stdinFd : in[0];
    const int target = stdoutFd >= 0 ? stdoutFd : out[1];

    deadlineMs_ = nowMs() + runLimitMs;
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        // Only async-signal-safe calls between fork and exec.  An ignored
        // signal stays ignored across exec: give the program the default
        // SIGPIPE that it has when a user starts it.
        static_cast<void>(std::signal(SIGPIPE, SIG_DFL));
        dup2(source, STDIN_FILENO);
        dup2(target, STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execProgram(argv.data());
    }
    for (const int fd : {in[0], out[1], err[1], stdinFd, stdoutFd}) {
        if (fd >= 0) {
            close(fd);
        }
    }
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
    if (stdinFd >= 0) {
        closeFd(in_);
    }
    if (stdoutFd >= 0) {
        closeFd(out_);
    }
}

Session::~Session()
{
    closeFd(in_);
    closeFd(out_);
    closeFd(err_);
    if (pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

int Session::remainingMs() const
{
    const long long left = deadlineMs_ - nowMs();
    return left > 0 ? static_cast<int>(left) : 0;
}

void Session::send(std::string_view text)
{
    while (!text.empty() && in_ >= 0) {
        pollfd p{in_, POLLOUT, 0};
        if (poll(&p, 1, remainingMs()) <= 0) {
            outcome_.timedOut = true;
            return;
        }
        const ssize_t n = write(in_, text.data(), text.size());
        if (n < 0) {
            if (errno == EINTR || errno == EAGAIN) {
                continue;
            }
            // EPIPE: the program stopped reading; what is left is unread.
            closeFd(in_);
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

// Waits for output on standard output or standard error and appends what
// arrives.  Returns false when both are closed or the deadline has passed.
bool Session::readSome(int timeoutMs)
{
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    if (out_ < 0 && err_ < 0) {
        return false;
    }
    const int ready = poll(fds, 2, timeoutMs);
    if (ready < 0 && errno == EINTR) {
        return true;
    }
    if (ready <= 0) {
        outcome_.timedOut = true;
        return false;
    }
    int* fd[2] = {&out_, &err_};
    std::string* text[2] = {&outcome_.out, &outcome_.err};
    for (int i = 0; i < 2; i++) {
        if (fds[i].fd < 0 || fds[i].revents == 0) {
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(*fd[i], buffer, sizeof buffer);
        if (n > 0) {
            text[i]->append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            closeFd(*fd[i]);
        }
    }
    return true;
}

const std::string& Session::readOutput(std::string::size_type size)
{
    while (outcome_.out.size() < size && out_ >= 0 && !outcome_.timedOut &&
           readSome(remainingMs())) {
    }
    return outcome_.out;
}

Outcome Session::finish()
{
    closeFd(in_);
    while (!outcome_.timedOut && readSome(remainingMs())) {
    }
    // A program may close its output and still not end: wait for it
    // within the deadline too.
    int raw = 0;
    pid_t ended = 0;
    while (!outcome_.timedOut &&
           (ended = waitpid(pid_, &raw, WNOHANG)) != pid_) {
        if (ended < 0 && errno != EINTR) {
            throw std::runtime_error("waitpid failed");
        }
        if (remainingMs() == 0) {
            outcome_.timedOut = true;
        } else {
            usleep(1000);
        }
    }
    if (outcome_.timedOut) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &raw, 0);
    }
    pid_ = -1;
    if (WIFEXITED(raw)) {
        outcome_.status = WEXITSTATUS(raw);
    } else if (WIFSIGNALED(raw)) {
        outcome_.status = 128 + WTERMSIG(raw);
    }
    outcome_.rawOut = outcome_.out;
    if (programIsWindows) {
        outcome_.out = withoutCarriageReturns(outcome_.out);
        outcome_.err = withoutCarriageReturns(outcome_.err);
    }
    return outcome_;
}

Outcome runProgram(std::string_view input,
                   const std::vector<std::string>& arguments)
{
    Session session(-1, -1, arguments);
    session.send(input);
    return session.finish();
}

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch())
        .count();
}

void execProgram(const char* const* argv)
{
    if (argv == nullptr) {
        argv = programArgv;
    }
    // execv takes the vector without const for C's sake; it changes
    // nothing in it.
    execv(argv[0], const_cast<char* const*>(argv));
    _exit(127);
}

std::string printable(std::string_view text, std::size_t most)
{
    std::string shown;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const char* named = c == '\n'   ? "\\n"
                            : c == '\t' ? "\\t"
                            : c == '\r' ? "\\r"
                            : c == '\\' ? "\\\\"
                                        : nullptr;
        if (named != nullptr) {
            shown += named;
        } else if (byte >= 0x20 && byte < 0x7f) {
            shown += c;
        } else {
            const char* digits = "0123456789abcdef";
            shown += "\\x";
            shown += digits[byte >> 4U];
            shown += digits[byte & 0xfU];
        }
    }
    if (shown.empty()) {
        return "(empty)";
    }
    if (shown.size() > most) {
        const std::size_t tail = (most - 3) / 2;
        shown = shown.substr(0, most - 3 - tail) + "..." +
                shown.substr(shown.size() - tail);
    }
    return shown;
}
