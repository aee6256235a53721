// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "face.h"
#include "program_test.h"
#include "tests/harness/pointer.h"
#include "tests/harness/position_bytes.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

constexpr std::uint32_t kNearWhite = 0xFEFEFC;
constexpr std::uint32_t kNearBlack = 0x151423;
constexpr std::uint32_t kSlate = 0x44446F;
// The picture's pixels run from 0 to 11 each way, so this covers 1 to 10.
constexpr Rect kCrossGround{1, 1, 10, 10};  // inside the one-pixel frame

// Each test calls open() first: the helpers need the window it finds, and expectClosedAt()
// compares with the place it noted.
class ClosePictureTest : public ProgramTest {
  protected:
    // A failed ASSERT returns only from this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE
    // to stop the test as well.
    void open() {
        program_ = &launch();
        window_ = waitForWindow(*program_);
        ASSERT_FALSE(window_.empty());
        ASSERT_TRUE(waitForFace(window_)) << "the face is not painted";
        place_ = placeOf(window_).value_or(Point{});
    }

    Image picture() const { return faceArea(window_, face::kClosePicture); }
    // The top left pixel tells the two looks apart, near white against slate. The top right and
    // bottom left ones would not, as they are near white in both.
    bool showsPressed() const { return picture().at({0, 0}) == kSlate; }
    Point pictureCentre() const { return onScreen(window_, face::kClosePicture.centre()); }

    // The program has ended well and saved the place it had.
    void expectClosedAt(Point place) {
        // The exit is awaited before the file is read, so the position is what the program left at
        // its end.
        EXPECT_EQ(describeExit(program_->waitForExit(kPatience)), "exit 0");
        const auto saved = readBytes(positionFile());
        ASSERT_TRUE(saved) << "no position file";
        EXPECT_EQ(saved->size(), 13u);
        EXPECT_EQ(placeIn(*saved), place);
    }

    // Not owned; null until open() has launched the program.
    ChildProcess* program_ = nullptr;
    std::string window_;
    Point place_;
};

struct EdgePixel {
    const char* where;
    Point at;
    std::uint32_t normal;
    std::uint32_t pressed;
};

// The press alone must only change the look; the release closes. The normal picture is taken
// before the pointer goes near it, to compare with the pressed one.
TEST_F(ClosePictureTest, LeftPressSinksThePictureAndTheReleaseCloses) {
    ASSERT_NO_FATAL_FAILURE(open());
    const Image normal = picture();
    pointer::moveTo(x(), pictureCentre());
    pointer::press(x(), 1);
    ASSERT_TRUE(waitUntil([&] { return showsPressed(); })) << "no pressed look";
    const Image pressed = picture();
    // Pressing swaps the light: the top and left edges go from near white to slate, the right and
    // bottom ones from near black to near white. The two corners where light meets dark stay near
    // white.
    const EdgePixel edges[] = {
        {"top left", {0, 0}, kNearWhite, kSlate},
        {"top edge", {5, 0}, kNearWhite, kSlate},
        {"left edge", {0, 6}, kNearWhite, kSlate},
        {"top right", {11, 0}, kNearWhite, kNearWhite},
        {"bottom left", {0, 11}, kNearWhite, kNearWhite},
        {"right edge", {11, 5}, kNearBlack, kNearWhite},
        {"bottom edge", {6, 11}, kNearBlack, kNearWhite},
        {"bottom right", {11, 11}, kNearBlack, kNearWhite},
    };
    for (const EdgePixel& edge : edges) {
        SCOPED_TRACE(edge.where);
        EXPECT_EQ(normal.at(edge.at), edge.normal) << std::hex << normal.at(edge.at);
        EXPECT_EQ(pressed.at(edge.at), edge.pressed) << std::hex << pressed.at(edge.at);
    }
    EXPECT_EQ(crop(pressed, kCrossGround), crop(normal, kCrossGround)) << "the cross moved";
    // Asked before the release, as afterwards the program may already be gone.
    EXPECT_TRUE(program_->running());
    pointer::release(x(), 1);
    expectClosedAt(place_);
}

// The press decides: after four steps to a point 120 left and 90 down, the release still closes.
// The saved place must equal the one noted at the start, which shows that the pointer's path did
// not drag the window along.
TEST_F(ClosePictureTest, ReleaseAwayFromThePictureClosesWithoutMovingTheWindow) {
    ASSERT_NO_FATAL_FAILURE(open());
    pointer::moveTo(x(), pictureCentre());
    pointer::press(x(), 1);
    ASSERT_TRUE(waitUntil([&] { return showsPressed(); })) << "no pressed look";
    for (const Point step : pointer::stepsOf(pictureCentre(), {-120, 90}, 4)) {
        pointer::moveTo(x(), step);
    }
    pointer::release(x(), 1);
    expectClosedAt(place_);
}

// The left press after the right click shows when the program has handled the right click.
TEST_F(ClosePictureTest, RightClickClosesNothing) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Button 3 is the right one in X. The pointer stays on the picture, so the left press below
    // needs no move of its own.
    pointer::clickAt(x(), pictureCentre(), 3);
    EXPECT_EQ(picture().at({0, 0}), kNearWhite);
    pointer::press(x(), 1);
    ASSERT_TRUE(waitUntil([&] { return showsPressed(); })) << "no pressed look";
    EXPECT_TRUE(program_->running()) << "the right click closed the window";
    // The left button's release then closes as usual, which shows that the right click left the
    // picture working.
    pointer::release(x(), 1);
    expectClosedAt(place_);
}

}  // namespace
}  // namespace quil::e2e
