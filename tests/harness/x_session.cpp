// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/x_session.h"

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "tests/harness/environment.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/wait_until.h"

namespace quil::harness {

namespace {

// The session's own home and cache: Mesa, in the X server and the compositors, writes its
// shader cache to the home of the password database unless XDG_CACHE_HOME says otherwise.
std::vector<std::string> homeVariables(const std::filesystem::path& workDir) {
    return {"HOME=" + workDir.string(), "XDG_CACHE_HOME=" + (workDir / ".cache").string()};
}

// What the X server and the session bus start with.
std::vector<std::string> serverEnvironment(const std::filesystem::path& workDir) {
    // Neither DISPLAY nor the bus address can be here: they are known only once these programs
    // run.
    std::vector<std::string> environment = homeVariables(workDir);
    environment.push_back(pathVariable());
    return environment;
}

}  // namespace

// workDir has to exist already, since the configuration and the runtime directory are made
// directly in it. The recipe is chosen before the retry loop, so an unknown window manager name
// throws at once. xwayland_ is computed from windowManagerRecipe_ and must stay declared after it.
XSession::XSession(const std::filesystem::path& workDir, std::vector<std::string> screens)
    : workDir_(workDir),
      screens_(std::move(screens)),
      windowManagerRecipe_(chosenWindowManager(workDir)),
      xwayland_(xwaylandReportOf(windowManagerRecipe_, workDir)) {
    // A second try starts every program afresh, the X server on a display of its own choosing;
    // the first try's failure stays in the test's output.
    for (int attempt = 1;; ++attempt) {
        try {
            // The window manager needs both a display and the bus, so it comes last. A compositor
            // brings its own display and needs only the bus beforehand.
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
            // Stops the programs in the reverse order of their start, the window manager before
            // the bus and the server it is connected to. In a Wayland session server_ is null and
            // its reset does nothing.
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

// Built from the members as they are at the moment: before the server and the bus have started,
// their entries have empty values.
std::vector<std::string> XSession::environment() const {
    std::vector<std::string> environment{pathVariable(), "DISPLAY=" + display_,
                                         "DBUS_SESSION_BUS_ADDRESS=" + busAddress_, "LC_ALL=C"};
    const std::vector<std::string> home = homeVariables(workDir_);
    environment.insert(environment.end(), home.begin(), home.end());
    // waylandDisplay_ is filled only after a complete report, so it also tells that xAuthority_
    // belongs to the running compositor.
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
    server_ = std::make_unique<XvfbServer>(screens_, serverEnvironment(workDir_),
                                           (workDir_ / "xvfb.log").string(), 3 * kPatience);
    // Has to be set before the wait, whose xprop finds the server through environment().
    display_ = server_->display();
    waitUntilServerAnswers();
}

void XSession::waitUntilServerAnswers() {
    ToolResult probe;
    const bool answers = waitUntil(
        [&] {
            // A dead server ends the wait early instead of using up the 45 seconds. The property
            // need not exist: xprop succeeds once it has reached the server and asked.
            return !server_->process().running() ||
                   (probe = run({"xprop", "-root", "-len", "0", "_NET_SUPPORTED"})).succeeded();
        },
        3 * kPatience);
    // The wait also returns true when the process has ended, so running() is asked once more.
    if (!answers || !server_->process().running()) {
        throw std::runtime_error("waited for Xvfb on " + display_ +
                                 " to answer xprop -root; the last xprop ended with wait status " +
                                 std::to_string(probe.waitStatus) + "; " +
                                 server_->process().report());
    }
}

void XSession::startSessionBus() {
    sessionBus_ = std::make_unique<SessionBus>(serverEnvironment(workDir_),
                                               (workDir_ / "dbus.log").string(), 3 * kPatience);
    // environment() hands this on to the programs started from here on.
    busAddress_ = sessionBus_->address();
}

void XSession::startCompositor() {
    // A failed first try may have left its names here. With waylandDisplay_ empty, environment()
    // leaves out XAUTHORITY too, so xAuthority_ needs no clearing.
    display_.clear();
    waylandDisplay_.clear();
    // The first try's report would otherwise satisfy readXwaylandReport() at once, with a display
    // that is gone. A file that does not exist is no error.
    std::filesystem::remove(xwayland_->file);
    std::vector<std::string> environment = this->environment();
    // The cleared display_ yields the entry "DISPLAY="; without it the variable is unset rather
    // than empty.
    std::erase_if(environment, [](const std::string& entry) { return entry == "DISPLAY="; });
    environment.push_back("XDG_RUNTIME_DIR=" + xwayland_->runtimeDir.string());
    const std::string name = windowManagerRecipe_.name;
    windowManager_ = std::make_unique<ChildProcess>(SpawnRequest{
        windowManagerRecipe_.argv, environment, (workDir_ / (name + ".log")).string()});
    // Fills display_, which the xprop of waitUntilManaged() and the xhost below need.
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
    // The session command writes under another name and renames the file when it is done, so a
    // file that exists is a whole one.
    const bool reported =
        waitUntil([&] { return !windowManager_->running() || std::filesystem::exists(report); },
                  3 * kPatience);
    // If the file is missing, the first getline fails, so the check below covers that case as
    // well. An empty XAUTHORITY line is accepted; the other two must have text.
    std::ifstream lines(report);
    std::string waylandName;
    if (!std::getline(lines, display_) || !std::getline(lines, xAuthority_) ||
        !std::getline(lines, waylandName) || display_.empty() || waylandName.empty()) {
        throw std::runtime_error("waited for " + windowManagerRecipe_.name +
                                 "'s session command to report Xwayland in " + report.string() +
                                 "; " + (reported ? "the report is incomplete" : "none came") +
                                 "; " + windowManager_->report());
    }
    // "wayland-0" becomes workDir/wayland-runtime/wayland-0. Wayland clients take an absolute path
    // as it is, so they need no XDG_RUNTIME_DIR, which environment() does not set.
    waylandDisplay_ = (xwayland_->runtimeDir / waylandName).string();
}

void XSession::startWindowManager() {
    const std::string name = windowManagerRecipe_.name;
    // The log's name has to match the one logOf() builds, or windowManagerLog() would look in the
    // wrong place.
    windowManager_ = std::make_unique<ChildProcess>(SpawnRequest{
        windowManagerRecipe_.argv, environment(), (workDir_ / (name + ".log")).string()});
    waitUntilManaged();
}

void XSession::waitUntilManaged() {
    ToolResult probe;
    const bool managing = waitUntil(
        [&] {
            // The output decides, not the exit status: xprop also succeeds when the property is
            // not set, but prints "window id" only when it is. It runs before the check of the
            // process, so the message below has an answer to quote.
            probe = run({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"});
            return !windowManager_->running() ||
                   probe.output.find("window id") != std::string::npos;
        },
        3 * kPatience);
    if (!managing || !windowManager_->running()) {
        throw std::runtime_error("waited for " + windowManagerRecipe_.name +
                                 " to set _NET_SUPPORTING_WM_CHECK on the root window of " +
                                 display_ + "; xprop saw \"" +
                                 probe.output.substr(0, probe.output.find('\n')) +
                                 "\" (wait status " + std::to_string(probe.waitStatus) + "); " +
                                 windowManager_->report());
    }
}

std::string XSession::logOf(const std::string& program) const {
    return textOf(workDir_ / (program + ".log"));
}

}  // namespace quil::harness
