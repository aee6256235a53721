/*
 * Brings up a private X display for the tests and holds the processes behind it. The constructor
 * starts the server first, because the window manager finds the display through environment(),
 * whose DISPLAY value is complete only once the server has reported its number over a pipe. Both
 * starts then wait for a sign of readiness and throw std::runtime_error when it does not come, so
 * a constructed session can take clients at once through run().
 */
#include "x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "wait_until.h"

namespace quil::e2e {

namespace {

constexpr const char* kOpenboxRc = R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew><followMouse>no</followMouse></focus>
  <placement><policy>Smart</policy></placement>
  <mouse>
    <context name="Frame">
      <mousebind button="A-Middle" action="Press"><action name="Close"/></mousebind>
    </context>
  </mouse>
</openbox_config>
)";

// Xvfb writes the display number and a newline to the descriptor once it accepts clients.
std::string readDisplayNumber(int fd) {
    std::string text;
    // The poll does not block, so waitUntil keeps control of the time limit. A read that gives no
    // bytes means the writing end has closed or failed: the wait stops early and the newline check
    // below throws.
    const bool gotLine = waitUntil([&] {
        pollfd entry{fd, POLLIN, 0};
        if (::poll(&entry, 1, 0) > 0) {
            std::array<char, 32> buffer{};
            const ssize_t got = ::read(fd, buffer.data(), buffer.size());
            if (got <= 0) {
                return true;
            }
            text.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return text.find('\n') != std::string::npos;
    });
    if (!gotLine || text.find('\n') == std::string::npos) {
        throw std::runtime_error("Xvfb did not report a display number");
    }
    // "99\n" gives "99", which startServer() turns into the display ":99".
    return text.substr(0, text.find('\n'));
}

std::string pathVariable() {
    const char* path = std::getenv("PATH");
    return std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin");
}

}  // namespace

XSession::XSession(const std::filesystem::path& workDir) : workDir_(workDir) {
    startServer();
    startWindowManager();
}

std::vector<std::string> XSession::environment() const {
    return {pathVariable(), "DISPLAY=" + display_, "HOME=" + workDir_.string(), "LC_ALL=C"};
}

ToolResult XSession::run(const std::vector<std::string>& argv) const {
    return runTool(argv, environment());
}

void XSession::startServer() {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed");
    }
    // The pipe is close-on-exec, so the server needs both the number in its arguments and the
    // descriptor itself handed over in the request.
    SpawnRequest request{{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                          "1024x768x24", "-nolisten", "tcp"},
                         {pathVariable()},
                         (workDir_ / "xvfb.log").string(),
                         fds[1]};
    server_ = std::make_unique<ChildProcess>(request);
    ::close(fds[1]);
    // The parent's writing end has to be closed before this read; while it stayed open, a server
    // that died would never show up as end of file.
    try {
        display_ = ":" + readDisplayNumber(fds[0]);
    } catch (...) {
        ::close(fds[0]);
        throw;
    }
    ::close(fds[0]);
}

void XSession::startWindowManager() {
    const std::filesystem::path rc = workDir_ / "openbox-rc.xml";
    // The temporary stream is destroyed at the end of this statement, so the file is flushed and
    // closed before openbox reads it.
    std::ofstream(rc) << kOpenboxRc;
    windowManager_ = std::make_unique<ChildProcess>(
        SpawnRequest{{"openbox", "--sm-disable", "--config-file", rc.string()},
                     environment(),
                     (workDir_ / "openbox.log").string()});
    // A loaded machine (a parallel sanitizer run) can take a while to bring openbox up.
    const bool managing = waitUntil(
        [this] {
            // xprop prints "window id" only once a window manager has set this property on the
            // root window.
            return run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).output.find("window id") !=
                   std::string::npos;
        },
        3 * kPatience);
    if (!managing) {
        std::ifstream log(workDir_ / "openbox.log");
        const std::string said((std::istreambuf_iterator<char>(log)),
                               std::istreambuf_iterator<char>());
        throw std::runtime_error("openbox did not take over the display " + display_ + ": " + said);
    }
}

}  // namespace quil::e2e
