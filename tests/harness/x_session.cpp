#include "tests/harness/x_session.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "tests/harness/log_tail.h"
#include "tests/harness/wait_until.h"

namespace quil::harness {

namespace {

// Xvfb and dbus-daemon write one line to the descriptor once they accept clients: the display
// number, the bus address.
std::string readFirstLine(int fd, const std::string& what) {
    std::string text;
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
        throw std::runtime_error(what + " did not come up");
    }
    return text.substr(0, text.find('\n'));
}

using CommandWithFd = std::function<std::vector<std::string>(const std::string& fd)>;

// Starts the command, given the write end of a pipe to report on, and returns it with the line it
// wrote there.
std::unique_ptr<ChildProcess> startReporting(const CommandWithFd& command,
                                             const std::vector<std::string>& environment,
                                             const std::string& logPath, std::string& line) {
    std::array<int, 2> fds{};
    if (::pipe2(fds.data(), O_CLOEXEC) != 0) {
        throw std::runtime_error("pipe2 failed");
    }
    const std::vector<std::string> argv = command(std::to_string(fds[1]));
    std::unique_ptr<ChildProcess> child;
    try {
        child = std::make_unique<ChildProcess>(SpawnRequest{argv, environment, logPath, fds[1]});
        ::close(fds[1]);
        fds[1] = -1;
        line = readFirstLine(fds[0], argv.front());
    } catch (...) {
        ::close(fds[0]);
        if (fds[1] >= 0) {
            ::close(fds[1]);
        }
        throw;
    }
    ::close(fds[0]);
    return child;
}

std::string pathVariable() {
    const char* path = std::getenv("PATH");
    return std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin");
}

// The session's own home and cache: Mesa, in the X server and the compositors, writes its
// shader cache to the home of the password database unless XDG_CACHE_HOME says otherwise.
std::vector<std::string> homeVariables(const std::filesystem::path& workDir) {
    return {"HOME=" + workDir.string(), "XDG_CACHE_HOME=" + (workDir / ".cache").string()};
}

// What the X server and the session bus start with.
std::vector<std::string> serverEnvironment(const std::filesystem::path& workDir) {
    std::vector<std::string> environment = homeVariables(workDir);
    environment.push_back(pathVariable());
    return environment;
}

}  // namespace

XSession::XSession(const std::filesystem::path& workDir, std::vector<std::string> screens)
    : workDir_(workDir),
      screens_(std::move(screens)),
      windowManagerRecipe_(chosenWindowManager(workDir)),
      xwayland_(xwaylandReportOf(windowManagerRecipe_, workDir)) {
    // A second try starts every program afresh, the X server on a display of its own choosing;
    // the first try's failure stays in the test's output.
    for (int attempt = 1;; ++attempt) {
        try {
            if (rootShowsTheScreen()) {
                startServer();
                startSessionBus();
                startWindowManager();
            } else {
                startSessionBus();
                startCompositor();
            }
            return;
        } catch (const std::runtime_error& failure) {
            windowManager_.reset();
            sessionBus_.reset();
            server_.reset();
            if (attempt == 2) {
                throw;
            }
            std::cerr << "the session's first try failed, a second starts anew: " << failure.what()
                      << '\n';
        }
    }
}

std::vector<std::string> XSession::environment() const {
    std::vector<std::string> environment{pathVariable(), "DISPLAY=" + display_,
                                         "DBUS_SESSION_BUS_ADDRESS=" + busAddress_, "LC_ALL=C"};
    const std::vector<std::string> home = homeVariables(workDir_);
    environment.insert(environment.end(), home.begin(), home.end());
    if (!waylandDisplay_.empty()) {
        environment.insert(environment.end(),
                           {"XAUTHORITY=" + xAuthority_, "WAYLAND_DISPLAY=" + waylandDisplay_,
                            "XDG_SESSION_TYPE=wayland"});
    }
    environment.insert(environment.end(), windowManagerRecipe_.environment.begin(),
                       windowManagerRecipe_.environment.end());
    return environment;
}

ToolResult XSession::run(const std::vector<std::string>& argv) const {
    return runTool(argv, environment());
}

void XSession::startServer() {
    std::string number;
    // Without -noreset the server resets whenever its last client leaves, and a reset drops
    // every connection still in its handshake: a probe that ends just as the window manager
    // connects takes the window manager's connection down with it.
    std::vector<std::string> arguments{"-nolisten", "tcp", "-noreset"};
    for (std::size_t screen = 0; screen < screens_.size(); ++screen) {
        arguments.insert(arguments.end(), {"-screen", std::to_string(screen), screens_[screen]});
    }
    server_ = startReporting(
        [&arguments](const std::string& fd) {
            std::vector<std::string> argv{"Xvfb", "-displayfd", fd};
            argv.insert(argv.end(), arguments.begin(), arguments.end());
            return argv;
        },
        serverEnvironment(workDir_), (workDir_ / "xvfb.log").string(), number);
    display_ = ":" + number;
    waitUntilServerAnswers();
}

void XSession::waitUntilServerAnswers() {
    ToolResult probe;
    const bool answers = waitUntil(
        [&] {
            return !server_->running() ||
                   (probe = run({"xprop", "-root", "-len", "0", "_NET_SUPPORTED"})).succeeded();
        },
        3 * kPatience);
    if (!answers || !server_->running()) {
        throw std::runtime_error("waited for Xvfb on " + display_ +
                                 " to answer xprop -root; Xvfb is " + server_->state() +
                                 ", the last xprop ended with wait status " +
                                 std::to_string(probe.waitStatus) + "; the end of xvfb.log:\n" +
                                 lastLinesOf(workDir_ / "xvfb.log"));
    }
}

void XSession::startSessionBus() {
    sessionBus_ = startReporting(
        [](const std::string& fd) -> std::vector<std::string> {
            return {"dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=" + fd};
        },
        serverEnvironment(workDir_), (workDir_ / "dbus.log").string(), busAddress_);
}

void XSession::startCompositor() {
    display_.clear();
    waylandDisplay_.clear();
    std::filesystem::remove(xwayland_->file);
    std::vector<std::string> environment = this->environment();
    std::erase_if(environment, [](const std::string& entry) { return entry == "DISPLAY="; });
    environment.push_back("XDG_RUNTIME_DIR=" + xwayland_->runtimeDir.string());
    const std::string name = windowManagerRecipe_.name;
    windowManager_ = std::make_unique<ChildProcess>(SpawnRequest{
        windowManagerRecipe_.argv, environment, (workDir_ / (name + ".log")).string()});
    readXwaylandReport();
    waitUntilManaged();
    // Any local user may connect, as to Xvfb: programs run as another user cannot read the
    // cookie in the compositor's private runtime directory.
    if (!run({"xhost", "+local:"}).succeeded()) {
        throw std::runtime_error("xhost could not open " + display_ + " to local users");
    }
}

void XSession::readXwaylandReport() {
    const std::filesystem::path& report = xwayland_->file;
    const bool reported =
        waitUntil([&] { return !windowManager_->running() || std::filesystem::exists(report); },
                  3 * kPatience);
    std::ifstream lines(report);
    std::string waylandName;
    if (!std::getline(lines, display_) || !std::getline(lines, xAuthority_) ||
        !std::getline(lines, waylandName) || display_.empty() || waylandName.empty()) {
        throw std::runtime_error("waited for " + windowManagerRecipe_.name +
                                 "'s session command to report Xwayland in " + report.string() +
                                 "; " + (reported ? "the report is incomplete" : "none came") +
                                 ", " + windowManagerRecipe_.name + " is " +
                                 windowManager_->state() + "; " + lastLog());
    }
    waylandDisplay_ = (xwayland_->runtimeDir / waylandName).string();
}

void XSession::startWindowManager() {
    const std::string name = windowManagerRecipe_.name;
    windowManager_ = std::make_unique<ChildProcess>(SpawnRequest{
        windowManagerRecipe_.argv, environment(), (workDir_ / (name + ".log")).string()});
    waitUntilManaged();
}

void XSession::waitUntilManaged() {
    ToolResult probe;
    const bool managing = waitUntil(
        [&] {
            probe = run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
            return !windowManager_->running() ||
                   probe.output.find("window id") != std::string::npos;
        },
        3 * kPatience);
    if (!managing || !windowManager_->running()) {
        throw std::runtime_error(
            "waited for " + windowManagerRecipe_.name +
            " to set _NET_SUPPORTING_WM_CHECK on the root window of " + display_ +
            "; xprop saw \"" + probe.output.substr(0, probe.output.find('\n')) +
            "\" (wait status " + std::to_string(probe.waitStatus) + "), " +
            windowManagerRecipe_.name + " is " + windowManager_->state() + "; " + lastLog());
    }
}

std::string XSession::lastLog() const {
    const std::string name = windowManagerRecipe_.name;
    return "the end of " + name + ".log:\n" + lastLinesOf(workDir_ / (name + ".log"));
}

std::string XSession::logOf(const std::string& program) const {
    std::ifstream in(workDir_ / (program + ".log"));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quil::harness
