#include "tests/harness/tool_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>

#include "tests/harness/c_strings.h"

namespace quil::harness {

namespace {

[[noreturn]] void becomeTool(char** argv, char** envp, int outFd) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nullFd = ::open("/dev/null", O_RDWR);
    if (nullFd < 0 || ::dup2(nullFd, STDIN_FILENO) < 0 || ::dup2(outFd, STDOUT_FILENO) < 0 ||
        ::dup2(nullFd, STDERR_FILENO) < 0) {
        ::_exit(126);
    }
    ::execvpe(argv[0], argv, envp);
    ::_exit(127);
}

// Reads until end of file; false when the deadline passed first.
bool readAll(int fd, std::string& output, std::chrono::seconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    std::array<char, 65536> buffer{};
    while (true) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            return false;
        }
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, static_cast<int>(left.count())) <= 0) {
            continue;
        }
        const ssize_t got = ::read(fd, buffer.data(), buffer.size());
        if (got <= 0) {
            return got == 0;
        }
        output.append(buffer.data(), static_cast<std::size_t>(got));
    }
}

}  // namespace

ToolResult runTool(const std::vector<std::string>& argv,
                   const std::vector<std::string>& environment, std::chrono::seconds timeout) {
    std::vector<std::string> args = argv;
    std::vector<std::string> env = environment;
    std::vector<char*> argPointers = cStrings(args);
    std::vector<char*> envPointers = cStrings(env);
    std::array<int, 2> pipeFds{};
    ToolResult result;
    if (::pipe2(pipeFds.data(), O_CLOEXEC) != 0) {
        return result;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        becomeTool(argPointers.data(), envPointers.data(), pipeFds[1]);
    }
    ::close(pipeFds[1]);
    if (pid < 0) {
        ::close(pipeFds[0]);
        return result;
    }
    const bool finished = readAll(pipeFds[0], result.output, timeout);
    ::close(pipeFds[0]);
    if (!finished) {
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    result.waitStatus = finished ? status : -1;
    return result;
}

}  // namespace quil::harness
