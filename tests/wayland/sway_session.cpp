/*
 * Brings up a headless sway with a wayvnc attached to it and runs command-line tools against them.
 * The constructor prepares the runtime directory and the configuration, then starts sway and,
 * after it, wayvnc, which needs the display found while waiting for sway. The socket paths found
 * there stay in members, from which the tools' environment is built. Under root both servers run
 * as an unprivileged user, while the tools keep the test's own. A server that does not come up
 * ends the constructor with an exception that carries its log.
 */
#include "sway_session.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "tests/e2e/wait_until.h"

namespace quil::wayland {

using e2e::kPatience;
using e2e::SpawnRequest;
using e2e::waitUntil;

namespace {

constexpr uid_t kUnprivileged = 65534;

// No pointer of its own until wayvnc adds one; focus stays where a click puts it.
constexpr const char* kSwayConfig = R"(xwayland disable
output HEADLESS-1 resolution 1024x768 position 0 0
focus_follows_mouse no
)";

bool asRoot() {
    return ::geteuid() == 0;
}

std::string pathVariable() {
    const char* path = std::getenv("PATH");
    return std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin");
}

// The socket in the directory whose name starts with the prefix, "" while there is none.
std::string socketIn(const std::filesystem::path& dir, const std::string& prefix) {
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // libwayland keeps a lock file such as wayland-1.lock beside the socket wayland-1; the
        // type check passes over it.
        if (name.starts_with(prefix) && entry.is_socket()) {
            // The full path lets clients with another XDG_RUNTIME_DIR connect, since libwayland
            // takes an absolute WAYLAND_DISPLAY as it is.
            return entry.path().string();
        }
    }
    return {};
}

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

SwaySession::SwaySession(const std::filesystem::path& workDir)
    : workDir_(workDir), runtimeDir_(workDir / "sway-runtime") {
    std::filesystem::create_directory(runtimeDir_);
    std::filesystem::permissions(runtimeDir_, std::filesystem::perms::owner_all);
    // sway creates its sockets in here, so under root its user must own the directory, which is
    // closed to others.
    if (asRoot() && ::chown(runtimeDir_.c_str(), kUnprivileged, kUnprivileged) != 0) {
        throw std::runtime_error("cannot hand over " + runtimeDir_.string());
    }
    // The temporary stream closes at the end of this statement, so the file is complete before
    // sway reads it.
    std::ofstream(workDir_ / "sway-config") << kSwayConfig;
    startSway();
    startVnc();
}

std::vector<std::string> SwaySession::environment() const {
    return {pathVariable(), "WAYLAND_DISPLAY=" + waylandDisplay_, "SWAYSOCK=" + swaySocket_,
            "HOME=" + workDir_.string(), "LC_ALL=C"};
}

ToolResult SwaySession::run(const std::vector<std::string>& argv) const {
    return support::runTool(argv, environment());
}

std::vector<std::string> SwaySession::asSessionUser(std::vector<std::string> argv) const {
    if (asRoot()) {
        const std::string id = std::to_string(kUnprivileged);
        // The kernel clears a parent-death signal when a process changes its ids, so setpriv has
        // to set it along with them.
        argv.insert(argv.begin(), {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups",
                                   "--pdeathsig=SIGKILL", "--"});
    }
    return argv;
}

std::vector<std::string> SwaySession::compositorEnvironment() const {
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
    sway_ = std::make_unique<ChildProcess>(
        SpawnRequest{asSessionUser({"sway", "-c", (workDir_ / "sway-config").string()}),
                     compositorEnvironment(), log.string()});
    // A sway that has died ends the wait too, rather than using up the time; hence the second look
    // at running() below. swaymsg is tried only once both sockets exist, as run() passes their
    // paths on.
    const bool up = waitUntil(
        [&] {
            waylandDisplay_ = socketIn(runtimeDir_, "wayland-");
            swaySocket_ = socketIn(runtimeDir_, "sway-ipc.");
            return !sway_->running() || (!waylandDisplay_.empty() && !swaySocket_.empty() &&
                                         run({"swaymsg", "-t", "get_version"}).succeeded());
        },
        3 * kPatience);
    if (!up || !sway_->running()) {
        throw std::runtime_error("sway did not come up: " + contentsOf(log));
    }
}

void SwaySession::startVnc() {
    const std::filesystem::path log = workDir_ / "wayvnc.log";
    std::vector<std::string> environment = compositorEnvironment();
    // The list holds sway's own settings, which name no display; wayvnc needs this one to attach
    // as a client.
    environment.push_back("WAYLAND_DISPLAY=" + waylandDisplay_);
    vnc_ = std::make_unique<ChildProcess>(SpawnRequest{
        asSessionUser({"wayvnc", "--unix-socket", vncSocket()}), environment, log.string()});
    const bool up = waitUntil([&] {
        return !vnc_->running() || std::filesystem::exists(std::filesystem::path(vncSocket()));
    });
    if (!up || !vnc_->running()) {
        throw std::runtime_error("wayvnc did not come up: " + contentsOf(log));
    }
}

}  // namespace quil::wayland
