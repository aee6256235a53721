// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <iostream>
#include <memory>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "face.h"
#include "orca_session.h"
#include "program_test.h"
#include "tests/harness/accessibility_bus.h"
#include "tests/harness/pointer.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

constexpr const char* kTitle = "sevrondale-quilnorth";

// The face's keys in the order Tab takes them from the focus sink.
constexpr std::string_view kTabOrder = "1023456789</*-+C,=";

// What Orca says in one language: the calculator's own words, the keys' names in the order of
// kTabOrder, and the number the display shows for 1/3.
struct Language {
    const char* name;
    const char* locale;
    const char* display;
    const char* calculator;
    std::vector<std::string> keyNames;
    const char* third;
};

void PrintTo(const Language& l, std::ostream* out) {
    *out << l.name << " (" << l.locale << ")";
}

const Language kEnglish{"English",
                        "en_US.UTF-8",
                        "Display",
                        "Calculator",
                        {"1", "0", "2", "3", "4", "5", "6", "7", "8", "9", "Backspace", "Divide",
                         "Multiply", "Subtract", "Add", "Clear", "Decimal comma", "Equals"},
                        "0.33333333"};

const Language kPolish{
    "Polish",
    "pl_PL.UTF-8",
    "Wyświetlacz",
    "Kalkulator",
    {"1", "0", "2", "3", "4", "5", "6", "7", "8", "9", "Usuń ostatni znak", "Dzielenie", "Mnożenie",
     "Odejmowanie", "Dodawanie", "Wyczyść", "Przecinek dziesiętny", "Równa się"},
    "0,33333333"};

// Orca says an object it comes to by its name first, then its role in its own words.
bool namesObject(const std::string& said, const std::string& name) {
    return said.starts_with(name + " ");
}

// Whether Orca, in what it said, came to the display and read what it shows: the display by its
// name, then the number, if it shows one.
bool readTheDisplay(const std::vector<std::string>& said, const std::string& display,
                    const std::string& shown) {
    for (std::size_t i = 0; i < said.size(); ++i) {
        if (namesObject(said[i], display) &&
            (shown.empty() || (i + 1 < said.size() && said[i + 1] == shown))) {
            return true;
        }
    }
    return false;
}

// Lines of what Orca said, for failure messages.
std::string quoted(const std::vector<std::string>& said) {
    std::string text;
    for (const std::string& words : said) {
        text += "\n  \"" + words + "\"";
    }
    return said.empty() ? " nothing" : text;
}

struct Step {
    char key;
    const char* shown;  // what the display shows after the key; "" for nothing
};

void PrintTo(const Step& s, std::ostream* out) {
    *out << "{'" << s.key << "', \"" << s.shown << "\"}";
}

// The real screen reader, Orca, listens to the calculator as a blind user runs it, in the
// user's language; what it says is the test.
class OrcaTest : public ProgramTest, public testing::WithParamInterface<Language> {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        if (IsSkipped()) {
            return;
        }
        if (const std::string missing = OrcaSession::missingPackage(); !missing.empty()) {
            GTEST_SKIP() << missing;
        }
        bus_ = std::make_unique<AccessibilityBus>(x(), workDir() / "at-spi.log");
        orca_ = std::make_unique<OrcaSession>(x(), workDir() / "orca", GetParam().locale);
    }

    void TearDown() override {
        if (orca_ && HasFailure()) {
            std::cerr << "--- the end of Orca's debug output ---\n" << orca_->lastLines() << '\n';
        }
        orca_.reset();
        bus_.reset();
        ProgramTest::TearDown();
    }

    const Language& language() const { return GetParam(); }

    // Starts the calculator, as a user does with Orca running, and waits until Orca has said the
    // window, what it is, and the display where the focus rests.
    void openCalculator() {
        const std::size_t start = orca_->mark();
        window_ = waitForWindow(launch(language().locale));
        ASSERT_FALSE(window_.empty());
        const auto heardTheStart = [&](const std::vector<std::string>& said) {
            for (std::size_t i = 0; i + 2 < said.size(); ++i) {
                if (namesObject(said[i], kTitle) && said[i + 1] == language().calculator &&
                    readTheDisplay({said.begin() + static_cast<std::ptrdiff_t>(i) + 2, said.end()},
                                   language().display, "")) {
                    return true;
                }
            }
            return false;
        };
        ASSERT_TRUE(orca_->waitUntilSaid(start, heardTheStart))
            << "at the start Orca said" << quoted(orca_->saidSince(start));
    }

    const std::string& keyName(char key) const { return language().keyNames[kTabOrder.find(key)]; }

    // Tabs from the focus sink to the key, waits until Orca names it, and presses Space.
    void pressWithSpace(char key) {
        const std::size_t tabbed = orca_->mark();
        const std::vector<std::string> tabs(kTabOrder.find(key) + 1, "Tab");
        std::vector<std::string> command = {"xdotool", "key"};
        command.insert(command.end(), tabs.begin(), tabs.end());
        x().run(command);
        ASSERT_TRUE(orca_->waitUntilSaid(tabbed,
                                         [&](const std::vector<std::string>& said) {
                                             return !said.empty() &&
                                                    namesObject(said.back(), keyName(key));
                                         }))
            << "Orca did not come to the key " << keyName(key) << "; it said"
            << quoted(orca_->saidSince(tabbed));
        x().run({"xdotool", "key", "space"});
    }

    // Clicks the key with the pointer as a person does: the button held down until Orca has
    // taken the pressed key for the focus, then let go. Where the click opens a message box, the
    // button is held until Orca has handled the press itself too: a press Orca handles only once
    // the box is open takes the box for the window it was in, and Orca reads only its button.
    void clickWithPointer(char key, bool opensAMessage = false) {
        pointer::moveTo(x(), onScreen(window_, face::keyRect(key).centre()));
        const std::size_t pressed = orca_->mark();
        pointer::press(x(), 1);
        ++pressesMade_;
        EXPECT_TRUE(orca_->waitForLine(pressed, "locusOfFocus: [push button | " + keyName(key)))
            << "Orca did not see the press on " << keyName(key);
        // Orca hears the pointer's buttons from a plain X server only, none under Wayland. A
        // busy Orca may still be handling an earlier press after this one was made: the press
        // is handled once Orca has handled as many presses as were made.
        if (opensAMessage && !x().isWayland()) {
            EXPECT_TRUE(
                orca_->waitForLines("^^^^^ PROCESS OBJECT EVENT mouse:button:1p", pressesMade_))
                << "Orca did not handle the press on " << keyName(key);
        }
        pointer::release(x(), 1);
    }

    // Types the key as a person does, about five keys a second: xdotool holds each key for half
    // its delay, here 100 ms, and waits the other half after letting it go.
    void typeKey(char key) {
        const std::string keysym = key == '='   ? "Return"
                                   : key == 'C' ? "Escape"
                                   : key == '<' ? "BackSpace"
                                   : key == '+' ? "plus"
                                   : key == '-' ? "minus"
                                   : key == '*' ? "asterisk"
                                   : key == '/' ? "slash"
                                   : key == ',' ? "comma"
                                                : std::string(1, key);
        x().run({"xdotool", "key", "--delay", "200", keysym});
    }

    // Waits until Orca reads the display showing the text; tells what Orca said otherwise.
    std::string displayReadAfter(std::size_t mark, const std::string& shown) const {
        const bool read = orca_->waitUntilSaid(mark, [&](const std::vector<std::string>& said) {
            return readTheDisplay(said, language().display, shown);
        });
        return read ? shown : "Orca said" + quoted(orca_->saidSince(mark));
    }

    // Presses each key in turn with `press` and waits until Orca reads what the display
    // then shows; stops at the first step Orca does not read.
    void readAfterEachStep(std::span<const Step> steps, const std::function<void(char)>& press) {
        for (const Step& step : steps) {
            SCOPED_TRACE(testing::PrintToString(step));
            const std::size_t before = orca_->mark();
            press(step.key);
            ASSERT_EQ(displayReadAfter(before, step.shown), step.shown);
        }
    }

    std::unique_ptr<OrcaSession> orca_;
    std::string window_;
    std::size_t pressesMade_ = 0;  // with the pointer, since Orca started

  private:
    std::unique_ptr<AccessibilityBus> bus_;
};

// A keyboard user tabs to a key and presses Space; the focus comes back to the display, and Orca
// reads the number, and the empty display as the display alone.
TEST_P(OrcaTest, ReadsTheDisplayAfterEveryKeyPressedWithSpace) {
    openCalculator();
    const Step steps[] = {{'1', "1"},  {'2', "12"}, {'+', "12"}, {'7', "7"},
                          {'=', "19"}, {'C', ""},   {'3', "3"}};
    readAfterEachStep(steps, [this](char key) { pressWithSpace(key); });
}

// A user clicks the keys with the pointer while Orca runs; after each click Orca reads the display,
// the result in the user's decimal separator.
TEST_P(OrcaTest, ReadsTheDisplayAfterEveryClickedKey) {
    openCalculator();
    const Step steps[] = {{'1', "1"}, {'/', "1"}, {'3', "3"},  {'=', language().third},
                          {'C', ""},  {'4', "4"}, {',', "4,"}, {'5', "4,5"},
                          {'<', "4"}};
    readAfterEachStep(steps, [this](char key) { clickWithPointer(key); });
}

// A user types on the keyboard while Orca runs; after each key Orca reads the display, as after a
// click.
TEST_P(OrcaTest, ReadsTheDisplayAfterEveryTypedKey) {
    openCalculator();
    const Step steps[] = {{'1', "1"},  {'/', "1"},   {'3', "3"},   {'=', language().third},
                          {'C', ""},   {'4', "4"},   {'2', "42"},  {'<', "4"},
                          {',', "4,"}, {'5', "4,5"}, {'*', "4,5"}, {'2', "2"},
                          {'=', "9"}};
    readAfterEachStep(steps, [this](char key) { typeKey(key); });
}

// A division by zero: Orca reads the message box; once it is closed, Orca says where the focus
// rests, on the equals key, and what the display shows, and goes on reading the display after the
// next key.
TEST_P(OrcaTest, ReadsTheDivisionByZeroAndWhereTheFocusRestsAfterIt) {
    // Under mutter on X11, on a busy machine, Orca now and then reads nothing of the box at all
    // (about one run in four with fifteen busy cores); openbox, i3 and GNOME's Wayland session
    // hold the case.
    if (const char* manager = std::getenv("QUIL_E2E_WINDOW_MANAGER");
        manager != nullptr && std::string_view(manager) == "mutter") {
        GTEST_SKIP() << "the message box under mutter on X11 is left to the other sessions";
    }
    openCalculator();
    for (const char key : {'8', '/', '0'}) {
        clickWithPointer(key);
    }
    const std::size_t divided = orca_->mark();
    clickWithPointer('=', true);
    const auto readTheMessage = [&](const std::vector<std::string>& said) {
        for (std::size_t i = 0; i + 1 < said.size(); ++i) {
            if (said[i].ends_with(std::string(" ") + kTitle) &&
                said[i + 1] == "Dzielenie przez zero") {
                return true;
            }
        }
        return false;
    };
    ASSERT_TRUE(orca_->waitUntilSaid(divided, readTheMessage))
        << "Orca said" << quoted(orca_->saidSince(divided));
    const std::size_t closed = orca_->mark();
    x().run({"xdotool", "key", "Return"});
    // The key by its name, then its description: the display, empty after a division by zero.
    const auto cameToEqualsAndTheDisplay = [&](const std::vector<std::string>& said) {
        for (std::size_t i = 0; i + 1 < said.size(); ++i) {
            if (namesObject(said[i], keyName('=')) && said[i + 1] == language().display) {
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(orca_->waitUntilSaid(closed, cameToEqualsAndTheDisplay))
        << "after the message box Orca said" << quoted(orca_->saidSince(closed));
    const std::size_t next = orca_->mark();
    clickWithPointer('5');
    EXPECT_EQ(displayReadAfter(next, "5"), "5");
}

INSTANTIATE_TEST_SUITE_P(Languages, OrcaTest, testing::Values(kEnglish, kPolish),
                         [](const testing::TestParamInfo<Language>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace quil::e2e
