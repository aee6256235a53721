// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "face.h"
#include "program_test.h"
#include "tests/harness/pointer.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

// Drags the calculator's window by simulated pointer and compares its place on the screen before
// and after. The first suite expects the window to follow the pointer by exactly its travel. The
// second performs drags that must change neither the window's place nor the display, then a left
// drag known to work, so that the final place shows the effect of both. Each case is a small
// struct of face positions, which PrintTo describes when a case fails.
struct MovingDrag {
    const char* name;
    Point handle;
    Point travel;
};

void PrintTo(const MovingDrag& d, std::ostream* out) {
    *out << d.name << ": handle " << d.handle << ", travel " << d.travel;
}

class MovingDragTest : public ProgramTest, public testing::WithParamInterface<MovingDrag> {};

TEST_P(MovingDragTest, MovesTheWindowByThePointersTravel) {
    const MovingDrag& d = GetParam();
    const std::string window = launchWindow();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(moveToTheMiddle(window));
    // Read only after the move to the middle, since the expected place is counted from here.
    const auto start = placeOf(window);
    ASSERT_TRUE(start);
    EXPECT_TRUE(dragBy(window, d.handle, d.travel)) << "the window fell behind the pointer";
    // With a start of (100, 100), the Logo case must end at exactly (160, 60).
    EXPECT_EQ(placeOf(window), *start + d.travel);
}

// The four travels cover each pairing of signs once: right and down, left and up, right and up,
// left and down.
INSTANTIATE_TEST_SUITE_P(
    Handles, MovingDragTest,
    testing::Values(MovingDrag{"BackgroundLowerLeft", face::kBackgroundBottomLeft, {40, 25}},
                    MovingDrag{"BackgroundRightOfTheKeys", face::kBackgroundRight, {-30, -20}},
                    MovingDrag{"Logo", face::kLogo, {60, -40}},
                    MovingDrag{"Title", face::kTitle, {-50, 35}}),
    [](const testing::TestParamInfo<MovingDrag>& info) { return std::string(info.param.name); });

struct StillDrag {
    const char* name;
    Point start;               // on the face
    std::vector<int> buttons;  // pressed in this order, released the other way round
    Point travel;
};

void PrintTo(const StillDrag& d, std::ostream* out) {
    *out << d.name << ": from " << d.start << ", travel " << d.travel << ", buttons";
    for (const int button : d.buttons) {
        *out << " " << button;
    }
}

class StillDragTest : public ProgramTest, public testing::WithParamInterface<StillDrag> {};

// After the drag under test, a left drag on the background whose effect is awaited: it moves
// the window from where the first drag left it, which must be where it opened.
TEST_P(StillDragTest, MovesNothing) {
    const StillDrag& d = GetParam();
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(waitForFace(window)) << "the face is not painted";
    const auto place = placeOf(window);
    ASSERT_TRUE(place);
    const Image display = faceArea(window, face::kDisplayInside);
    // Converted to screen pixels once, before any button goes down, so the path stays fixed even
    // if the window should move under it.
    const Point start = onScreen(window, d.start);
    pointer::moveTo(x(), start);
    for (const int button : d.buttons) {
        pointer::press(x(), button);
    }
    for (const Point step : pointer::stepsOf(start, d.travel, 4)) {
        pointer::moveTo(x(), step);
    }
    // For buttons {1, 3} the right button goes up first, so the left one is held during the whole
    // travel.
    for (auto it = d.buttons.rbegin(); it != d.buttons.rend(); ++it) {
        pointer::release(x(), *it);
    }
    // If a first drag of (40, -30) had moved the window, it would end at (60, -20) from its place
    // instead of (20, 10).
    const Point check{20, 10};
    dragBy(window, face::kBackgroundBottomLeft, check);
    EXPECT_EQ(placeOf(window), *place + check);
    EXPECT_TRUE(program.running());
    EXPECT_TRUE(waitUntil([&] { return faceArea(window, face::kDisplayInside) == display; }))
        << "the drag entered something";
}

// The key case starts near (116, 112), the middle of key 3, and ends near (76, 167), on the
// background below the last row of keys, which ends at 162.
INSTANTIATE_TEST_SUITE_P(
    Drags, StillDragTest,
    testing::Values(
        StillDrag{"RightButtonOnTheBackground", face::kBackgroundBottomLeft, {3}, {40, -30}},
        StillDrag{"RightButtonOnTheLogo", face::kLogo, {3}, {50, 40}},
        StillDrag{"RightButtonOnTheTitle", face::kTitle, {3}, {-40, 30}},
        StillDrag{"MiddleButtonOnTheBackground", face::kBackgroundRight, {2}, {-40, 30}},
        StillDrag{
            "LeftWithRightButtonOnTheBackground", face::kBackgroundBottomLeft, {1, 3}, {40, -30}},
        StillDrag{"RightButtonOnTheClosePicture", face::kClosePicture.centre(), {3}, {-40, 40}},
        StillDrag{"LeftButtonOnAKeyOntoTheBackground", face::keyRect('3').centre(), {1}, {-40, 55}},
        StillDrag{"LeftButtonOnTheDisplay", face::kDisplay.centre(), {1}, {40, 30}},
        StillDrag{"LeftButtonOnTheFrame", face::kFrameLeft, {1}, {40, 30}}),
    [](const testing::TestParamInfo<StillDrag>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quil::e2e
