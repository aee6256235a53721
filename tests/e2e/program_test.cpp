// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_test.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "face.h"
#include "tests/harness/environment.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/pointer.h"
#include "tests/harness/screen_from_windows.h"
#include "tests/harness/session_tools.h"
#include "tests/harness/tested_program.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {

namespace {

// Starts the tested program in an X session and temporary folders of its own, and lets tests find,
// move, drag and photograph its window. SetUp builds the folders and the session; launch then puts
// together command line and environment from settings kept in members, so shell commands,
// variables and the unprivileged user count only for later launches. A program's index in
// programs_ also names its log file, so the order of that list must not change. Points on the face
// become screen points through the window's current place.
std::string programLog(const std::filesystem::path& dir, std::size_t number) {
    return (dir / ("program-" + std::to_string(number) + ".log")).string();
}

// Hands the tree to the other user, links themselves and not their targets.
void giveAway(const std::filesystem::path& tree, uid_t user) {
    if (::lchown(tree.c_str(), user, user) != 0) {
        throw std::runtime_error("cannot hand over " + tree.string());
    }
    // symlink_status does not follow links, so a link to a directory is handed over itself but
    // never entered.
    if (std::filesystem::is_directory(std::filesystem::symlink_status(tree))) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(tree)) {
            giveAway(entry.path(), user);
        }
    }
}

}  // namespace

// Root gets an unprivileged id, anyone else their own; a result equal to geteuid() therefore tells
// callers that no switch of user is needed.
uid_t ProgramTest::otherUser() {
    constexpr uid_t kUnprivileged = 65534;
    return ::geteuid() == 0 ? kUnprivileged : ::geteuid();
}

// A skip returns from this function only and leaves x_ null, so a derived SetUp has to check
// IsSkipped() before it uses the session.
void ProgramTest::SetUp() {
    if (const std::string missing = missingSessionTool(); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    temp_ = std::make_unique<TestFolder>();
    home_ = temp_->makeDirectory("home", 0700);
    runtime_ = temp_->makeDirectory("runtime", 0700);
    state_ = temp_->makeDirectory("state", 0700);
    x_ = std::make_unique<XSession>(temp_->makeDirectory("x"), screens_);
}

void ProgramTest::TearDown() {
    // Programs stop in reverse order of their start, and before the logs are printed, so that the
    // logs include what they wrote while ending.
    for (auto it = programs_.rbegin(); it != programs_.rend(); ++it) {
        (*it)->stop();
    }
    if (HasFailure()) {
        printLogs();
    }
    // The session outlives its programs, and the folder goes last because the logs and the
    // session's directory lie in it.
    programs_.clear();
    x_.reset();
    temp_.reset();
}

void ProgramTest::printLogs() const {
    if (x_) {
        const std::string managerLog = x_->windowManagerLog();
        // The minimum keeps the start of substr from wrapping below zero: 5000 bytes print from
        // offset 2000, 200 bytes from 0.
        const std::size_t tail = std::min<std::size_t>(managerLog.size(), 3000);
        std::cerr << "--- end of the output of " << x_->windowManager() << " ---\n"
                  << managerLog.substr(managerLog.size() - tail) << '\n';
    }
    for (std::size_t i = 0; i < programs_.size(); ++i) {
        const std::string log = harness::textOf(programLog(workDir(), i));
        if (!log.empty()) {
            std::cerr << "--- output of start " << i << " ---\n" << log << '\n';
        }
    }
}

std::vector<std::string> ProgramTest::programEnvironment(const std::string& locale) const {
    std::vector<std::string> environment = x_->environment();
    // Inherited entries go first, since with a name listed twice getenv commonly finds the earlier
    // one.
    std::erase_if(environment, [](const std::string& entry) {
        return entry.starts_with("HOME=") || entry.starts_with("LC_ALL=");
    });
    environment.insert(environment.end(),
                       {"HOME=" + home_.string(), "XDG_RUNTIME_DIR=" + runtime_.string(),
                        "XDG_STATE_HOME=" + state_.string(), "LANG=" + locale, "LC_ALL=" + locale,
                        // Where Qt turns a runtime directory down, its own stays in the test's.
                        "TMPDIR=" + home_.string()});
    // In a Wayland session the calculator picks X11 by itself, as it does on a desktop.
    if (!x_->isWayland()) {
        environment.push_back("QT_QPA_PLATFORM=xcb");
    }
    for (const std::string& variable : variables_) {
        // The name keeps its "=", so setting "LANG=de" removes "LANG=..." but not "LANGUAGE=...".
        // A later setting of the same variable replaces an earlier one.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        std::erase_if(environment,
                      [&](const std::string& entry) { return entry.starts_with(name); });
        environment.push_back(variable);
    }
    // Sanitizer builds run here too and keep their settings.
    const std::vector<std::string> sanitizers = sanitizerVariables();
    environment.insert(environment.end(), sanitizers.begin(), sanitizers.end());
    return environment;
}

// The returned reference stays valid when further launches grow the vector, because each process
// is held by a unique_ptr; it ends with TearDown.
ChildProcess& ProgramTest::launch(const std::string& locale) {
    const std::string log = programLog(workDir(), programs_.size());
    std::vector<std::string> argv = {testedProgram()};
    if (!shellCommands_.empty()) {
        // After "sh -c script" the program's path becomes $0. The exec replaces the shell, so the
        // pid that waitForWindow searches for is the program's own.
        argv.insert(argv.begin(), {"sh", "-c", shellCommands_ + "\nexec \"$0\" \"$@\""});
    }
    if (unprivileged_ && otherUser() != ::geteuid()) {
        const std::string id = std::to_string(otherUser());
        // Put in front of the shell, if there is one, so that the shell commands run as the other
        // user too.
        argv.insert(argv.begin(),
                    {"setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups", "--"});
    }
    SpawnRequest request{argv, programEnvironment(locale), log};
    request.stderrWithoutReader = stderrWithoutReader_;
    programs_.push_back(std::make_unique<ChildProcess>(request));
    return *programs_.back();
}

// Call it after SetUp, which makes the folders, and before launch. Mode 0711 lets the other user
// pass through the work directory to paths it knows without listing it.
void ProgramTest::runUnprivileged() {
    if (::chmod(workDir().c_str(), 0711) != 0) {
        throw std::runtime_error("cannot open " + workDir().string());
    }
    if (otherUser() != ::geteuid()) {
        for (const auto& tree : {home_, runtime_, state_}) {
            giveAway(tree, otherUser());
        }
    }
    unprivileged_ = true;
}

void ProgramTest::setProgramVariable(const std::string& name, const std::string& value) {
    variables_.push_back(name + "=" + value);
}

// The program is found by its address, so it must be one that launch returned in this test.
std::string ProgramTest::outputOf(const ChildProcess& program) const {
    const auto it = std::find_if(programs_.begin(), programs_.end(),
                                 [&](const auto& started) { return started.get() == &program; });
    return harness::textOf(programLog(workDir(), static_cast<std::size_t>(it - programs_.begin())));
}

// Polls the first visible window of the pid until the window manager has taken it over. On a
// time-out it records a failure without ending the test and returns an empty string, which callers
// must check.
std::string ProgramTest::waitForWindow(const ChildProcess& program) {
    std::string window;
    const bool managed = waitUntil([&] {
        const auto windows = visibleWindows(*x_, {"--pid", std::to_string(program.pid())});
        window = windows.empty() ? "" : windows.front();
        return !window.empty() && isManagedAndNormal(*x_, window);
    });
    if (!managed) {
        ADD_FAILURE() << "waited for a mapped window of pid " << program.pid() << " that "
                      << x_->windowManager() << " manages as a normal window; "
                      << (window.empty() ? "no visible window of the pid"
                                         : "window " + window + " shows, not yet managed")
                      << "; " << program.report();
        return {};
    }
    return window;
}

// A mapped window may not be painted yet, so this waits until one pixel of the background has its
// colour.
bool ProgramTest::waitForFace(const std::string& window) const {
    constexpr std::uint32_t kBackground = 0xFFE0C0;
    const Point spot = face::kBackgroundBottomLeft;
    return waitUntil([&] {
        return faceArea(window, {spot.x, spot.y, 1, 1}).at({0, 0}) == kBackground;
    });
}

std::string ProgramTest::launchWindow(const std::string& locale) {
    return waitForWindow(launch(locale));
}

std::optional<Point> ProgramTest::placeOf(const std::string& window) const {
    const auto info = windowInfo(*x_, window);
    if (!info) {
        return std::nullopt;
    }
    return info->absolute;
}

// A window that cannot be found has no place, which equals no point, so the wait goes on until it
// times out.
bool ProgramTest::waitForPlace(const std::string& window, Point place) const {
    return waitUntil([&] { return placeOf(window) == place; });
}

bool ProgramTest::moveToTheMiddle(const std::string& window) const {
    const Point middle{(1024 - face::kWidth) / 2, (768 - face::kHeight) / 2};
    x_->run({"xdotool", "windowmove", window, std::to_string(middle.x), std::to_string(middle.y)});
    return waitForPlace(window, middle);
}

// A window without a known place counts as being at the origin.
Point ProgramTest::onScreen(const std::string& window, Point onFace) const {
    return placeOf(window).value_or(Point{}) + face::kClientCorner + onFace;
}

bool ProgramTest::dragBy(const std::string& window, Point handle, Point travel) const {
    const Point place = placeOf(window).value_or(Point{});
    const Point start = onScreen(window, handle);
    pointer::moveTo(*x_, start);
    pointer::press(*x_, 1);
    bool followed = true;
    for (const Point step : pointer::stepsOf(start, travel, 4)) {
        pointer::moveTo(*x_, step);
        // The window must keep the pointer's offset: from (300, 200), a pointer moved by (10, 5)
        // requires (310, 205). After the first miss the && skips further waits, but the moves go
        // on and the button is still released.
        followed = followed && waitForPlace(window, place + (step - start));
    }
    pointer::release(*x_, 1);
    return followed;
}

Image ProgramTest::screenshot() const {
    if (!x_->rootShowsTheScreen()) {
        return screenFromWindows(*x_, 1024, 768);
    }
    // xwd walks the windows on the screen and gives up when one of them goes away meanwhile, as
    // a message box does when it is closed.
    ToolResult dump;
    for (int attempt = 0; attempt < 3; ++attempt) {
        dump = x_->run({"xwd", "-root", "-silent"});
        if (auto image = parseXwd(dump.output)) {
            return *image;
        }
    }
    ADD_FAILURE() << "xwd gave no readable screenshot (wait status " << dump.waitStatus << ")";
    // The failure is already recorded; a blank image of full size lets callers go on reading
    // pixels.
    return Image{1024, 768, std::vector<std::uint32_t>(1024 * 768)};
}

// The window's place is read before the screenshot is taken, so the window should be at rest.
Image ProgramTest::faceArea(const std::string& window, const Rect& onFace) const {
    const Point corner = onScreen(window, {onFace.x, onFace.y});
    return crop(screenshot(), {corner.x, corner.y, onFace.width, onFace.height});
}

}  // namespace quil::e2e
