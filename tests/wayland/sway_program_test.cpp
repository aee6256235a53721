// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sway_program_test.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string_view>

#include "tests/e2e/face.h"
#include "tests/harness/environment.h"
#include "tests/harness/log_tail.h"
#include "tests/harness/needed_tools.h"
#include "tests/harness/ppm_image.h"
#include "tests/harness/tested_program.h"
#include "tests/harness/wait_until.h"

namespace quil::wayland {

using harness::kPatience;
using harness::SpawnRequest;
using harness::waitUntil;

namespace {

// Out of the way of the window, which sway puts in the middle of the screen.
constexpr Point kAside{1020, 760};

}  // namespace

void SwayProgramTest::SetUp() {
    // A skip returns before anything is made; TearDown still runs then and meets null pointers and
    // an empty list of programs.
    const std::string missing = harness::missingTool({{"sway", "sway"},
                                                      {"swaymsg", "sway"},
                                                      {"wayvnc", "wayvnc"},
                                                      {"grim", "grim"},
                                                      {"jq", "jq"},
                                                      {"setpriv", "util-linux"},
                                                      {QUIL_QT_WAYLAND_PLUGIN, "qt6-wayland"}});
    if (!missing.empty()) {
        GTEST_SKIP() << missing;
    }
    temp_ = std::make_unique<harness::TestFolder>();
    // sway's user, unprivileged under root, reads its configuration and runtime directory here.
    if (::chmod(temp_->root().c_str(), 0711) != 0) {
        throw std::runtime_error("cannot open " + temp_->root().string());
    }
    home_ = temp_->makeDirectory("home", 0700);
    runtime_ = temp_->makeDirectory("runtime", 0700);
    state_ = temp_->makeDirectory("state", 0700);
    session_ = std::make_unique<SwaySession>(temp_->makeDirectory("session", 0711));
    // Each poll replaces the pointer with a new one, so a failed connection is dropped and tried
    // afresh. The one that connects stays for the test.
    ASSERT_TRUE(waitUntil([&] {
        pointer_ = std::make_unique<VncPointer>(session_->vncSocket());
        return pointer_->connected();
    })) << "no VNC connection to wayvnc";
}

void SwayProgramTest::TearDown() {
    // The programs stop, newest first, while sway still runs, and before their logs are read
    // below.
    for (auto it = programs_.rbegin(); it != programs_.rend(); ++it) {
        (*it)->stop();
    }
    if (HasFailure()) {
        // There is no session when its constructor threw, which also counts as a failure of the
        // test.
        if (session_) {
            std::cerr << "--- end of the output of sway ---\n" << session_->compositorLog() << '\n';
        }
        for (const auto& program : programs_) {
            // The Wayland requests make long logs; their end tells what went wrong.
            const std::string output = outputOf(*program);
            // The smaller of the two sizes keeps the subtraction from wrapping below zero: 10000
            // characters are cut from 6000 on, while 1500 are printed from 0, whole.
            std::cerr << "--- end of the output of start " << startNumber(*program) << " ---\n"
                      << output.substr(output.size() - std::min<std::size_t>(output.size(), 4000))
                      << '\n';
        }
    }
    // What uses the compositor goes before it, and the folder that holds the logs and sockets goes
    // last.
    programs_.clear();
    pointer_.reset();
    session_.reset();
    temp_.reset();
}

// The list is built anew at each launch, so a variable set between two starts reaches only the
// later one. WAYLAND_DEBUG=client makes libwayland print requests and events on stderr; clickOn
// and several tests wait for those lines in the log.
std::vector<std::string> SwayProgramTest::programEnvironment() const {
    std::vector<std::string> environment{harness::pathVariable(),
                                         "HOME=" + home_.string(),
                                         "XDG_CACHE_HOME=" + (home_ / ".cache").string(),
                                         "TMPDIR=" + home_.string(),
                                         "XDG_RUNTIME_DIR=" + runtime_.string(),
                                         "XDG_STATE_HOME=" + state_.string(),
                                         "WAYLAND_DISPLAY=" + session_->waylandDisplay(),
                                         "WAYLAND_DEBUG=client",
                                         "LANG=en_US.UTF-8",
                                         "LC_ALL=en_US.UTF-8"};
    environment.insert(environment.end(), variables_.begin(), variables_.end());
    // Sanitizer builds run here too and keep their settings. Qt's Wayland plugin leaves leaks
    // in libraries built without frame pointers; only the slow unwinder names them for the
    // suppressions. A library that a test preloads comes before the sanitizer's own.
    const std::vector<std::string> sanitizers =
        harness::sanitizerVariables(":fast_unwind_on_malloc=0:verify_asan_link_order=0");
    environment.insert(environment.end(), sanitizers.begin(), sanitizers.end());
    return environment;
}

ChildProcess& SwayProgramTest::launch() {
    // The number is taken before the program is added, so it equals the index in programs_: the
    // first start writes program-0.log. outputOf finds the log again by that index, so programs
    // must not be removed or reordered during a test.
    const std::string log =
        (temp_->root() / ("program-" + std::to_string(programs_.size()) + ".log")).string();
    programs_.push_back(std::make_unique<ChildProcess>(
        SpawnRequest{{harness::testedProgram()}, programEnvironment(), log}));
    // The vector holds pointers, so this reference stays good when later starts make the vector
    // grow.
    return *programs_.back();
}

void SwayProgramTest::setProgramVariable(const std::string& name, const std::string& value) {
    // The "=" belongs to the compared prefix, so setting "QT" replaces "QT=1" but leaves
    // "QT_DEBUG=1" alone.
    std::erase_if(variables_,
                  [&](const std::string& entry) { return entry.starts_with(name + "="); });
    variables_.push_back(name + "=" + value);
}

std::size_t SwayProgramTest::startNumber(const ChildProcess& program) const {
    // Programs are told apart by address. One that launch() did not return gives programs_.size(),
    // the number that the next start would get.
    const auto it = std::find_if(programs_.begin(), programs_.end(),
                                 [&](const auto& started) { return started.get() == &program; });
    return static_cast<std::size_t>(it - programs_.begin());
}

std::string SwayProgramTest::outputOf(const ChildProcess& program) const {
    return harness::textOf(temp_->root() /
                           ("program-" + std::to_string(startNumber(program)) + ".log"));
}

std::optional<SwayView> SwayProgramTest::waitForView(const ChildProcess& program) const {
    std::vector<SwayView> views;
    // The list is kept from the poll that ended the wait, so front() below is sure to exist.
    if (!waitUntil([&] { return !(views = viewsOf(*session_, program.pid())).empty(); })) {
        ADD_FAILURE() << "sway shows no window of pid " << program.pid() << "; "
                      << program.report();
        return std::nullopt;
    }
    return views.front();
}

std::optional<Point> SwayProgramTest::placeOf(const ChildProcess& program) const {
    // This asks sway once and does not wait, so callers that follow a moving window have to poll
    // it.
    const std::vector<SwayView> views = viewsOf(*session_, program.pid());
    if (views.empty()) {
        return std::nullopt;
    }
    return Point{views.front().rect.x, views.front().rect.y};
}

Point SwayProgramTest::onScreen(const ChildProcess& program, Point onFace) const {
    // Without a window the place counts as 0,0 and the result is no point of any face, so tests
    // wait for the view first.
    return placeOf(program).value_or(Point{}) + e2e::face::kClientCorner + onFace;
}

Image SwayProgramTest::faceArea(const ChildProcess& program, const harness::Rect& onFace) const {
    const Point corner = onScreen(program, {onFace.x, onFace.y});
    // grim takes an area as "x,y WxH": a corner at 300,200 with a size of 4 by 1 becomes "300,200
    // 4x1".
    const std::string geometry = std::to_string(corner.x) + "," + std::to_string(corner.y) + " " +
                                 std::to_string(onFace.width) + "x" + std::to_string(onFace.height);
    const auto shot = parsePpm(session_->run({"grim", "-g", geometry, "-t", "ppm", "-"}).output);
    if (!shot) {
        ADD_FAILURE() << "grim gave no readable picture of " << geometry;
        return Image{onFace.width, onFace.height,
                     std::vector<std::uint32_t>(static_cast<std::size_t>(onFace.width) *
                                                static_cast<std::size_t>(onFace.height))};
    }
    return *shot;
}

bool SwayProgramTest::waitForFace(const ChildProcess& program) const {
    constexpr std::uint32_t kBackground = 0xFFE0C0;
    const Point spot = e2e::face::kBackgroundBottomLeft;
    // Each poll takes a fresh picture of one pixel, at the window's place at that moment.
    return waitUntil([&] {
        return faceArea(program, {spot.x, spot.y, 1, 1}).at({0, 0}) == kBackground;
    });
}

std::size_t SwayProgramTest::pointerArrivals(const ChildProcess& program) const {
    // In libwayland's log a request has "-> " between the time and the object. Requiring "] "
    // right before wl_pointer therefore counts events alone.
    static const std::regex arrival(R"(\] wl_pointer@\d+\.(enter|motion)\()");
    const std::string output = outputOf(program);
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(output.begin(), output.end(), arrival), {}));
}

void SwayProgramTest::clickOn(const ChildProcess& program, Point onFace) {
    const Point spot = onScreen(program, onFace);
    // The count is taken before the move. Taken after it, the arrival could already be included,
    // and the wait would look for another that never comes.
    const std::size_t before = pointerArrivals(program);
    pointer_->moveTo(spot);
    // The button goes once the program has seen the pointer arrive over its window.
    EXPECT_TRUE(waitUntil([&] { return pointerArrivals(program) > before; }))
        << "the program saw no wl_pointer enter or motion after the pointer moved to (" << spot.x
        << ", " << spot.y << ")";
    pointer_->press(1);
    pointer_->release(1);
    // Leaving the window also makes the next click bring a new arrival, even on the same key; a
    // pointer already resting there might cause no event to wait for.
    pointer_->moveTo(kAside);
}

}  // namespace quil::wayland
