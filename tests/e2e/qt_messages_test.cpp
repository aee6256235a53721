// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <csignal>
#include <string>

#include "program_test.h"
#include "tests/harness/printed_row.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

// A platform list whose first entries cannot open here, before the X11 that can.
struct PlatformList {
    const char* name;
    const char* qtPlatform;      // QT_QPA_PLATFORM
    const char* waylandDisplay;  // WAYLAND_DISPLAY, nullptr for unset
};

void PrintTo(const PlatformList& p, std::ostream* out) {
    test::printRow(
        out, {test::literal(p.name), test::literal(p.qtPlatform), test::literal(p.waylandDisplay)});
}

const PlatformList kLists[] = {
    {"WaylandFirstWithoutCompositor", "wayland;xcb", nullptr},
    {"WaylandFirstAtAMissingSocket", "wayland;xcb", "quil-nowhere"},
    {"MissingPluginFirst", "quil-nowhere;xcb", nullptr},
};

class QuietStartTest : public ProgramTest, public testing::WithParamInterface<PlatformList> {};

// Qt's lines about the platforms it could not open are held while it tries them; once X11 has
// opened, the start works and says nothing, from the window's showing to its close.
TEST_P(QuietStartTest, StartThatWorksPrintsNothing) {
    if (x().isWayland()) {
        GTEST_SKIP() << "a Wayland session opens the Wayland platform first";
    }
    const PlatformList& list = GetParam();
    setProgramVariable("QT_QPA_PLATFORM", list.qtPlatform);
    if (list.waylandDisplay != nullptr) {
        setProgramVariable("WAYLAND_DISPLAY", list.waylandDisplay);
    }
    ChildProcess& program = launch();
    ASSERT_FALSE(waitForWindow(program).empty());
    program.signal(SIGTERM);
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(outputOf(program), "");
}

INSTANTIATE_TEST_SUITE_P(Lists, QuietStartTest, testing::ValuesIn(kLists),
                         [](const testing::TestParamInfo<PlatformList>& info) {
                             return std::string(info.param.name);
                         });

using QtMessagesTest = ProgramTest;

// A message Qt continues on further lines (here every message, by its pattern) keeps them as
// lines, each indented by its tab.
TEST_F(QtMessagesTest, ContinuedLinesStayLines) {
    setProgramVariable("QT_MESSAGE_PATTERN", "%{message}\n\t(%{category})");
    setProgramVariable("QT_LOGGING_RULES", "qt.qpa.plugin.debug=true");
    ChildProcess& program = launch();
    ASSERT_FALSE(waitForWindow(program).empty());
    program.signal(SIGTERM);
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    const std::string output = outputOf(program);
    EXPECT_NE(output.find("Successfully loaded Qt platform plugin \"xcb\"\n\t(qt.qpa.plugin)\n"),
              std::string::npos)
        << output;
    EXPECT_EQ(output.find("\\n"), std::string::npos) << output;
}

}  // namespace
}  // namespace quil::e2e
