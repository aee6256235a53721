#include "tests/harness/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "tests/harness/c_strings.h"
#include "tests/harness/wait_until.h"

namespace quil::harness {

namespace {

int openLog(const std::string& path) {
    const char* target = path.empty() ? "/dev/null" : path.c_str();
    return ::open(target, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
}

// Runs in the child between fork and exec: async-signal-safe calls only.
[[noreturn]] void becomeChild(char** argv, char** envp, int logFd, int errFd, int inheritedFd) {
    // Also when the test process itself is killed, for instance by the CTest timeout.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nullFd = ::open("/dev/null", O_RDONLY);
    if (nullFd < 0 || ::dup2(nullFd, STDIN_FILENO) < 0 || ::dup2(logFd, STDOUT_FILENO) < 0 ||
        ::dup2(errFd, STDERR_FILENO) < 0) {
        ::_exit(126);
    }
    if (inheritedFd >= 0 && ::fcntl(inheritedFd, F_SETFD, 0) < 0) {
        ::_exit(126);
    }
    ::execvpe(argv[0], argv, envp);
    ::_exit(127);
}

}  // namespace

ChildProcess::ChildProcess(const SpawnRequest& request) {
    std::vector<std::string> argv = request.argv;
    std::vector<std::string> environment = request.environment;
    std::vector<char*> argvPointers = cStrings(argv);
    std::vector<char*> envPointers = cStrings(environment);
    const int logFd = openLog(request.logPath);
    if (logFd < 0) {
        throw std::runtime_error("cannot open the log " + request.logPath);
    }
    int errFd = logFd;
    if (request.stderrWithoutReader) {
        int ends[2];
        if (::pipe2(ends, O_CLOEXEC) != 0) {
            ::close(logFd);
            throw std::runtime_error(std::string("pipe failed: ") + std::strerror(errno));
        }
        ::close(ends[0]);
        errFd = ends[1];
    }
    pid_ = ::fork();
    if (pid_ == 0) {
        becomeChild(argvPointers.data(), envPointers.data(), logFd, errFd, request.inheritedFd);
    }
    ::close(logFd);
    if (errFd != logFd) {
        ::close(errFd);
    }
    if (pid_ < 0) {
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    }
}

ChildProcess::~ChildProcess() {
    stop();
}

bool ChildProcess::reap() const {
    if (status_) {
        return true;
    }
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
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
    waitUntil([this] { return reap(); }, timeout);
    return status_;
}

void ChildProcess::signal(int signalNumber) {
    if (!status_) {
        ::kill(pid_, signalNumber);
    }
}

void ChildProcess::stop(std::chrono::milliseconds grace) {
    if (reap()) {
        return;
    }
    ::kill(pid_, SIGTERM);
    if (waitForExit(grace)) {
        return;
    }
    ::kill(pid_, SIGKILL);
    int status = 0;
    if (::waitpid(pid_, &status, 0) == pid_) {
        status_ = status;
    }
}

std::string describeExit(const std::optional<int>& waitStatus) {
    if (!waitStatus) {
        return "running";
    }
    if (WIFEXITED(*waitStatus)) {
        return "exit " + std::to_string(WEXITSTATUS(*waitStatus));
    }
    if (WIFSIGNALED(*waitStatus)) {
        return "signal " + std::to_string(WTERMSIG(*waitStatus));
    }
    return "status " + std::to_string(*waitStatus);
}

}  // namespace quil::harness
