#include "bench/startup/xvfb_server.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <stdexcept>

#include "bench/startup/ready_line.h"

namespace quil::bench {

namespace {

constexpr int kReadyTimeoutMs = 15000;

// Xvfb writes the display number and a newline once it accepts connections.
std::string readDisplayNumber(int fd) {
    const std::string number = readReadyLine(fd, kReadyTimeoutMs);
    for (const char c : number) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return {};
        }
    }
    return number;
}

}  // namespace

XvfbServer::XvfbServer() {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for Xvfb");
    }
    LaunchRequest request{{"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0",
                           "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                          inheritedEnvironment(),
                          ready[1]};
    try {
        process_ = std::make_unique<LaunchedProcess>(request);
    } catch (...) {
        close(ready[0]);
        close(ready[1]);
        throw;
    }
    close(ready[1]);
    const std::string number = readDisplayNumber(ready[0]);
    close(ready[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not report a display");
    }
    display_ = ":" + number;
}

}  // namespace quil::bench
