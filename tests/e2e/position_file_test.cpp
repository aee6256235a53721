// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "face.h"
#include "program_test.h"
#include "tests/harness/pointer.h"
#include "tests/harness/position_bytes.h"
#include "tests/harness/printed_row.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

using PositionFileTest = ProgramTest;

TEST_F(PositionFileTest, ReopensWhereItWasDraggedTo) {
    ChildProcess& first = launch();
    std::string window = waitForWindow(first);
    ASSERT_FALSE(window.empty());
    ASSERT_FALSE(readBytes(positionFile())) << "a start wrote the position file";
    ASSERT_TRUE(dragBy(window, face::kBackgroundRight, {45, 30}));
    const auto moved = placeOf(window);
    ASSERT_TRUE(moved);
    ASSERT_FALSE(readBytes(positionFile())) << "a drag wrote the position file";
    // Closes the window the way a user does, through the picture on its face; the point is
    // computed after the drag, so it follows the moved window.
    pointer::clickAt(x(), onScreen(window, face::kClosePicture.centre()));
    // The file is compared only after the exit, when nothing can still be writing it.
    ASSERT_EQ(describeExit(first.waitForExit(kPatience)), "exit 0");
    // The default arguments expect a new file of exactly 13 bytes with zeros in the gap between
    // the two floats.
    EXPECT_EQ(readBytes(positionFile()), positionBytes(*moved));

    // A second start in the same state directory, so it finds the file the first one left.
    window = launchWindow();
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(waitForPlace(window, *moved))
        << "reopened at " << placeOf(window).value_or(Point{});
}

// The end of a session can take the display away under the window: the connection breaks
// and the program ends without closing it.
TEST_F(PositionFileTest, BrokenDisplayConnectionKeepsTheDraggedPlace) {
    // The filler 0x44 differs from the zeros of a new file, so the last check also shows whether
    // the old bytes were kept.
    writeBytes(positionFile(), positionBytes({300, 200}, 0x44));
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    // The drag is measured from where the window stands, so it must have reached the stored place
    // before the drag begins.
    ASSERT_TRUE(waitForPlace(window, {300, 200}));
    ASSERT_TRUE(dragBy(window, face::kBackgroundRight, {-45, 30}));

    // Makes the X server cut off the client that owns the window, without asking the program to
    // close it.
    x().run({"xdotool", "windowkill", window});
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 1");
    // 300 - 45 = 255 and 200 + 30 = 230: the place after the drag, not the one read at the start.
    EXPECT_EQ(readBytes(positionFile()), positionBytes({255, 230}, 0x44));
}

// A file written before the start, with its unused bytes filled.
struct StoredPlace {
    // Last part of the test's name, unique among the rows.
    const char* name;
    Point place;
    std::uint8_t filler;
    std::size_t length;
    // Of a drag after the start, towards the middle of the screen; from the bottom far enough
    // to clear a taskbar at once, since window managers keep a moved window above theirs.
    Point travel;
};

void PrintTo(const StoredPlace& p, std::ostream* out) {
    *out << p.name << ": place " << p.place << ", filler " << int{p.filler} << ", " << p.length
         << " bytes, travel " << p.travel;
}

class StoredPlaceTest : public ProgramTest, public testing::WithParamInterface<StoredPlace> {};

TEST_P(StoredPlaceTest, OpensThereAndSavesOnlyTheTwoValues) {
    const StoredPlace& p = GetParam();
    writeBytes(positionFile(), positionBytes(p.place, p.filler, p.length));
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(waitForPlace(window, p.place)) << "opened at " << placeOf(window).value_or(Point{});

    ASSERT_TRUE(dragBy(window, face::kBackgroundRight, p.travel));
    // The new place is looked for in the file only once the program has been stopped.
    program.stop();
    // The Middle row goes from (300, 200) to (260, 230), stored as 3900 and 3450 twips. Comparing
    // all bytes also fails when the file's length or any filler byte has changed.
    EXPECT_EQ(readBytes(positionFile()), positionBytes(p.place + p.travel, p.filler, p.length));
}

// The bottom right corner is 1024 - 281 = 743 and 768 - 181 = 587, where the whole window just
// fits. That row's 20 bytes have seven after the second float, which must survive the save.
INSTANTIATE_TEST_SUITE_P(
    Files, StoredPlaceTest,
    testing::Values(StoredPlace{"Middle", {300, 200}, 0x00, 13, {-40, 30}},
                    StoredPlace{"TopLeftCorner", {0, 0}, 0xA5, 13, {50, 20}},
                    StoredPlace{"BottomRightCornerInALongerFile",
                                {1024 - face::kWindowWidth, 768 - face::kWindowHeight},
                                0x5A,
                                20,
                                {-40, -120}}),
    [](const testing::TestParamInfo<StoredPlace>& info) { return std::string(info.param.name); });

// A stored place where the window could not be seen or reached, in twips.
struct UnreachablePlace {
    const char* name;
    // Kept as raw floats, since a Point in whole pixels could not hold infinity or a value that is
    // not a number.
    float left;
    float top;
};

void PrintTo(const UnreachablePlace& p, std::ostream* out) {
    using quil::test::exact;
    quil::test::printRow(out, {quil::test::literal(p.name), exact(p.left), exact(p.top)});
}

class UnreachablePlaceTest : public ProgramTest,
                             public testing::WithParamInterface<UnreachablePlace> {};

// The default place is where the window opens without a file; the next save then replaces
// the values that could not be used.
TEST_P(UnreachablePlaceTest, OpensAtTheDefaultPlaceAndLeavesTheFileAlone) {
    const UnreachablePlace& p = GetParam();
    ChildProcess& unplaced = launch();
    const std::string firstWindow = waitForWindow(unplaced);
    ASSERT_FALSE(firstWindow.empty());
    const auto defaultPlace = placeOf(firstWindow);
    ASSERT_TRUE(defaultPlace);
    // Stopped before the file is written below, because a save at its end would replace the stored
    // values.
    unplaced.stop();

    const Bytes stored = positionBytes(p.left, p.top, 0x33);
    // Replaces whatever the first start left there.
    writeBytes(positionFile(), stored);
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    EXPECT_TRUE(waitForPlace(window, *defaultPlace))
        << "opened at " << placeOf(window).value_or(Point{});
    // Compared as bytes, since a float that is not a number does not equal even itself. The
    // program still runs here, so this covers the opening alone.
    EXPECT_EQ(readBytes(positionFile()), stored);
    program.stop();
    // After the stop both floats hold the default place, even where just one of them was unusable,
    // and the filler is still 0x33.
    EXPECT_EQ(readBytes(positionFile()), positionBytes(*defaultPlace, 0x33));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// 3000 and 4500 twips are 200 and 300 pixels, ordinary values that leave the other one to blame.
// 60000 is pixel 4000. A left edge of -281 * 15 = -4215 puts the right edge exactly at 0, and 1024
// * 15 = 15360 starts one column past the screen, so both rows sit right on the limit with nothing
// visible.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreachablePlaceTest,
    testing::Values(UnreachablePlace{"FarRightOfTheScreen", 60000, 3000},
                    UnreachablePlace{"AboveTheScreen", 4500, -6000},
                    UnreachablePlace{"JustTouchingTheLeftEdge", -face::kWindowWidth * 15.0f, 3000},
                    UnreachablePlace{"LeftEdgeAtTheScreensRightEnd", 1024 * 15, 3000},
                    UnreachablePlace{"LeftNotANumber", kNaN, 3000},
                    UnreachablePlace{"LeftInfinite", kInfinity, 3000},
                    UnreachablePlace{"TopNotANumber", 4500, kNaN},
                    UnreachablePlace{"TopInfinite", 4500, kInfinity}),
    [](const testing::TestParamInfo<UnreachablePlace>& info) {
        return std::string(info.param.name);
    });

}  // namespace
}  // namespace quil::e2e
