/*
 * Starts helper servers and waits for the one line they write on a pipe when ready.
 */
#include "bench/startup/ready_line.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace quil::bench {

std::string readReadyLine(int fd, int timeoutMs) {
    std::string line;
    pollfd watched{fd, POLLIN, 0};
    while (poll(&watched, 1, timeoutMs) > 0) {
        char c = 0;
        // Reading single bytes leaves whatever follows the newline in the pipe. If the server
        // closes its end early, read returns 0 and the partial line is dropped.
        if (read(fd, &c, 1) != 1) {
            return {};
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
    return {};
}

std::vector<std::string> inheritedEnvironment() {
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        result.emplace_back(*entry);
    }
    return result;
}

std::string startReporting(
    const std::function<std::vector<std::string>(const std::string&)>& argvFor,
    std::unique_ptr<LaunchedProcess>& process, int timeoutMs) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for a helper server");
    }
    // Both pipe ends are close-on-exec; naming the writing end as inheritedFd lets only that one
    // through to the server.
    const LaunchRequest request{argvFor(std::to_string(ready[1])), inheritedEnvironment(),
                                ready[1]};
    try {
        process = std::make_unique<LaunchedProcess>(request);
    } catch (...) {
        close(ready[0]);
        close(ready[1]);
        throw;
    }
    // With our copy closed, a server that dies ends the wait at once instead of at the timeout.
    close(ready[1]);
    std::string line = readReadyLine(ready[0], timeoutMs);
    close(ready[0]);
    return line;
}

}  // namespace quil::bench
