#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>

#include "sway_program_test.h"
#include "tests/e2e/face.h"
#include "tests/e2e/wait_until.h"

namespace quil::wayland {
namespace {

namespace face = e2e::face;
using e2e::waitUntil;

struct CompositorDrag {
    const char* name;
    Point handle;
    Point travel;
};

void PrintTo(const CompositorDrag& d, std::ostream* out) {
    *out << d.name;
}

class CompositorDragTest : public SwayProgramTest,
                           public testing::WithParamInterface<CompositorDrag> {};

// The press hands the drag to sway (xdg_toplevel.move), which then moves the window with the
// pointer; each step is waited for until the window has followed.
TEST_P(CompositorDragTest, MovesTheWindowByThePointersTravel) {
    const CompositorDrag& d = GetParam();
    const ChildProcess& program = launch();
    ASSERT_TRUE(waitForView(program));
    ASSERT_TRUE(waitForFace(program)) << "the face is not painted";
    const auto start = placeOf(program);
    ASSERT_TRUE(start);
    const Point grabbed = onScreen(program, d.handle);
    pointer().moveTo(grabbed);
    pointer().press(1);
    // The pointer moves once sway has the drag, or sway would start it from a later place.
    static const std::regex move(R"(-> xdg_toplevel@\d+\.move\(wl_seat@\d+, \d+\))");
    ASSERT_TRUE(waitUntil([&] { return std::regex_search(outputOf(program), move); }))
        << "the press did not hand the drag to the compositor";
    for (int i = 1; i <= 4; ++i) {
        const Point step{d.travel.x * i / 4, d.travel.y * i / 4};
        pointer().moveTo(grabbed + step);
        EXPECT_TRUE(waitUntil([&] { return placeOf(program) == *start + step; }))
            << "the window fell behind the pointer at step " << i;
    }
    pointer().release(1);
    EXPECT_EQ(placeOf(program), *start + d.travel);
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

}  // namespace
}  // namespace quil::wayland
