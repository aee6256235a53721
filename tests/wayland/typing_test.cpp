// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sway_program_test.h"
#include "tests/e2e/face.h"
#include "tests/harness/needed_tools.h"
#include "tests/harness/wait_until.h"

namespace quil::wayland {
namespace {

namespace face = e2e::face;
using harness::waitUntil;

using WaylandTypingTest = SwayProgramTest;

// Typed through the compositor's virtual keyboard (wtype), main keys and keypad: the display
// shows what clicking the result's digits shows.
TEST_F(WaylandTypingTest, TypedKeysShowWhatClickedKeysShow) {
    // A machine without wtype skips the test rather than failing it, before the program is even
    // started.
    const std::string missing = harness::missingTool({{"wtype", "wtype"}});
    if (!missing.empty()) {
        GTEST_SKIP() << missing;
    }
    const ChildProcess& program = launch();
    ASSERT_TRUE(waitForView(program));
    ASSERT_TRUE(waitForFace(program)) << "the face is not painted";
    const auto display = [&] { return faceArea(program, face::kDisplayInside); };
    // This picture of the untouched display is what later shows that typed keys have arrived.
    const Image blank = display();
    // The keypad's Enter is pressed by name in a run of its own, and it finishes the sum: 12 + 7
    // gives 19.
    for (const std::vector<std::string>& typing :
         {std::vector<std::string>{"wtype", "12+7"}, {"wtype", "-k", "KP_Enter"}}) {
        ASSERT_TRUE(session().run(typing).succeeded()) << typing.back();
    }
    Image typed;
    ASSERT_TRUE(waitUntil([&] {
        typed = display();
        return typed != blank;
    })) << "the typed keys did not reach the display";
    // C goes first so that 1 and 9 make a fresh entry instead of joining the typed result.
    for (const char key : std::string("C19")) {
        clickOn(program, face::keyRect(key).centre());
    }
    // Whole pictures are compared, polled because a click takes a moment to be painted.
    EXPECT_TRUE(waitUntil([&] { return display() == typed; }))
        << "12 + 7, typed, does not show what 19, clicked, shows";
}

}  // namespace
}  // namespace quil::wayland
