// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/platform_choice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace quil::app {
namespace {

// Checks which Qt platform the program asks for, and how the environment behind that choice is
// read. The first test passes the environment and the arguments in as plain data, so it does not
// depend on the session it runs in; the second sets the real variables. No value means that
// nothing is requested and Qt decides, and this helper turns that into words so that a failed
// comparison can be read.
std::string shown(std::optional<std::string_view> platform) {
    return platform ? std::string(*platform) : std::string("(Qt's own choice)");
}

TEST(PlatformToRequestTest, PrefersX11UnderWaylandUnlessThePlatformWasChosen) {
    // With Wayland and DISPLAY both present the answer is "xcb;wayland", a list that Qt tries in
    // order; without DISPLAY there is no X server to try first. A platform chosen by variable or
    // as "-platform NAME" is left to Qt, while the joined form "-platform=NAME" is handed back as
    // the request. A joined form with no name counts as no choice.
    const struct {
        const char* what;
        PlatformEnvironment environment;
        std::vector<const char*> arguments;
        std::optional<std::string_view> platform;
    } cases[] = {
        {"Wayland session with DISPLAY", {"", "wayland", "wayland-0", ":0"}, {}, "xcb;wayland"},
        {"Wayland display without a session type", {"", "", "wayland-1", ":1"}, {}, "xcb;wayland"},
        {"Wayland session type without a display name",
         {"", "wayland", "", ":0"},
         {},
         "xcb;wayland"},
        {"Wayland session without DISPLAY", {"", "wayland", "wayland-0", ""}, {}, "wayland"},
        {"X11 session", {"", "x11", "", ":0"}, {}, std::nullopt},
        {"DISPLAY alone", {"", "", "", ":0"}, {}, std::nullopt},
        {"no display at all", {"", "tty", "", ""}, {}, std::nullopt},
        {"QT_QPA_PLATFORM set", {"offscreen", "wayland", "wayland-0", ":0"}, {}, std::nullopt},
        {"-platform NAME",
         {"", "wayland", "wayland-0", ":0"},
         {"-platform", "wayland"},
         std::nullopt},
        {"--platform NAME after other arguments",
         {"", "wayland", "wayland-0", ":0"},
         {"-style", "fusion", "--platform", "wayland"},
         std::nullopt},
        {"-platform=NAME", {"", "wayland", "wayland-0", ":0"}, {"-platform=wayland"}, "wayland"},
        {"--platform=NAME in an X11 session", {"", "x11", "", ":0"}, {"--platform=vnc"}, "vnc"},
        {"-platform= without a name",
         {"", "wayland", "wayland-0", ":0"},
         {"-platform="},
         "xcb;wayland"},
        {"-platformtheme is no platform",
         {"", "wayland", "wayland-0", ":0"},
         {"-platformtheme", "gtk3"},
         "xcb;wayland"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(shown(platformToRequest(c.environment, c.arguments)), shown(c.platform));
    }
}

TEST(PlatformEnvironmentTest, ReadsEachVariableIntoItsField) {
    ::setenv("QT_QPA_PLATFORM", "minimal", 1);
    ::setenv("XDG_SESSION_TYPE", "wayland", 1);
    ::setenv("WAYLAND_DISPLAY", "wayland-7", 1);
    ::setenv("DISPLAY", ":7", 1);
    // All four values differ, so two fields filled from each other's variables would show.
    const PlatformEnvironment set = platformEnvironment();
    EXPECT_EQ(set.qtPlatform, "minimal");
    EXPECT_EQ(set.sessionType, "wayland");
    EXPECT_EQ(set.waylandDisplay, "wayland-7");
    EXPECT_EQ(set.x11Display, ":7");

    // Variables belong to the whole process, so this also takes the values set above away from the
    // tests that follow. An unset variable must read as an empty string.
    for (const char* name : {"QT_QPA_PLATFORM", "XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY"}) {
        ::unsetenv(name);
    }
    const PlatformEnvironment unset = platformEnvironment();
    EXPECT_TRUE(unset.qtPlatform.empty() && unset.sessionType.empty() &&
                unset.waylandDisplay.empty() && unset.x11Display.empty());
}

}  // namespace
}  // namespace quil::app
