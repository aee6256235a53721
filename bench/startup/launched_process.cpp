/*
 * Starts a program with fork and exec and looks after the child until it is reaped. The child
 * reports on a close-on-exec pipe: first the time just before exec, then an error number only if
 * exec fails. The constructor reads both, so it returns only once the program has started, or
 * throws. After that running(), stop() and the destructor all go through reap(), which remembers
 * in reaped_ that the pid is no longer ours.
 */
#include "bench/startup/launched_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace quil::bench {

namespace {

// The pointers borrow the strings' memory, so the texts must outlive the result and stay
// unchanged. exec finds the end of each list by the null pointer.
std::vector<char*> pointers(const std::vector<std::string>& texts) {
    std::vector<char*> result;
    result.reserve(texts.size() + 1);
    for (const std::string& text : texts) {
        result.push_back(const_cast<char*>(text.c_str()));
    }
    result.push_back(nullptr);
    return result;
}

// Returns false on an error or when the writers have closed the pipe before size bytes came. Short
// reads are continued and interrupted ones repeated.
bool readFully(int fd, void* buffer, std::size_t size) {
    auto* bytes = static_cast<char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = read(fd, bytes + done, size - done);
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

// Runs in the forked child: only async-signal-safe calls from here on.
[[noreturn]] void execChild(char* const* argv, char* const* envp, int nullFd, int inheritedFd,
                            int reportFd) {
    dup2(nullFd, STDIN_FILENO);
    dup2(nullFd, STDOUT_FILENO);
    dup2(nullFd, STDERR_FILENO);
    if (inheritedFd >= 0) {
        // Clearing the flags drops close-on-exec in the child alone; the parent's descriptor keeps
        // its setting.
        fcntl(inheritedFd, F_SETFD, 0);
    }
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    if (write(reportFd, &now, sizeof now) == static_cast<ssize_t>(sizeof now)) {
        execvpe(argv[0], argv, envp);
    }
    const int error = errno;
    (void)!write(reportFd, &error, sizeof error);
    // _exit skips the exit handlers and stream buffers copied from the parent, which would
    // otherwise run or be flushed twice.
    _exit(127);
}

}  // namespace

LaunchedProcess::LaunchedProcess(const LaunchRequest& request) {
    if (request.argv.empty()) {
        throw std::runtime_error("nothing to start");
    }
    // Both lists are built before the fork, since the child must not allocate memory.
    const std::vector<char*> argv = pointers(request.argv);
    const std::vector<char*> envp = pointers(request.environment);
    const int nullFd = open("/dev/null", O_RDWR | O_CLOEXEC);
    int report[2];
    if (nullFd < 0 || pipe2(report, O_CLOEXEC) != 0) {
        throw std::runtime_error(std::string("cannot prepare a start: ") + std::strerror(errno));
    }
    pid_ = fork();
    if (pid_ == 0) {
        execChild(argv.data(), envp.data(), nullFd, request.inheritedFd, report[1]);
    }
    close(nullFd);
    // While the parent held this end open, the second read below would never see the end of the
    // pipe.
    close(report[1]);
    if (pid_ < 0) {
        close(report[0]);
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    }
    timespec started{};
    int execError = 0;
    const bool timed = readFully(report[0], &started, sizeof started);
    // A successful exec closes the child's writing end, so this read finds the end of the pipe and
    // returns false. Receiving a number means that exec failed.
    const bool failed = readFully(report[0], &execError, sizeof execError);
    close(report[0]);
    if (!timed || failed) {
        // The destructor does not run when a constructor throws, so the child is reaped here.
        waitpid(pid_, nullptr, 0);
        reaped_ = true;
        throw std::runtime_error("cannot start " + request.argv.front() + ": " +
                                 std::strerror(execError));
    }
    // libstdc++'s steady_clock reads CLOCK_MONOTONIC, the clock the child read.
    execTime_ = std::chrono::steady_clock::time_point(std::chrono::seconds(started.tv_sec) +
                                                      std::chrono::nanoseconds(started.tv_nsec));
}

LaunchedProcess::~LaunchedProcess() {
    stop();
}

bool LaunchedProcess::reap() {
    // A reaped pid can be given to another process, so it must not be waited for or signalled
    // again.
    if (reaped_) {
        return true;
    }
    int status = 0;
    reaped_ = waitpid(pid_, &status, WNOHANG) == pid_;
    return reaped_;
}

bool LaunchedProcess::running() {
    return !reap();
}

void LaunchedProcess::stop(std::chrono::milliseconds grace) {
    if (!running()) {
        return;
    }
    kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    while (running() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // SIGKILL cannot be caught or ignored, so the wait may block here.
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        reaped_ = true;
    }
}

}  // namespace quil::bench
