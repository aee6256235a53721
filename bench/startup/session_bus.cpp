/*
 * Runs dbus-daemon in the foreground as a child process and keeps the address it prints to the
 * descriptor it was given.
 */
#include "bench/startup/session_bus.h"

#include <stdexcept>

#include "bench/startup/ready_line.h"

namespace quil::bench {

namespace {

constexpr int kReadyTimeoutMs = 15000;

}  // namespace

SessionBus::SessionBus() {
    address_ = startReporting(
        [](const std::string& fd) -> std::vector<std::string> {
            return {"dbus-daemon", "--session", "--nofork", "--print-address=" + fd};
        },
        process_, kReadyTimeoutMs);
    // Throwing here means a constructed object has an address.
    if (address_.empty()) {
        throw std::runtime_error("dbus-daemon did not report an address (is dbus installed?)");
    }
}

}  // namespace quil::bench
