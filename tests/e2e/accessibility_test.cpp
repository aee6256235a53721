// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "face.h"
#include "program_test.h"
#include "tests/harness/accessibility_bus.h"
#include "tests/harness/accessible_tree.h"
#include "tests/harness/needed_locales.h"
#include "tests/harness/pointer.h"
#include "tests/harness/position_bytes.h"
#include "tests/harness/session_tools.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

constexpr const char* kApplication = "sevrondale-quilnorth";

// The calculator as a screen reader sees it through AT-SPI.
class AccessibilityTest : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        if (const std::string missing = missingAccessibilityTool(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        bus_ = std::make_unique<AccessibilityBus>(x(), workDir() / "at-spi.log");
        setProgramVariable("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    }

    void TearDown() override {
        bus_.reset();
        ProgramTest::TearDown();
    }

    // Starts the calculator and waits until its frame is in the accessible tree.
    ChildProcess& open(const std::string& locale = "en_US.UTF-8") {
        ChildProcess& program = launch(locale);
        window_ = waitForWindow(program);
        EXPECT_TRUE(waitUntil([&] { return findObject(tree(), "frame", kApplication); }))
            << "the form is not in the accessible tree";
        return program;
    }

    std::vector<AccessibleObject> tree() const { return accessibleTree(x(), kApplication); }

    // Waits until the focused object has the role, name and text; tells what was focused last,
    // in the form of focus().
    std::string waitForFocus(const std::string& role, const std::string& name,
                             const std::string& text = "") const {
        std::string last = "(nothing)";
        waitUntil([&] {
            const auto focused = focusedObject(tree());
            last = focused ? focus(focused->role, focused->name, focused->text) : "(nothing)";
            return last == focus(role, name, text);
        });
        return last;
    }

    // The focus on the sink, which carries the display's name and text.
    std::string waitForSinkShowing(const std::string& shown,
                                   const std::string& display = "Display") const {
        return waitForFocus("text", display, shown);
    }

    static std::string focus(const std::string& role, const std::string& name,
                             const std::string& text = "") {
        return heard(role, name, text);
    }

    // Presses the key and tells what took the focus, once what was expected has or after a while.
    std::string focusAfter(const std::string& key, const std::string& role, const std::string& name,
                           const std::string& text = "") const {
        AccessibleObject expected;
        expected.role = role;
        expected.name = name;
        expected.text = text;
        return focusAfterKey(x(), kApplication, key, expected);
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
    EXPECT_EQ(frame->description, "Calculator");
    EXPECT_TRUE(findObject(objects, "text", "Display")) << "no named display";
    const auto focused = focusedObject(objects);
    ASSERT_TRUE(focused);
    EXPECT_EQ(focus(focused->role, focused->name, focused->text), focus("text", "Display"))
        << "the sink is not named as the display is";
}

// What a screen reader says of each key, the display, the logo and the close picture in one
// language. The keys are listed in an order of presses that uses each once, with what the
// display shows after it, so that pressing each by its name proves the name is the key's own.
struct Language {
    const char* locale;
    const char* display;
    const char* logo;
    const char* close;
    std::vector<std::pair<std::string, std::string>> presses;  // key name, then what shows
};

const Language kEnglish{"en_US.UTF-8",
                        "Display",
                        "Logo",
                        "Close",
                        {{"1", "1"},
                         {"2", "12"},
                         {"Backspace", "1"},
                         {"6", "16"},
                         {"Divide", "16"},
                         {"8", "8"},
                         {"Multiply", "2"},
                         {"3", "3"},
                         {"Subtract", "6"},
                         {"7", "7"},
                         {"Add", "-1"},
                         {"9", "9"},
                         {"Equals", "8"},
                         {"Clear", ""},
                         {"0", "0"},
                         {"Decimal comma", "0,"},
                         {"4", "0,4"},
                         {"5", "0,45"}}};

const Language kPolish{"pl_PL.UTF-8",
                       "Wyświetlacz",
                       "Logo",
                       "Zamknij",
                       {{"1", "1"},
                        {"2", "12"},
                        {"Usuń ostatni znak", "1"},
                        {"6", "16"},
                        {"Dzielenie", "16"},
                        {"8", "8"},
                        {"Mnożenie", "2"},
                        {"3", "3"},
                        {"Odejmowanie", "6"},
                        {"7", "7"},
                        {"Dodawanie", "-1"},
                        {"9", "9"},
                        {"Równa się", "8"},
                        {"Wyczyść", ""},
                        {"0", "0"},
                        {"Przecinek dziesiętny", "0,"},
                        {"4", "0,4"},
                        {"5", "0,45"}}};

TEST_F(AccessibilityTest, NamesEveryKeyByWhatItDoesInTheLocalesLanguage) {
    if (const std::string missing = harness::missingLocale({kEnglish.locale, kPolish.locale});
        !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    for (const Language* language : {&kEnglish, &kPolish}) {
        SCOPED_TRACE(language->locale);
        ChildProcess& program = open(language->locale);
        const std::vector<AccessibleObject> objects = tree();
        EXPECT_TRUE(findObject(objects, "text", language->display)) << "no named display";
        EXPECT_TRUE(findObject(objects, "image", language->logo)) << "no named logo";
        EXPECT_TRUE(findObject(objects, "push button", language->close)) << "no close button";
        ASSERT_EQ(language->presses.size(), 18u);
        for (const auto& [key, shown] : language->presses) {
            EXPECT_TRUE(findObject(objects, "push button", key)) << "no key named " << key;
            ASSERT_TRUE(pressObject(x(), kApplication, key)) << key;
            EXPECT_EQ(waitForSinkShowing(shown, language->display),
                      focus("text", language->display, shown))
                << "after " << key;
        }
        program.signal(SIGTERM);
        EXPECT_EQ(describeExit(program.waitForExit(kPatience)), "exit 0");
    }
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
        EXPECT_EQ(waitForSinkShowing(step.shown), focus("text", "Display", step.shown))
            << "after key " << step.key;
    }
}

// The way a keyboard user works it: Tab from the sink to the first key, Space to press it.
TEST_F(AccessibilityTest, KeyboardUserHearsTheResultAfterEveryPress) {
    open();
    for (const char* shown : {"1", "11", "111"}) {
        x().run({"xdotool", "key", "Tab", "space"});
        EXPECT_EQ(waitForSinkShowing(shown), focus("text", "Display", shown));
    }
}

// From the sink, Shift+F10 and the Menu key open the display's menu with the first entry that
// can be chosen in the focus, as a screen reader hears of it; the keyboard works the menu, and
// Escape gives the focus back.
TEST_F(AccessibilityTest, KeyboardUserOpensTheDisplaysMenuFromTheSink) {
    open();
    for (const char* key : {"1", "2"}) {
        ASSERT_TRUE(pressObject(x(), kApplication, key));
    }
    ASSERT_EQ(waitForSinkShowing("12"), focus("text", "Display", "12"));
    const struct {
        const char* key;
        const char* role;
        const char* name;  // what takes the focus; a menu item's shortcut follows its name
    } steps[] = {
        {"shift+F10", "menu item", "Copy All Ctrl+C"},
        {"Escape", "text", "Display"},
        {"Menu", "menu item", "Copy All Ctrl+C"},
        {"Escape", "text", "Display"},
        // Enter chooses the active entry: Select All, reached from the first entry by Up; with
        // the display selected, the first entry is Copy.
        {"shift+F10", "menu item", "Copy All Ctrl+C"},
        {"Up", "menu item", "Select All Ctrl+A"},
        {"Return", "text", "Display"},
        {"Menu", "menu item", "Copy Ctrl+C"},
        {"Escape", "text", "Display"},
    };
    for (const auto& step : steps) {
        const std::string text = std::string(step.role) == "text" ? "12" : "";
        EXPECT_EQ(focusAfter(step.key, step.role, step.name, text),
                  focus(step.role, step.name, text))
            << "after " << step.key;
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
