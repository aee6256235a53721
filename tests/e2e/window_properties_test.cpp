// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "face.h"
#include "program_test.h"
#include "tests/harness/needed_locales.h"
#include "tests/harness/needed_tools.h"

namespace quil::e2e {
namespace {

using WindowPropertiesTest = ProgramTest;

// Works byte by byte, so only single-byte letters change. The lambda takes unsigned char because
// std::tolower is undefined for a negative char, which a byte above 0x7F can be.
std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST_F(WindowPropertiesTest, IsAManagedWindowOfTheFaceAndItsOwnFrame) {
    const std::string window = launchWindow();
    ASSERT_FALSE(window.empty());
    const auto client = windowInfo(x(), window);
    ASSERT_TRUE(client);
    EXPECT_TRUE(client->viewable);
    // An override-redirect window bypasses the window manager, so the checks on the outer frame
    // below would prove nothing about decoration.
    EXPECT_FALSE(client->overrideRedirect);
    EXPECT_EQ(client->width, face::kWindowWidth);
    EXPECT_EQ(client->height, face::kWindowHeight);

    // Some window managers leave out the extents of a window they give no frame.
    const std::string extents = property(x(), window, "_NET_FRAME_EXTENTS");
    EXPECT_TRUE(extents.empty() || extents == "0, 0, 0, 0") << extents;
    // A window manager that decorates a window reparents it into a larger one. Comparing the
    // outermost ancestor with the client in position and size therefore also catches a border that
    // the extents property does not report.
    const auto frame = windowInfo(x(), topLevelAncestor(x(), window));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->absolute, client->absolute) << "the window manager drew a border or title";
    EXPECT_EQ(frame->width, client->width);
    EXPECT_EQ(frame->height, client->height);
}

// Across the frame's left and right sides, from outside the window to inside the client area.
TEST_F(WindowPropertiesTest, DrawsARaisedFrameAroundTheClientArea) {
    const std::string window = launchWindow();
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(waitForFace(window)) << "the face is not painted";
    // Each strip is one pixel high and holds the frame's width plus one pixel of client area. The
    // four expected colours mean a frame of 3: the left strip covers x = -3 to 0, the right one
    // starts at the last client column and runs outwards.
    const Image left = faceArea(window, {-face::kFrame, 90, face::kFrame + 1, 1});
    const Image right = faceArea(window, {face::kWidth - 1, 90, face::kFrame + 1, 1});
    // Both lists read from left to right, so the client colour 0xFFE0C0 comes last here and first
    // on the right. Light edges on the left and dark ones on the right make the frame look raised.
    EXPECT_EQ(left.pixels, (std::vector<std::uint32_t>{0xDFDFDF, 0xFFFFFF, 0xC0C0C0, 0xFFE0C0}));
    EXPECT_EQ(right.pixels, (std::vector<std::uint32_t>{0xFFE0C0, 0xC0C0C0, 0x808080, 0x000000}));
}

// Qt keeps a translation file it loaded mapped, so the process's maps name the one in use.
std::string mappedTranslations(pid_t pid) {
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::string found;
    for (std::string line; std::getline(maps, line);) {
        const std::size_t name = line.rfind('/');
        // A file can be mapped in several segments, each with its own line in maps; a name already
        // in the result is not added again.
        if (name != std::string::npos && line.ends_with(".qm") &&
            found.find(line.substr(name + 1)) == std::string::npos) {
            // Appends the line from just after the last slash, so a path ending in "/qtbase_pl.qm"
            // adds "qtbase_pl.qm", with a space before it unless it is the first.
            found.append(found.empty() ? "" : " ").append(line, name + 1);
        }
    }
    return found;
}

// Qt's catalogue is loaded for the locale; the program's own is built into it, so no file of
// its own is ever mapped.
TEST_F(WindowPropertiesTest, LoadsQtsAndItsOwnTranslationsForTheLocale) {
    const struct {
        const char* locale;
        const char* translations;
    } cases[] = {{"pl_PL.UTF-8", "qtbase_pl.qm"}, {"de_DE.UTF-8", "qtbase_de.qm"}, {"C.UTF-8", ""}};
    const std::string missing =
        harness::missingLocale({"pl_PL.UTF-8", "de_DE.UTF-8"}) +
        harness::missingTool(
            {{"/usr/share/qt6/translations/qtbase_pl.qm", "qt6-translations-l10n"},
             {"/usr/share/qt6/translations/qtbase_de.qm", "qt6-translations-l10n"}});
    if (!missing.empty()) {
        GTEST_SKIP() << missing;
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        ChildProcess& program = launch(c.locale);
        ASSERT_FALSE(waitForWindow(program).empty());
        // The whole string must match, so an additional catalogue fails the test too, and under
        // C.UTF-8 no .qm file may be mapped at all.
        EXPECT_EQ(mappedTranslations(program.pid()), c.translations);
        // The next locale needs this instance gone: a start that finds another one running ends
        // without a window.
        program.stop();
    }
}

TEST_F(WindowPropertiesTest, StaysOutOfTheTaskbarAndThePager) {
    const std::string window = launchWindow();
    ASSERT_FALSE(window.empty());
    const std::string state = property(x(), window, "_NET_WM_STATE");
    // Each atom is looked for on its own, as the state may list others and in any order.
    for (const char* atom : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        EXPECT_NE(state.find(atom), std::string::npos) << atom << " missing in " << state;
    }
}

TEST_F(WindowPropertiesTest, NamesItsClassAndProcess) {
    const ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    // WM_CLASS holds two strings, the instance name and the class name; lowering them makes the
    // comparison ignore case.
    EXPECT_EQ(lowered(property(x(), window, "WM_CLASS")),
              R"("sevrondale-quilnorth", "sevrondale-quilnorth")");
    EXPECT_EQ(property(x(), window, "_NET_WM_PID"), std::to_string(program.pid()));
}

}  // namespace
}  // namespace quil::e2e
