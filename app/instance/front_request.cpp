#include "app/instance/front_request.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstdlib>

#include "app/instance/front_message.h"
#include "app/instance/front_socket.h"

namespace quil::app {

namespace {

using Clock = std::chrono::steady_clock;

bool waitUntilWritable(int fd, Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) {
        return false;
    }
    pollfd entry{fd, POLLOUT, 0};
    return ::poll(&entry, 1, static_cast<int>(left.count())) > 0 && (entry.revents & POLLOUT);
}

std::string_view variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

bool requestFront(const std::string& socketPath, std::string_view startupId,
                  std::chrono::milliseconds timeout) {
    const auto deadline = Clock::now() + timeout;
    const UniqueFd fd = connectWithoutWaiting(socketPath);
    if (!fd.valid()) {
        return false;
    }
    const std::string line = frontRequestLine(startupId);
    std::string_view unsent = line;
    while (!unsent.empty()) {
        const ssize_t sent =
            ::send(fd.get(), unsent.data(), unsent.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (sent > 0) {
            unsent.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        const bool mayRetry = sent < 0 && (errno == EAGAIN || errno == EINTR);
        if (!mayRetry || !waitUntilWritable(fd.get(), deadline)) {
            return false;
        }
    }
    return true;
}

std::string_view launcherStartupId() {
    const std::string_view startupId = variable("DESKTOP_STARTUP_ID");
    return startupId.empty() ? variable("XDG_ACTIVATION_TOKEN") : startupId;
}

}  // namespace quil::app
