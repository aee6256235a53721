#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "program_test.h"
#include "root_event_log.h"
#include "wait_until.h"

namespace quil::e2e {
namespace {

class SingleInstanceTest : public ProgramTest {
  protected:
    std::vector<std::string> calculatorWindows() const {
        return visibleWindows(x(), {"--classname", "^sevrondale-quilnorth$"});
    }
};

TEST_F(SingleInstanceTest, SecondStartEndsAtOnceWithoutAWindow) {
    ChildProcess& first = launch();
    const std::string window = waitForWindow(first);
    ASSERT_FALSE(window.empty());
    RootEventLog events(x(), workDir() / "root-events.log");
    ASSERT_TRUE(events.waitUntilListening());

    ChildProcess& second = launch();
    EXPECT_EQ(describeExit(second.waitForExit(kPatience)), "exit 0");
    const std::string seen = events.finish();
    EXPECT_EQ(seen.find("MapNotify"), std::string::npos) << "a window was mapped:\n" << seen;
    EXPECT_TRUE(first.running());
    EXPECT_EQ(calculatorWindows(), std::vector<std::string>{window});
}

TEST_F(SingleInstanceTest, LockLeftByAKilledInstanceDoesNotBlockTheNextStart) {
    ChildProcess& first = launch();
    ASSERT_FALSE(waitForWindow(first).empty());
    first.signal(SIGKILL);
    ASSERT_EQ(describeExit(first.waitForExit(kPatience)), "signal 9");

    ChildProcess& next = launch();
    EXPECT_FALSE(waitForWindow(next).empty());
    EXPECT_TRUE(next.running());
}

// Two starts at the same moment: one of them ends, the other keeps the only window.
TEST_F(SingleInstanceTest, SimultaneousStartsLeaveOneInstance) {
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ChildProcess& a = launch();
        ChildProcess& b = launch();
        ASSERT_TRUE(waitUntil([&] { return !a.running() || !b.running(); }))
            << "both starts keep running";
        ChildProcess& ended = a.running() ? b : a;
        ChildProcess& kept = a.running() ? a : b;
        EXPECT_EQ(describeExit(ended.waitForExit(kPatience)), "exit 0");
        const std::string window = waitForWindow(kept);
        ASSERT_FALSE(window.empty());
        EXPECT_EQ(calculatorWindows(), std::vector<std::string>{window});
        EXPECT_TRUE(kept.running());
        kept.stop();
    }
}

}  // namespace
}  // namespace quil::e2e
