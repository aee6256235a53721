// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/sway_session.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/harness/environment.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/wait_until.h"

namespace quil::harness {

namespace {

// Brings up a headless sway and then wayvnc on it, each as a child process, and gives clients the
// environment that reaches them. The constructor makes the runtime directory and the configuration
// first because sway needs both. startSway has to come before startVnc, since it learns the
// Wayland socket that wayvnc connects to; a start that fails throws out of the constructor. Both
// processes run with compositorEnvironment, while the tools started by run get the set from
// environment.
constexpr uid_t kUnprivileged = 65534;

// No pointer of its own until wayvnc adds one; focus stays where a click puts it. Once up, sway
// reports the names of its sockets, from the environment it gives its commands, in the file
// that QUIL_SWAY_REPORT names.
constexpr const char* kSwayConfig = R"(xwayland disable
output HEADLESS-1 resolution 1024x768 position 0 0
focus_follows_mouse no
exec printf '%s\n' "$WAYLAND_DISPLAY" "$SWAYSOCK" > "$QUIL_SWAY_REPORT.new" && mv "$QUIL_SWAY_REPORT.new" "$QUIL_SWAY_REPORT"
)";

bool asRoot() {
    return ::geteuid() == 0;
}

}  // namespace

SwaySession::SwaySession(const std::filesystem::path& workDir)
    : workDir_(workDir), runtimeDir_(workDir / "sway-runtime") {
    std::filesystem::create_directory(runtimeDir_);
    // A runtime directory is meant to be open to its owner alone, and create_directory by itself
    // leaves the mode to the umask.
    std::filesystem::permissions(runtimeDir_, std::filesystem::perms::owner_all);
    // Only as root do sway and wayvnc run as another user, who must then own the directory to
    // create sockets in it.
    if (asRoot() && ::chown(runtimeDir_.c_str(), kUnprivileged, kUnprivileged) != 0) {
        throw std::runtime_error("cannot hand over " + runtimeDir_.string());
    }
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before sway reads it.
    std::ofstream(workDir_ / "sway-config") << kSwayConfig;
    startSway();
    startVnc();
}

std::vector<std::string> SwaySession::environment() const {
    return {pathVariable(), "WAYLAND_DISPLAY=" + waylandDisplay_, "SWAYSOCK=" + swaySocket_,
            "HOME=" + workDir_.string(), "LC_ALL=C"};
}

ToolResult SwaySession::run(const std::vector<std::string>& argv) const {
    return runTool(argv, environment());
}

std::string SwaySession::compositorLog() const {
    return lastLinesOf(workDir_ / "sway.log");
}

std::vector<std::string> SwaySession::asSessionUser(std::vector<std::string> argv) const {
    if (asRoot()) {
        const std::string id = std::to_string(kUnprivileged);
        // setpriv changes the ids and then executes the program in its own place, so the child's
        // pid stays the same. The parent-death signal is set here because a change of credentials
        // clears one set earlier.
        argv.insert(argv.begin(), {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups",
                                   "--pdeathsig=SIGKILL", "--"});
    }
    return argv;
}

std::vector<std::string> SwaySession::compositorEnvironment() const {
    // HOME and the cache lie in the runtime directory because the session's user owns it. The WLR
    // variables let sway start without a display, a GPU or input devices.
    return {pathVariable(),
            "HOME=" + runtimeDir_.string(),
            "XDG_CACHE_HOME=" + (runtimeDir_ / ".cache").string(),
            "XDG_RUNTIME_DIR=" + runtimeDir_.string(),
            "WLR_BACKENDS=headless",
            "WLR_RENDERER=pixman",
            "WLR_LIBINPUT_NO_DEVICES=1",
            "LC_ALL=C"};
}

void SwaySession::startSway() {
    const std::filesystem::path log = workDir_ / "sway.log";
    const std::filesystem::path report = runtimeDir_ / "sockets";
    std::vector<std::string> environment = compositorEnvironment();
    // The IPC socket is one the test names; sway takes it from SWAYSOCK when nothing is there.
    environment.insert(environment.end(), {"SWAYSOCK=" + (runtimeDir_ / "sway-ipc.sock").string(),
                                           "QUIL_SWAY_REPORT=" + report.string()});
    sway_ = std::make_unique<ChildProcess>(
        SpawnRequest{asSessionUser({"sway", "-c", (workDir_ / "sway-config").string()}),
                     environment, log.string()});
    // A sway that exits ends the wait early as well. The configuration writes the report under
    // another name and then renames it, so once the file exists both of its lines are there.
    const bool reported = waitUntil(
        [&] { return !sway_->running() || std::filesystem::exists(report); }, 3 * kPatience);
    std::ifstream lines(report);
    std::string waylandName;
    // The wait also succeeds when sway has died, hence the second look at running(). The lines are
    // read in the order the configuration prints them: the Wayland display, then the IPC socket.
    if (!reported || !sway_->running() || !std::getline(lines, waylandName) ||
        !std::getline(lines, swaySocket_) || waylandName.empty() || swaySocket_.empty()) {
        throw std::runtime_error("waited for sway to report its sockets in " + report.string() +
                                 "; " + (reported ? "the report is incomplete" : "none came") +
                                 "; " + sway_->report());
    }
    // A bare name is relative to XDG_RUNTIME_DIR, which environment() does not pass on, so
    // wayland-1 becomes the full path of wayland-1 in the runtime directory.
    waylandDisplay_ =
        waylandName.starts_with('/') ? waylandName : (runtimeDir_ / waylandName).string();
    // A reported name does not yet prove that the socket answers, so one request goes through it.
    // run() builds its environment from waylandDisplay_ and swaySocket_, which therefore have to
    // be set by now.
    const ToolResult version = run({"swaymsg", "-t", "get_version"});
    if (!version.succeeded()) {
        throw std::runtime_error("sway reported " + swaySocket_ +
                                 " but swaymsg -t get_version there ended with wait status " +
                                 std::to_string(version.waitStatus) + "; " + sway_->report());
    }
}

void SwaySession::startVnc() {
    const std::filesystem::path log = workDir_ / "wayvnc.log";
    std::vector<std::string> environment = compositorEnvironment();
    environment.push_back("WAYLAND_DISPLAY=" + waylandDisplay_);
    vnc_ = std::make_unique<ChildProcess>(SpawnRequest{
        asSessionUser({"wayvnc", "--unix-socket", vncSocket()}), environment, log.string()});
    // The socket's file appearing is the sign that wayvnc is up; an early exit ends the wait too,
    // so running() is asked again below.
    const bool up = waitUntil([&] {
        return !vnc_->running() || std::filesystem::exists(std::filesystem::path(vncSocket()));
    });
    if (!up || !vnc_->running()) {
        throw std::runtime_error("waited for wayvnc to make " + vncSocket() + "; " +
                                 (up ? "" : "none came, ") + vnc_->report());
    }
}

}  // namespace quil::harness
