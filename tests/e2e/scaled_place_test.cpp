// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "program_test.h"
#include "tests/harness/position_bytes.h"
#include "tests/harness/printed_row.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

// A desktop scaled by Qt's factor or by the resource that desktops set (Xft.dpi). The X server
// places windows in device pixels; the file keeps twips, 15 to the device-independent pixel.
struct Scale {
    const char* name;
    const char* scaleFactor;  // QT_SCALE_FACTOR, nullptr for none
    int xftDpi;               // 0 for none
    float left;               // the twips of the place below
    float top;
};

void PrintTo(const Scale& s, std::ostream* out) {
    test::printRow(out, {test::literal(s.name), test::literal(s.scaleFactor),
                         std::to_string(s.xftDpi), test::exact(s.left), test::exact(s.top)});
}

// Odd device pixels, which at 125 % and 150 % lie between two device-independent pixels, at a
// place where the window fits on the screen at 200 %.
constexpr Point kClosedAt{301, 203};

const Scale kScales[] = {
    {"Unscaled", nullptr, 0, 4515, 3045},          {"Factor1_25", "1.25", 0, 3612, 2436},
    {"Factor1_5", "1.5", 0, 3010, 2030},           {"Factor2", "2", 0, 2257.5F, 1522.5F},
    {"XftDpi120", nullptr, 120, 3612, 2436},       {"XftDpi144", nullptr, 144, 3010, 2030},
    {"XftDpi192", nullptr, 192, 2257.5F, 1522.5F},
};

class ScaledPlaceTest : public ProgramTest, public testing::WithParamInterface<Scale> {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        const Scale& scale = GetParam();
        if (IsSkipped()) {
            return;
        }
        if (scale.scaleFactor != nullptr) {
            setProgramVariable("QT_SCALE_FACTOR", scale.scaleFactor);
        }
        if (scale.xftDpi != 0) {
            ASSERT_TRUE(
                x().run({"xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set",
                         "RESOURCE_MANAGER", "Xft.dpi:\t" + std::to_string(scale.xftDpi) + "\n"})
                    .succeeded());
        }
    }

    // Ends the start as a logout does, which closes the window.
    void closeByTerm(ChildProcess& program) {
        program.signal(SIGTERM);
        EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    }
};

// Closed at a place, the window reopens at that same place on the screen, start after start,
// and the file holds it in the one unit of every scale.
TEST_P(ScaledPlaceTest, ReopensWhereItWasClosedStartAfterStart) {
    const Scale& scale = GetParam();
    ChildProcess& first = launch();
    const std::string moved = waitForWindow(first);
    ASSERT_FALSE(moved.empty());
    x().run(
        {"xdotool", "windowmove", moved, std::to_string(kClosedAt.x), std::to_string(kClosedAt.y)});
    ASSERT_TRUE(waitForPlace(moved, kClosedAt)) << "at " << placeOf(moved).value_or(Point{});
    closeByTerm(first);
    EXPECT_EQ(readBytes(positionFile()), positionBytes(scale.left, scale.top));

    for (const int start : {2, 3}) {
        SCOPED_TRACE("start " + std::to_string(start));
        ChildProcess& program = launch();
        const std::string window = waitForWindow(program);
        ASSERT_FALSE(window.empty());
        EXPECT_TRUE(waitForPlace(window, kClosedAt))
            << "opened at " << placeOf(window).value_or(Point{});
        closeByTerm(program);
        EXPECT_EQ(readBytes(positionFile()), positionBytes(scale.left, scale.top));
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPlaceTest, testing::ValuesIn(kScales),
                         [](const testing::TestParamInfo<Scale>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quil::e2e
