#include "bench/startup/session_bus.h"

#include <fcntl.h>
#include <unistd.h>

#include <stdexcept>

#include "bench/startup/ready_line.h"

namespace quil::bench {

namespace {

constexpr int kReadyTimeoutMs = 15000;

}  // namespace

SessionBus::SessionBus() {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for dbus-daemon");
    }
    LaunchRequest request{
        {"dbus-daemon", "--session", "--nofork", "--print-address=" + std::to_string(ready[1])},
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
    address_ = readReadyLine(ready[0], kReadyTimeoutMs);
    close(ready[0]);
    if (address_.empty()) {
        throw std::runtime_error("dbus-daemon did not report an address (is dbus installed?)");
    }
}

}  // namespace quil::bench
