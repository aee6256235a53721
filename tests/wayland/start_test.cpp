// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sway_program_test.h"
#include "tests/e2e/face.h"
#include "tests/harness/position_bytes.h"
#include "tests/harness/wait_until.h"

namespace quil::wayland {
namespace {

namespace face = e2e::face;
using harness::kPatience;
using harness::waitUntil;

// Where sway puts a floating window of the calculator's size: the middle of the 1024x768 screen.
constexpr Point kMiddle{(1024 - face::kWindowWidth) / 2, (768 - face::kWindowHeight) / 2};

using WaylandStartTest = SwayProgramTest;

// Under Wayland a client has no say in where its window goes: the place in the file is not
// taken, and sway floats the fixed-size window in the middle of the screen.
TEST_F(WaylandStartTest, OpensWhereTheCompositorPutsItInAFrameOfItsOwn) {
    const harness::Bytes kept = harness::positionBytes(Point{40, 50});
    harness::writeBytes(positionFile(), kept);
    const ChildProcess& program = launch();
    const auto view = waitForView(program);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->rect.width, face::kWindowWidth);
    EXPECT_EQ(view->rect.height, face::kWindowHeight);
    // "csd" once the window has said it draws its own frame, "none" before: neither has a border
    // or title from sway.
    EXPECT_TRUE(view->border == "csd" || view->border == "none")
        << "sway drew a border or title: " << view->border;
    EXPECT_EQ(view->type, "floating_con");
    EXPECT_EQ(view->appId, "org.sevrondale.quilnorth");
    EXPECT_EQ(placeOf(program), kMiddle);

    ASSERT_TRUE(waitForFace(program)) << "the face is not painted";
    // The window's outermost pixels are its own raised frame.
    const Image left = faceArea(program, {-face::kFrame, 90, face::kFrame + 1, 1});
    EXPECT_EQ(left.pixels, (std::vector<std::uint32_t>{0xDFDFDF, 0xFFFFFF, 0xC0C0C0, 0xFFE0C0}));
    EXPECT_EQ(harness::readBytes(positionFile()), kept);
}

TEST_F(WaylandStartTest, KeysWorkWithThePointer) {
    const ChildProcess& program = launch();
    ASSERT_TRUE(waitForView(program));
    ASSERT_TRUE(waitForFace(program)) << "the face is not painted";
    const auto display = [&] { return faceArea(program, face::kDisplayInside); };
    const Image blank = display();
    const auto click = [&](const std::string& keys) {
        for (const char key : keys) {
            clickOn(program, face::keyRect(key).centre());
        }
    };
    // One key at a time, so that the first change on the display is the key's own.
    const auto press = [&](char key, const Image& before) {
        click(std::string(1, key));
        Image shown;
        EXPECT_TRUE(waitUntil([&] { return (shown = display()) != before; }))
            << "the display did not change after " << key;
        return shown;
    };
    const Image three = press('3', blank);
    EXPECT_EQ(press('C', three), blank);
    // The display passes through 1 and 2 on its way, so only the end shows the sum.
    click("1+2=");
    EXPECT_TRUE(waitUntil([&] { return display() == three; }))
        << "1 + 2 = does not show what 3 shows";
}

struct CloseCase {
    const char* name;
    std::optional<harness::Bytes> file;  // the position file before the start, nothing for none
};

void PrintTo(const CloseCase& c, std::ostream* out) {
    *out << c.name;
}

class WaylandCloseTest : public SwayProgramTest, public testing::WithParamInterface<CloseCase> {};

// No place is saved under Wayland: the file keeps the place of the last X11 session.
TEST_P(WaylandCloseTest, ClosePictureEndsTheProgramAndLeavesThePositionFile) {
    const CloseCase& c = GetParam();
    if (c.file) {
        harness::writeBytes(positionFile(), *c.file);
    }
    ChildProcess& program = launch();
    ASSERT_TRUE(waitForView(program));
    ASSERT_TRUE(waitForFace(program)) << "the face is not painted";
    clickOn(program, face::kClosePicture.centre());
    EXPECT_EQ(harness::describeExit(program.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(harness::readBytes(positionFile()), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Files, WaylandCloseTest,
    testing::Values(CloseCase{"NoFile", std::nullopt},
                    CloseCase{"FileWithAPlace", harness::positionBytes(Point{120, 90})}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

// The second start hands the launcher's activation token to the running calculator, which asks
// the compositor with it to activate its window.
TEST_F(WaylandStartTest, SecondStartEndsAtOnceAndTheRunningOneAsksForActivation) {
    ChildProcess& first = launch();
    ASSERT_TRUE(waitForView(first));
    ASSERT_TRUE(waitForFace(first)) << "the face is not painted";
    setProgramVariable("XDG_ACTIVATION_TOKEN", "e2e-launch-1");
    ChildProcess& second = launch();
    EXPECT_EQ(harness::describeExit(second.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(outputOf(second).find("wl_display@"), std::string::npos)
        << "the second start talked to the compositor";
    EXPECT_TRUE(waitUntil([&] {
        return outputOf(first).find(R"(.activate("e2e-launch-1", wl_surface@)") !=
               std::string::npos;
    })) << "no activation request with the launcher's token";
    EXPECT_TRUE(first.running());
    EXPECT_EQ(viewsOf(session(), first.pid()).size(), 1u);
}

// The compositor goes away under the calculator: Qt ends the program with status 1, and it
// takes its socket with it.
TEST_F(WaylandStartTest, CompositorGoneLeavesNoSocket) {
    ChildProcess& program = launch();
    ASSERT_TRUE(waitForView(program));
    const auto socket = runtimeDir() / "sevrondale-quilnorth.socket";
    ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(socket); }));
    session().run({"swaymsg", "exit"});
    EXPECT_EQ(harness::describeExit(program.waitForExit(kPatience)), "exit 1");
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(socket)));
}

}  // namespace
}  // namespace quil::wayland
