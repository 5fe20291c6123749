#include "run_program.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Long enough for a sanitized build on a busy machine, short enough that a
// hang is reported well inside any test timeout.
constexpr long long runLimitMs = 20000;

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch())
        .count();
}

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

} // namespace

Session::Session(const char* stdoutPath)
{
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
    int target = out[1];
    if (stdoutPath != nullptr) {
        target = open(stdoutPath, O_WRONLY | O_CLOEXEC);
        if (target < 0) {
            throw std::runtime_error("cannot open the output file");
        }
    }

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
        dup2(in[0], STDIN_FILENO);
        dup2(target, STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execl(SIMPSON_PROGRAM, SIMPSON_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (target != out[1]) {
        close(target);
        close(out[0]);
    } else {
        out_ = out[0];
    }
    in_ = in[1];
    err_ = err[0];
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
    return outcome_;
}

Outcome runProgram(std::string_view input)
{
    Session session;
    session.send(input);
    return session.finish();
}
