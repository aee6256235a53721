// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <stdexcept>

#include "tests/harness/c_strings.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/wait_until.h"

namespace quil::harness {

namespace {

int openLog(const std::string& path) {
    // Appending keeps what the log already holds and lets stdout and stderr share it without
    // overwriting each other.
    const char* target = path.empty() ? "/dev/null" : path.c_str();
    return ::open(target, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

// What the child tells the parent on a pipe that closes with the exec: the time right before the
// exec, then, only when a step or the exec failed, its errno.
struct ChildEnds {
    int outFd;
    int errFd;
    // Negative when the child is to keep no extra descriptor.
    int inheritedFd;
    // Close-on-exec: a successful exec closes it, and the parent reads that as end of file.
    int reportFd;
};

[[noreturn]] void failInChild(int reportFd) {
    // Saved first, because the write may change errno. _exit then skips the exit handlers and
    // stdio buffers that the child copied from the test process.
    const int error = errno;
    (void)!::write(reportFd, &error, sizeof error);
    ::_exit(127);
}

// Runs in the child between fork and exec: async-signal-safe calls only.
[[noreturn]] void becomeChild(char** argv, char** envp, const ChildEnds& ends) {
    // Also when the test process itself is killed, for instance by the CTest timeout.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nullFd = ::open("/dev/null", O_RDONLY);
    // The copies that dup2 makes do not carry the close-on-exec flag, so they survive the exec
    // while the originals close.
    if (nullFd < 0 || ::dup2(nullFd, STDIN_FILENO) < 0 || ::dup2(ends.outFd, STDOUT_FILENO) < 0 ||
        ::dup2(ends.errFd, STDERR_FILENO) < 0) {
        failInChild(ends.reportFd);
    }
    // The flag is cleared in the child's own descriptor table; the parent's descriptor stays
    // close-on-exec and does not leak into other children.
    if (ends.inheritedFd >= 0 && ::fcntl(ends.inheritedFd, F_SETFD, 0) < 0) {
        failInChild(ends.reportFd);
    }
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // execvpe returns only when it fails, and then falls through to the report of its errno.
    if (::write(ends.reportFd, &now, sizeof now) == static_cast<ssize_t>(sizeof now)) {
        ::execvpe(argv[0], argv, envp);
    }
    failInChild(ends.reportFd);
}

// Collects exactly size bytes, as a read may bring fewer or be interrupted by a signal. False
// means that end of file or an error came first.
bool readFully(int fd, void* buffer, std::size_t size) {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::read(fd, bytes + done, size - done);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(got);
    }
    return true;
}

// The write end of a pipe whose reading end is already closed, or -1.
int pipeWithoutReader() {
    // Writing to such a pipe raises SIGPIPE, or fails with EPIPE where that signal is ignored.
    std::array<int, 2> ends{};
    if (::pipe2(ends.data(), O_CLOEXEC) != 0) {
        return -1;
    }
    ::close(ends[0]);
    return ends[1];
}

std::string seconds(std::chrono::steady_clock::duration span) {
    const double value = std::chrono::duration<double>(span).count();
    std::array<char, 32> text{};
    // Three decimals in fixed notation, whatever the locale: 1.5 seconds gives "1.500 s".
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3);
    return std::string(text.data(), written.ptr) + " s";
}

}  // namespace

ChildProcess::ChildProcess(const SpawnRequest& request)
    : program_(request.argv.empty() ? "" : request.argv.front()), logPath_(request.logPath) {
    if (request.argv.empty()) {
        throw std::runtime_error("nothing to start");
    }
    // exec wants writable char pointers, hence the copies. They are made before the fork, since
    // the child must not allocate memory.
    std::vector<std::string> argv = request.argv;
    std::vector<std::string> environment = request.environment;
    std::vector<char*> argvPointers = cStrings(argv);
    std::vector<char*> envPointers = cStrings(environment);
    const int logFd = openLog(request.logPath);
    // Normally the same descriptor as logFd, which is why the closes below compare the two:
    // closing one number twice could hit a descriptor opened in between.
    const int errFd = request.stderrWithoutReader ? pipeWithoutReader() : logFd;
    std::array<int, 2> report{-1, -1};
    if (logFd < 0 || errFd < 0 || ::pipe2(report.data(), O_CLOEXEC) != 0) {
        const std::string reason = std::strerror(errno);
        ::close(logFd);
        if (errFd != logFd) {
            ::close(errFd);
        }
        throw std::runtime_error("cannot prepare the start of " + program_ + " (log " +
                                 request.logPath + "): " + reason);
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        becomeChild(argvPointers.data(), envPointers.data(),
                    {request.stdoutFd >= 0 ? request.stdoutFd : logFd, errFd, request.inheritedFd,
                     report[1]});
    }
    // Kept before the closes below, which may overwrite errno.
    const int forkError = errno;
    ::close(logFd);
    if (errFd != logFd) {
        ::close(errFd);
    }
    ::close(report[1]);
    if (pid_ < 0) {
        ::close(report[0]);
        throw std::runtime_error("fork failed for " + program_ + ": " + std::strerror(forkError));
    }
    // These reads block until the child has run exec or given up. On success a full timespec is
    // followed by end of file, so the second read fails; a failed exec sends its errno after the
    // time, so the second read succeeds. End of file can come only because the parent has closed
    // its own writing end above.
    timespec started{};
    int execError = 0;
    const bool timed = readFully(report[0], &started, sizeof started);
    const bool failed = readFully(report[0], &execError, sizeof execError);
    ::close(report[0]);
    if (!timed || failed) {
        // The destructor does not run when the constructor throws, so the child is reaped here or
        // it would stay a zombie.
        int status = 0;
        ::waitpid(pid_, &status, 0);
        status_ = status;
        throw std::runtime_error("cannot start " + program_ + ": " + std::strerror(execError));
    }
    // libstdc++'s steady_clock reads CLOCK_MONOTONIC, the clock the child read.
    execTime_ = std::chrono::steady_clock::time_point(std::chrono::seconds(started.tv_sec) +
                                                      std::chrono::nanoseconds(started.tv_nsec));
}

ChildProcess::~ChildProcess() {
    stop();
}

bool ChildProcess::reap() const {
    // A pid can be reaped only once, so the first status is kept and answers later calls.
    if (status_) {
        return true;
    }
    int status = 0;
    // With WNOHANG the call gives 0 while the child is still running. endSeen_ is therefore the
    // moment the end was noticed, not when it happened.
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        endSeen_ = std::chrono::steady_clock::now();
    }
    return status_.has_value();
}

bool ChildProcess::running() const {
    return !reap();
}

std::string ChildProcess::state() const {
    return describeExit(reap() ? status_ : std::nullopt);
}

std::optional<int> ChildProcess::waitForExit(std::chrono::milliseconds timeout) {
    // The result of the wait is not needed: status_ stays empty when the time runs out.
    waitUntil([this] { return reap(); }, timeout);
    return status_;
}

int ChildProcess::wait() {
    int status = 0;
    if (!status_ && ::waitpid(pid_, &status, 0) == pid_) {
        status_ = status;
        endSeen_ = std::chrono::steady_clock::now();
    }
    // -1 stands for a waitpid that gave no status.
    return status_.value_or(-1);
}

void ChildProcess::signal(int signalNumber) {
    // Once the child is reaped, the system may give its pid to another process, which must not get
    // the signal.
    if (!status_) {
        ::kill(pid_, signalNumber);
    }
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
    // When this says the child is not reaped, its pid is still reserved, even if it ends before
    // the kill below.
    if (reap()) {
        return;
    }
    ::kill(pid_, SIGTERM);
    if (waitForExit(grace)) {
        return;
    }
    ::kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait without a time limit is for reaping the
    // child.
    wait();
}

std::string ChildProcess::lifetime() const {
    if (reap()) {
        // "At most", because a process that ended after 1.2 s but was first checked at 2 s is
        // given as 2.000 s.
        return "ended with " + state() + " at most " + seconds(endSeen_ - execTime_) +
               " after its start";
    }
    return "has been running for " + seconds(std::chrono::steady_clock::now() - execTime_);
}

std::string ChildProcess::report() const {
    std::string text = program_ + " (pid " + std::to_string(pid_) + ") " + lifetime();
    if (logPath_.empty()) {
        return text + "; it has no log";
    }
    return text + "; the end of its log " + logPath_ + ":\n" + lastLinesOf(logPath_);
}

std::string describeExit(const std::optional<int>& waitStatus) {
    if (!waitStatus) {
        return "running";
    }
    // The raw status packs the kind of end and its number: on Linux 256 reads as "exit 1" and 9 as
    // "signal 9". The -1 of a failed wait() is neither and ends up as "status -1".
    if (WIFEXITED(*waitStatus)) {
        return "exit " + std::to_string(WEXITSTATUS(*waitStatus));
    }
    if (WIFSIGNALED(*waitStatus)) {
        return "signal " + std::to_string(WTERMSIG(*waitStatus));
    }
    return "status " + std::to_string(*waitStatus);
}

}  // namespace quil::harness
