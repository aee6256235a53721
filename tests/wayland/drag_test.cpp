// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <ostream>
#include <regex>
#include <string>

#include "sway_program_test.h"
#include "tests/e2e/face.h"
#include "tests/harness/wait_until.h"

namespace quil::wayland {
namespace {

namespace face = e2e::face;
using harness::waitUntil;

// How many times the start has asked sway to move its window (xdg_toplevel.move) so far.
std::size_t moveRequestsIn(const std::string& output) {
    static const std::regex move(R"(-> xdg_toplevel@\d+\.move\(wl_seat@\d+, \d+\))");
    return static_cast<std::size_t>(
        std::distance(std::sregex_iterator(output.begin(), output.end(), move), {}));
}

// The press hands the drag to sway (xdg_toplevel.move), which then moves the window with the
// pointer; each step is waited for until the window has followed.
class LeftDragTest : public SwayProgramTest {
  protected:
    // A left drag from the point of the screen by the travel; the window starts at `from`.
    void leftDrag(const ChildProcess& program, Point grabbed, Point travel, Point from) {
        const std::size_t movesBefore = moveRequestsIn(outputOf(program));
        pointer().moveTo(grabbed);
        pointer().press(1);
        // The pointer moves once sway has the drag, or sway would start it from a later place.
        ASSERT_TRUE(waitUntil([&] { return moveRequestsIn(outputOf(program)) > movesBefore; }))
            << "the press did not hand the drag to the compositor";
        for (int i = 1; i <= 4; ++i) {
            const Point step{travel.x * i / 4, travel.y * i / 4};
            pointer().moveTo(grabbed + step);
            EXPECT_TRUE(waitUntil([&] { return placeOf(program) == from + step; }))
                << "the window fell behind the pointer at step " << i;
        }
        pointer().release(1);
        EXPECT_EQ(placeOf(program), from + travel);
    }
};

struct CompositorDrag {
    const char* name;
    Point handle;
    Point travel;
};

void PrintTo(const CompositorDrag& d, std::ostream* out) {
    *out << d.name;
}

class CompositorDragTest : public LeftDragTest,
                           public testing::WithParamInterface<CompositorDrag> {};

TEST_P(CompositorDragTest, MovesTheWindowByThePointersTravel) {
    const CompositorDrag& d = GetParam();
    const ChildProcess& program = launch();
    ASSERT_TRUE(waitForView(program));
    ASSERT_TRUE(waitForFace(program)) << "the face is not painted";
    const auto start = placeOf(program);
    ASSERT_TRUE(start);
    leftDrag(program, onScreen(program, d.handle), d.travel, *start);
}

INSTANTIATE_TEST_SUITE_P(
    Handles, CompositorDragTest,
    testing::Values(CompositorDrag{"Background", face::kBackgroundBottomLeft, {40, 25}},
                    CompositorDrag{"BackgroundRightOfTheKeys", face::kBackgroundRight, {-30, -20}},
                    CompositorDrag{"Logo", face::kLogo, {60, -40}},
                    CompositorDrag{"Title", face::kTitle, {-50, 35}}),
    [](const testing::TestParamInfo<CompositorDrag>& info) {
        return std::string(info.param.name);
    });

using OtherButtonDragTest = LeftDragTest;

// sway moves a window for a press of any button that asks it to. Drags with the right and the
// middle button ask for nothing; the left drag after them is the one move asked for, and its
// travel alone moves the window. (Every request of the start is in its log before the next
// press's, so the count holds once the left press has been answered.)
TEST_F(OtherButtonDragTest, OnlyTheLeftButtonHandsTheDragOver) {
    const ChildProcess& program = launch();
    ASSERT_TRUE(waitForView(program));
    ASSERT_TRUE(waitForFace(program)) << "the face is not painted";
    const auto start = placeOf(program);
    ASSERT_TRUE(start);
    const Point grabbed = onScreen(program, face::kBackgroundBottomLeft);
    for (int button : {3, 2}) {
        SCOPED_TRACE("button " + std::to_string(button));
        pointer().moveTo(grabbed);
        pointer().press(button);
        for (int i = 1; i <= 4; ++i) {
            pointer().moveTo(grabbed + Point{10 * i, 8 * i});
        }
        pointer().release(button);
    }
    leftDrag(program, grabbed, {40, 25}, *start);
    EXPECT_EQ(moveRequestsIn(outputOf(program)), 1u);
}

}  // namespace
}  // namespace quil::wayland
