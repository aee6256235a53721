#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "accessibility_bus.h"
#include "accessible_tree.h"
#include "face.h"
#include "pointer.h"
#include "position_bytes.h"
#include "program_test.h"
#include "wait_until.h"

namespace quil::e2e {
namespace {

constexpr const char* kApplication = "sevrondale-quilnorth";

// The calculator as a screen reader sees it through AT-SPI.
class AccessibilityTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        bus_ = std::make_unique<AccessibilityBus>(x(), workDir() / "at-spi.log");
        setProgramVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }

    void TearDown() override {
        bus_.reset();
        ProgramTest::TearDown();
    }

    // Starts the calculator and waits until its frame is in the accessible tree.
    ChildProcess& open() {
        ChildProcess& program = launch();
        window_ = waitForWindow(program);
        EXPECT_TRUE(waitUntil([&] { return findObject(tree(), "frame", kApplication); }))
            << "the form is not in the accessible tree";
        return program;
    }

    std::vector<AccessibleObject> tree() const { return accessibleTree(x(), kApplication); }

    // Waits until the focused object has the name; tells what was focused last.
    std::string waitForFocusNamed(const std::string& name) const {
        std::string last = "(nothing)";
        waitUntil([&] {
            const auto focused = focusedObject(tree());
            last = focused ? focused->role + " \"" + focused->name + "\"" : "(nothing)";
            return focused && focused->name == name;
        });
        return last;
    }

    std::string window_;

  private:
    std::unique_ptr<AccessibilityBus> bus_;
};

bool has(const std::vector<std::string>& list, const std::string& item) {
    return std::ranges::find(list, item) != list.end();
}

TEST_F(AccessibilityTest, NamesTheFrameAndItsControls) {
    open();
    const std::vector<AccessibleObject> objects = tree();
    const auto frame = findObject(objects, "frame", kApplication);
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->depth, 1);
    const auto close = findObject(objects, "push button", "Close");
    ASSERT_TRUE(close) << "no Close button";
    EXPECT_TRUE(has(close->actions, "Press"));
    EXPECT_TRUE(findObject(objects, "image", "Logo")) << "no named logo";
    EXPECT_TRUE(findObject(objects, "text", "Display")) << "no named display";
    const auto focused = focusedObject(objects);
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->role, "text");
    EXPECT_EQ(focused->name, "") << "the sink names an empty display";
}

// The sink takes the focus back after a key and carries what the display shows.
TEST_F(AccessibilityTest, FocusSinkCarriesTheDisplayAfterEveryClickedKey) {
    open();
    const struct {
        char key;
        const char* shown;
    } steps[] = {{'1', "1"}, {',', "1,"},  {'5', "1,5"}, {'+', "1,5"},
                 {'2', "2"}, {'=', "3.5"}, {'<', "3."},  {'C', ""}};
    for (const auto& step : steps) {
        pointer::clickAt(x(), onScreen(window_, face::keyRect(step.key).centre()));
        EXPECT_EQ(waitForFocusNamed(step.shown), std::string("text \"") + step.shown + "\"")
            << "after key " << step.key;
    }
}

// The way a keyboard user works it: Tab from the sink to the first key, Space to press it.
TEST_F(AccessibilityTest, KeyboardUserHearsTheResultAfterEveryPress) {
    open();
    for (const char* shown : {"1", "11", "111"}) {
        x().run({"xdotool", "key", "Tab", "space"});
        EXPECT_EQ(waitForFocusNamed(shown), std::string("text \"") + shown + "\"");
    }
}

TEST_F(AccessibilityTest, PressingCloseClosesAndSavesThePlace) {
    ChildProcess& program = open();
    ASSERT_TRUE(moveToTheMiddle(window_));
    const auto place = placeOf(window_);
    ASSERT_TRUE(place);
    ASSERT_TRUE(pressObject(x(), kApplication, "Close"));
    EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(readBytes(positionFile()), positionBytes(*place));
}

}  // namespace
}  // namespace quil::e2e
