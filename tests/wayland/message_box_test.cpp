// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "sway_program_test.h"
#include "tests/e2e/face.h"
#include "tests/harness/wait_until.h"

namespace quil::wayland {
namespace {

namespace face = e2e::face;
using harness::waitUntil;

using WaylandMessageBoxTest = SwayProgramTest;

// Shared edges count as covered, so a rectangle covers itself.
bool covers(const harness::Rect& outer, const harness::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

// The division by zero's box is a dialog of the calculator's window (xdg_toplevel.set_parent):
// sway floats it over the window, in front and focused.
TEST_F(WaylandMessageBoxTest, BoxOpensAboveItsWindowAsItsDialog) {
    const ChildProcess& program = launch();
    ASSERT_TRUE(waitForView(program));
    ASSERT_TRUE(waitForFace(program)) << "the face is not painted";
    for (const char key : std::string("5/0=")) {
        clickOn(program, face::keyRect(key).centre());
    }
    std::vector<SwayView> views;
    // Each poll refills the list, so the checks below use the very answer that ended the wait,
    // with the calculator's window at 0 and the box at 1.
    ASSERT_TRUE(waitUntil([&] {
        views = viewsOf(session(), program.pid());
        return views.size() == 2 && views[1].focused;
    })) << "no focused message box";
    EXPECT_EQ(views[1].type, "floating_con");
    EXPECT_TRUE(covers(views[0].rect, views[1].rect)) << "the box is not over its window";

    // The matches point into this string, so it must stay a named copy that outlives them. It is
    // read once sway shows both windows, when the requests that made them are already logged.
    const std::string log = outputOf(program);
    std::smatch first;
    std::smatch parent;
    ASSERT_TRUE(
        std::regex_search(log, first, std::regex(R"(get_toplevel\(new id xdg_toplevel@(\d+)\))")));
    ASSERT_TRUE(std::regex_search(
        log, parent, std::regex(R"(xdg_toplevel@(\d+)\.set_parent\(xdg_toplevel@(\d+)\))")))
        << "the box was given no parent";
    EXPECT_EQ(parent[2], first[1]) << "the box's parent is not the calculator's window";
}

}  // namespace
}  // namespace quil::wayland
