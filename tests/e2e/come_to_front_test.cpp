// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "face.h"
#include "program_test.h"
#include "tests/harness/pointer.h"
#include "tests/harness/root_event_log.h"
#include "tests/harness/unix_client.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

using WindowList = std::vector<unsigned long>;

// The windows of a WINDOW list on the root window, as xprop shows them: "... # 0x400006, 0x..".
WindowList rootWindowList(const XSession& x, const std::string& name) {
    // The value is the text after the first '#'. Output without one, as for a property that is not
    // set, gives an empty list, and both callers take that as "no".
    const std::string output = x.run({"xprop", "-root", name}).output;
    const std::size_t hash = output.find('#');
    WindowList windows;
    if (hash == std::string::npos) {
        return windows;
    }
    std::istringstream list(output.substr(hash + 1));
    // Splits at commas; stoul skips the blank before a number, accepts the 0x prefix and stops at
    // the line end. "# 0x400006, 0x600003" gives two entries.
    for (std::string item; std::getline(list, item, ',');) {
        windows.push_back(std::stoul(item, nullptr, 16));
    }
    return windows;
}

// Base 0 lets the prefix choose the notation, so "0x400006" and "4194310" become the same number.
// Windows are compared as numbers for this reason. Text without a number makes stoul throw.
unsigned long idOf(const std::string& window) {
    return std::stoul(window, nullptr, 0);
}

// The calculator with a digit on its display, and xlogo, another program's window, laid over it.
class ComeToFrontTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function, so a skip
        // has to be checked for here before anything is launched.
        if (IsSkipped()) {
            return;
        }
        calculator_ = &launch();
        window_ = waitForWindow(*calculator_);
        ASSERT_FALSE(window_.empty());
        ASSERT_TRUE(waitForFace(window_));
        const Image blank = display();
        pointer::clickAt(x(), onScreen(window_, face::keyRect('7').centre()));
        // Each poll stores its screenshot in shown_, so the wait ends with shown_ holding the
        // first picture that differs from the blank display. The tests compare against it later.
        ASSERT_TRUE(waitUntil([&] { return (shown_ = display()) != blank; }));
        place_ = placeOf(window_).value_or(Point{});
    }

    Image display() const { return faceArea(window_, face::kDisplayInside); }

    // Fatal assertions here only leave this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void cover() {
        // Starts 40 pixels up and left of the calculator, but not beyond the screen's edge: a
        // calculator at 100,30 gives "400x300+60+0".
        const Point corner{std::max(0, place_.x - 40), std::max(0, place_.y - 40)};
        const std::string geometry =
            "400x300+" + std::to_string(corner.x) + "+" + std::to_string(corner.y);
        cover_ = std::make_unique<ChildProcess>(SpawnRequest{{"xlogo", "-geometry", geometry},
                                                             x().environment(),
                                                             (workDir() / "xlogo.log").string()});
        // The window is looked up again on each poll, because xlogo needs time to map it and the
        // window manager to stack it. coverWindow_ keeps the id for isAbove() and isActive().
        ASSERT_TRUE(waitUntil([&] {
            const auto windows = visibleWindows(x(), {"--class", "^XLogo$"});
            coverWindow_ = windows.empty() ? "" : windows.front();
            return !coverWindow_.empty() && isAbove(coverWindow_, window_);
        })) << "xlogo did not come over the calculator";
        // Stacking order alone does not show that the display is hidden. Once the picture differs
        // from shown_, a later match means that the calculator was really uncovered.
        ASSERT_TRUE(waitUntil([&] { return display() != shown_; }))
            << "xlogo does not cover the display";
    }

    bool isAbove(const std::string& upper, const std::string& lower) const {
        // This list runs from bottom to top, so the later position is the upper window. A window
        // missing from it gives false whichever way round the two are passed.
        const WindowList stacking = rootWindowList(x(), "_NET_CLIENT_LIST_STACKING");
        const auto top = std::find(stacking.begin(), stacking.end(), idOf(upper));
        const auto bottom = std::find(stacking.begin(), stacking.end(), idOf(lower));
        return top != stacking.end() && bottom != stacking.end() && top > bottom;
    }

    // xfwm4 writes a second, empty entry after the active window.
    bool isActive(const std::string& window) const {
        const WindowList active = rootWindowList(x(), "_NET_ACTIVE_WINDOW");
        return !active.empty() && active.front() == idOf(window);
    }

    // A second start, which ends with status 0 at once.
    ChildProcess& startAgain() {
        ChildProcess& second = launch();
        // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(describeExit(second.waitForExit(kPatience)), "exit 0");
        return second;
    }

    // What a second start says when it could not reach the calculator.
    std::string notAsked(const std::string& reason) const {
        return "sevrondale-quilnorth: could not ask the running calculator to come to the front: " +
               socketPath() + ": " + reason + "\n";
    }

    // The calculator is on top, focused, where it was and shows what it showed.
    void expectInFront() const {
        // The second start may have ended before the window manager has restacked, focused and
        // repainted, so these three states are polled for.
        EXPECT_TRUE(waitUntil([&] { return isAbove(window_, coverWindow_); }))
            << "the calculator stays below xlogo";
        EXPECT_TRUE(waitUntil([&] { return isActive(window_); })) << "the calculator has no focus";
        EXPECT_TRUE(waitUntil([&] { return display() == shown_; }))
            << "the display is hidden or changed";
        // An empty result from placeOf() is unequal to any place, so a vanished window fails here
        // too.
        EXPECT_EQ(placeOf(window_), place_);
        EXPECT_TRUE(calculator_->running());
        EXPECT_EQ(visibleWindows(x(), {"--classname", "^sevrondale-quilnorth$"}),
                  std::vector<std::string>{window_});
    }

    std::string socketPath() const {
        return (runtimeDir() / "sevrondale-quilnorth.socket").string();
    }

    // Points at what launch() returned and is still used after further launch() calls in the same
    // test.
    ChildProcess* calculator_ = nullptr;
    std::string window_;
    Point place_;
    Image shown_;
    std::unique_ptr<ChildProcess> cover_;
    std::string coverWindow_;
};

// As a launcher starts it: with a startup id stamped with the time of the user's click, and
// with no display it could connect to itself.
TEST_F(ComeToFrontTest, CoveredCalculatorComesAboveAndEndsTheLaunchFeedback) {
    ASSERT_NO_FATAL_FAILURE(cover());
    RootEventLog events(x(), workDir() / "root-events.log");
    // The log has to be listening before the second start, or the message it sends could be
    // missed.
    ASSERT_TRUE(events.waitUntilListening());
    const auto clicked = events.serverTime();
    ASSERT_TRUE(clicked);

    // Set only now, when the calculator already runs with its display, so that it affects the
    // second start alone.
    setProgramVariable("DISPLAY", "");
    setProgramVariable("DESKTOP_STARTUP_ID", "e2e-menu-1_TIME" + std::to_string(*clicked));
    startAgain();
    expectInFront();
    std::ostringstream feedbackEnd;
    // For window 0x400006 this matches "window 0x400006, message_type 0x1a3
    // (_NET_STARTUP_INFO_BEGIN), format 8", whatever the atom's number; \s+ also spans a line
    // break.
    feedbackEnd << "window 0x" << std::hex << idOf(window_)
                << R"(,\s+message_type 0x[0-9a-f]+ \(_NET_STARTUP_INFO_BEGIN\), format 8)";
    const std::string seen = events.finish();
    EXPECT_TRUE(std::regex_search(seen, std::regex(feedbackEnd.str())))
        << "the launch feedback was not ended:\n"
        << seen;
}

TEST_F(ComeToFrontTest, IconifiedCalculatorComesBack) {
    if (property(x(), window_, "_NET_WM_ALLOWED_ACTIONS").find("_NET_WM_ACTION_MINIMIZE") ==
        std::string::npos) {
        GTEST_SKIP() << "this window manager does not iconify the calculator";
    }
    ASSERT_NO_FATAL_FAILURE(cover());
    x().run({"xdotool", "windowminimize", window_});
    // A failed windowInfo() does not count as iconified: the window must exist and not be
    // viewable.
    ASSERT_TRUE(waitUntil([&] {
        const auto info = windowInfo(x(), window_);
        return info && !info->viewable;
    })) << "the calculator was not iconified";

    startAgain();
    EXPECT_TRUE(waitUntil([&] {
        const auto info = windowInfo(x(), window_);
        return info && info->viewable;
    })) << "the calculator stays iconified";
    expectInFront();
}

TEST_F(ComeToFrontTest, WhatIsNoRequestChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(cover());
    // A wrong word, the word without its line end, the line twice, and a long run with no line
    // end.
    const std::string noise[] = {"hello\n", "raise", "raise\nraise\n", std::string(4096, 'r')};
    for (const std::string& bytes : noise) {
        SCOPED_TRACE(testing::PrintToString(bytes.substr(0, 16)));
        const harness::UnixClient client(socketPath());
        ASSERT_TRUE(client.connected());
        ASSERT_TRUE(client.send(bytes));
        client.finishSending();
        EXPECT_TRUE(waitUntil([&] { return client.closedByPeer(); }));
    }
    // This client neither sends nor finishes sending, so the connection ends only if the
    // calculator gives up on it.
    const harness::UnixClient silent(socketPath());
    ASSERT_TRUE(silent.connected());
    EXPECT_TRUE(waitUntil([&] { return silent.closedByPeer(); }))
        << "a silent client is kept for ever";

    // Checked without waiting, as every connection above has been closed by now.
    EXPECT_TRUE(isAbove(coverWindow_, window_)) << "noise brought the calculator up";
    EXPECT_TRUE(isActive(coverWindow_));
    EXPECT_TRUE(calculator_->running());
    // A real request still has to work after the noise.
    startAgain();
    expectInFront();
}

// Another client unmaps the window (xdotool windowunmap): a second start shows it again.
TEST_F(ComeToFrontTest, UnmappedCalculatorIsShownAgain) {
    // cover() is not called in this test, so coverWindow_ is empty and expectInFront() cannot be
    // used: idOf() would throw on it.
    x().run({"xdotool", "windowunmap", window_});
    ASSERT_TRUE(waitUntil([&] {
        return visibleWindows(x(), {"--classname", "^sevrondale-quilnorth$"}).empty();
    })) << "the window stays mapped";
    startAgain();
    EXPECT_TRUE(waitUntil([&] {
        return visibleWindows(x(), {"--classname", "^sevrondale-quilnorth$"}) ==
               std::vector<std::string>{window_};
    })) << "the window stays unmapped";
    EXPECT_TRUE(waitUntil([&] { return display() == shown_; }))
        << "the display is hidden or changed";
    EXPECT_TRUE(calculator_->running());
}

// A calculator that does not read (stopped here) or has no socket (as an older version) is not
// waited for long; more starts than its queue holds end the same way. Each says why.
TEST_F(ComeToFrontTest, UnreachableCalculatorLeavesTheSecondStartEndingSoonWithOneLine) {
    // A stopped process keeps its listening socket, and the kernel goes on queueing connections
    // until the queue is full. Early starts therefore get no answer and later ones may find no
    // room, so either message is accepted.
    calculator_->signal(SIGSTOP);
    for (int start = 1; start <= 12; ++start) {
        SCOPED_TRACE("start " + std::to_string(start) + " while the calculator is stopped");
        const std::string said = outputOf(startAgain());
        EXPECT_TRUE(said == notAsked("it does not answer") ||
                    said == notAsked("it has no room for another request"))
            << said;
    }
    // The calculator must run again before the last part, which expects it to be alive with its
    // window.
    calculator_->signal(SIGCONT);

    // Removes only the path; the calculator keeps running, but a new start has nothing to connect
    // to.
    std::filesystem::remove(socketPath());
    SCOPED_TRACE("without a socket");
    EXPECT_EQ(outputOf(startAgain()), notAsked("the socket is gone"));
    EXPECT_TRUE(calculator_->running());
    EXPECT_EQ(visibleWindows(x(), {"--classname", "^sevrondale-quilnorth$"}),
              std::vector<std::string>{window_});
}

}  // namespace
}  // namespace quil::e2e
