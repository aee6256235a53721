#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "face.h"
#include "program_test.h"

namespace quil::e2e {
namespace {

using WindowPropertiesTest = ProgramTest;

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

TEST_F(WindowPropertiesTest, IsAManagedFramelessWindowOfTheFaceSize) {
    const std::string window = launchWindow();
    ASSERT_FALSE(window.empty());
    const auto client = windowInfo(x(), window);
    ASSERT_TRUE(client);
    EXPECT_TRUE(client->viewable);
    EXPECT_FALSE(client->overrideRedirect);
    EXPECT_EQ(client->width, face::kWidth);
    EXPECT_EQ(client->height, face::kHeight);

    // Some window managers leave out the extents of a window they give no frame.
    const std::string extents = property(x(), window, "_NET_FRAME_EXTENTS");
    EXPECT_TRUE(extents.empty() || extents == "0, 0, 0, 0") << extents;
    const auto frame = windowInfo(x(), topLevelAncestor(x(), window));
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->absolute, client->absolute) << "the window manager drew a border or title";
    EXPECT_EQ(frame->width, client->width);
    EXPECT_EQ(frame->height, client->height);
}

TEST_F(WindowPropertiesTest, StaysOutOfTheTaskbarAndThePager) {
    const std::string window = launchWindow();
    ASSERT_FALSE(window.empty());
    const std::string state = property(x(), window, "_NET_WM_STATE");
    for (const char* atom : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        EXPECT_NE(state.find(atom), std::string::npos) << atom << " missing in " << state;
    }
}

TEST_F(WindowPropertiesTest, NamesItsClassAndProcess) {
    const ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    EXPECT_EQ(lowered(property(x(), window, "WM_CLASS")),
              R"("sevrondale-quilnorth", "sevrondale-quilnorth")");
    EXPECT_EQ(property(x(), window, "_NET_WM_PID"), std::to_string(program.pid()));
}

}  // namespace
}  // namespace quil::e2e
