#include <gtest/gtest.h>
#include <signal.h>

#include <string>

#include "face.h"
#include "position_bytes.h"
#include "program_test.h"
#include "wait_until.h"

namespace quil::e2e {
namespace {

// How the program is asked to end: a signal, or the window manager's close request.
struct Closer {
    const char* name;
    int signal;  // 0: the window manager closes the window
};

class CloseRequestTest : public ProgramTest, public testing::WithParamInterface<Closer> {};

TEST_P(CloseRequestTest, EndsWellAfterSavingThePlace) {
    const Closer& closer = GetParam();
    ChildProcess& program = launch();
    const std::string window = waitForWindow(program);
    ASSERT_FALSE(window.empty());
    ASSERT_TRUE(moveToTheMiddle(window));
    ASSERT_TRUE(dragBy(window, face::kBackgroundRight, {-70, -45}));
    const auto place = placeOf(window);
    ASSERT_TRUE(place);
    if (closer.signal != 0) {
        program.signal(closer.signal);
    } else {
        closeByWindowManager(x(), window);
    }
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    const auto saved = readBytes(positionFile());
    ASSERT_TRUE(saved) << "no position file";
    EXPECT_EQ(*saved, positionBytes(*place));
}

INSTANTIATE_TEST_SUITE_P(Requests, CloseRequestTest,
                         testing::Values(Closer{"Terminate", SIGTERM}, Closer{"Interrupt", SIGINT},
                                         Closer{"HangUp", SIGHUP}, Closer{"WindowManager", 0}),
                         [](const testing::TestParamInfo<Closer>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quil::e2e
