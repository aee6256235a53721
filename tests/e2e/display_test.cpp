// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "face.h"
#include "program_test.h"
#include "tests/harness/needed_locales.h"
#include "tests/harness/pointer.h"
#include "tests/harness/printed_row.h"
#include "tests/harness/wait_until.h"

namespace quil::e2e {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kTextColour = 0x000040;

std::uint32_t brightness(std::uint32_t rgb) {
    return (rgb >> 16 & 0xFF) + (rgb >> 8 & 0xFF) + (rgb & 0xFF);
}

int channelDistance(std::uint32_t a, std::uint32_t b) {
    int largest = 0;
    for (int shift : {16, 8, 0}) {
        const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        largest = std::max(largest, d < 0 ? -d : d);
    }
    return largest;
}

// Clicks keys on the face and reads the display from screenshots.
class DisplayTest : public ProgramTest {
  protected:
    void open(const std::string& locale = "en_US.UTF-8") {
        const ChildProcess& program = launch(locale);
        pid_ = program.pid();
        window_ = waitForWindow(program);
        ASSERT_FALSE(window_.empty());
        ASSERT_TRUE(waitForFace(window_)) << "the face is not painted";
        blank_ = display();
    }

    Image display() const { return faceArea(window_, face::kDisplayInside); }

    // The program's window besides the calculator, once there is one; "" when none comes.
    std::string waitForBox() const {
        std::string box;
        waitUntil([&] {
            for (const std::string& w : visibleWindows(x(), {"--pid", std::to_string(pid_)})) {
                box = w != window_ ? w : box;
            }
            return !box.empty();
        });
        return box;
    }

    bool waitForFocus(const std::string& window) const {
        return waitUntil([&] {
            const std::string focused = x().run({"xdotool", "getwindowfocus"}).output;
            return focused.substr(0, focused.find('\n')) == window;
        });
    }

    void click(char key) const {
        pointer::clickAt(x(), onScreen(window_, face::keyRect(key).centre()));
    }

    // Clicks the keys one by one. Every key but an operator changes the display, and the next
    // key is clicked once the change shows; an operator's effect shows with the key after it.
    Image type(std::string_view keys) const {
        Image shown = display();
        for (const char key : keys) {
            click(key);
            if (std::string_view("+-*/").find(key) != std::string_view::npos) {
                continue;
            }
            Image now;
            if (!waitUntil([&] { return (now = display()) != shown; })) {
                ADD_FAILURE() << "the display did not change after key " << key << " of " << keys;
                return now;
            }
            shown = now;
        }
        return shown;
    }

    pid_t pid_ = -1;
    std::string window_;
    Image blank_;
};

TEST_F(DisplayTest, OpensEmptyAndShowsADigitAtItsRightEnd) {
    ASSERT_NO_FATAL_FAILURE(open());
    for (const std::uint32_t pixel : blank_.pixels) {
        ASSERT_EQ(pixel, kWhite) << "the display is not empty at start";
    }
    const Image five = type("5");
    std::uint32_t darkest = kWhite;
    for (int y = 0; y < five.height; ++y) {
        for (int x = 0; x < five.width; ++x) {
            const std::uint32_t pixel = five.at({x, y});
            if (brightness(pixel) < 0x180) {
                EXPECT_GT(x, five.width * 3 / 4) << "text pixel away from the right end";
            }
            if (brightness(pixel) < brightness(darkest)) {
                darkest = pixel;
            }
        }
    }
    EXPECT_LE(channelDistance(darkest, kTextColour), 0x20) << std::hex << darkest;
}

// The box is modal inside the equals key: the display changes only once it is closed.
TEST_F(DisplayTest, DivisionByZeroShowsABoxBeforeTheDisplayChanges) {
    ASSERT_NO_FATAL_FAILURE(open());
    // Room in the upper-left corner for the box to go to.
    ASSERT_TRUE(moveToTheMiddle(window_));
    const Image zero = type("5/0");
    click('=');
    const std::string box = waitForBox();
    ASSERT_FALSE(box.empty()) << "no message box";
    EXPECT_TRUE(waitForFocus(box)) << "the message box did not come to the front";
    // Out of the way of the display, which the window manager may have put it over.
    x().run({"xdotool", "windowmove", box, "0", "0"});
    const Point calculator = placeOf(window_).value_or(Point{});
    std::optional<WindowInfo> boxInfo;
    ASSERT_TRUE(waitUntil([&] {
        boxInfo = windowInfo(x(), box);
        return boxInfo && (boxInfo->absolute.x + boxInfo->width < calculator.x ||
                           boxInfo->absolute.y + boxInfo->height < calculator.y);
    })) << "the box stays over the calculator";
    // The part of the calculator that the box uncovered shows once it is painted again.
    EXPECT_TRUE(waitUntil([&] { return display() == zero; }))
        << "the display changed while the box was up";
    closeByWindowManager(x(), box);
    EXPECT_TRUE(waitUntil([&] { return display() == blank_; })) << "the display kept its text";
    EXPECT_EQ(visibleWindows(x(), {"--pid", std::to_string(pid_)}),
              std::vector<std::string>{window_});
}

int navyPixels(const Image& image) {
    return static_cast<int>(std::ranges::count(image.pixels, 0x000080u));
}

// A left drag across the display selects its text in the classic highlight; the text menu of a
// right click keeps the selection in sight, and Escape closes the menu leaving the display as it
// was. The menu opens down from the pointer, so the right click is on the display's bottom row.
TEST_F(DisplayTest, SelectionShowsInNavyAndStaysWhileTheTextMenuIsOpen) {
    ASSERT_NO_FATAL_FAILURE(open());
    const Image typed = type("12345");
    ASSERT_EQ(navyPixels(typed), 0);
    const int middle = face::kDisplay.centre().y;
    const Point from = onScreen(window_, {face::kDisplay.x + face::kDisplay.width - 5, middle});
    pointer::moveTo(x(), from);
    pointer::press(x(), 1);
    for (const Point step : pointer::stepsOf(from, {-150, 0}, 4)) {
        pointer::moveTo(x(), step);
    }
    pointer::release(x(), 1);
    ASSERT_TRUE(waitUntil([&] { return navyPixels(display()) > 100; })) << "no selection shows";
    const Image selected = display();

    const auto menus = [&] {
        std::vector<std::string> others;
        for (const std::string& w : visibleWindows(x(), {"--pid", std::to_string(pid_)})) {
            if (w != window_) {
                others.push_back(w);
            }
        }
        return others;
    };
    const Point bottomRow{face::kDisplay.x + 30, face::kDisplay.y + face::kDisplay.height - 3};
    pointer::clickAt(x(), onScreen(window_, bottomRow), 3);
    ASSERT_TRUE(waitUntil([&] { return menus().size() == 1; })) << "no menu opened";
    EXPECT_EQ(display(), selected);

    x().run({"xdotool", "key", "Escape"});
    EXPECT_TRUE(waitUntil([&] { return menus().empty(); })) << "the menu stayed open";
    EXPECT_TRUE(waitUntil([&] { return display() == selected; })) << "the display changed";
    click('6');
    EXPECT_TRUE(waitUntil([&] { return display() != selected && navyPixels(display()) == 0; }))
        << "the next key did not replace the selected text";
}

// A keyboard user closes the box with Return and goes on with the calculator.
TEST_F(DisplayTest, KeyboardReturnsToTheCalculatorAfterTheBox) {
    ASSERT_NO_FATAL_FAILURE(open());
    type("5/0");
    click('=');
    const std::string box = waitForBox();
    ASSERT_FALSE(box.empty()) << "no message box";
    ASSERT_TRUE(waitForFocus(box)) << "the message box did not come to the front";
    x().run({"xdotool", "key", "Return"});
    EXPECT_TRUE(waitUntil([&] {
        return visibleWindows(x(), {"--pid", std::to_string(pid_)}) ==
               std::vector<std::string>{window_};
    })) << "Return left the box open";
    EXPECT_TRUE(waitForFocus(window_)) << "the calculator did not get the keyboard back";
    type("7");
}

// Another client destroys the box's window: the box counts as dismissed, the calculator answers
// its keys again, and a second start finds it alive.
TEST_F(DisplayTest, BoxDestroyedByAnotherClientCountsAsDismissed) {
    ASSERT_NO_FATAL_FAILURE(open());
    type("5/0");
    click('=');
    const std::string box = waitForBox();
    ASSERT_FALSE(box.empty()) << "no message box";
    x().run({"xdotool", "windowclose", box});
    EXPECT_TRUE(waitUntil([&] { return display() == blank_; })) << "the box is still modal";
    type("7");
    ChildProcess& second = launch();
    EXPECT_EQ(describeExit(second.waitForExit(kPatience)), "exit 0");
    EXPECT_EQ(outputOf(second), "");
}

struct KeyCase {
    const char* name;
    const char* locale;
    const char* keys;
    const char* reference;  // typed on the same display: digits, comma and backspace only
    bool sameAsReference;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    using quil::test::literal;
    quil::test::printRow(out, {literal(c.name), literal(c.locale), literal(c.keys),
                               literal(c.reference), quil::test::boolean(c.sameAsReference)});
}

class KeySequenceTest : public DisplayTest, public testing::WithParamInterface<KeyCase> {};

TEST_P(KeySequenceTest, ShowsWhatTheReferenceEntryShows) {
    const KeyCase& c = GetParam();
    if (const std::string missing = harness::missingLocale({c.locale}); !missing.empty()) {
        GTEST_SKIP() << missing;
    }
    ASSERT_NO_FATAL_FAILURE(open(c.locale));
    const Image reference = type(c.reference);
    if (reference != blank_) {
        click('C');
        ASSERT_TRUE(waitUntil([&] { return display() == blank_; })) << "C left the display";
    }
    if (c.sameAsReference) {
        type(c.keys);
        EXPECT_TRUE(waitUntil([&] { return display() == reference; }))
            << c.keys << " does not show like " << c.reference;
    } else {
        const Image shown = type(c.keys);
        EXPECT_NE(shown, reference) << c.keys << " shows like " << c.reference;
        EXPECT_NE(shown, blank_);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeySequenceTest,
    testing::Values(KeyCase{"SumOfTwoDigits", "en_US.UTF-8", "2+3=", "5", true},
                    KeyCase{"BackspaceDropsTheLastDigit", "en_US.UTF-8", "12<", "1", true},
                    KeyCase{"ClearEmptiesTheDisplay", "en_US.UTF-8", "75C", "", true},
                    KeyCase{"SecondOperatorFinishesTheFirst", "en_US.UTF-8", "6*7-2=", "40", true},
                    KeyCase{"QuotientWithDecimals", "de_DE.UTF-8", "1/4=", "0,25", true},
                    KeyCase{"GermanResultUsesTheComma", "de_DE.UTF-8", "1,5+1=", "2,5", true},
                    KeyCase{"EnglishResultUsesThePoint", "en_US.UTF-8", "1,5+1=", "2,5", false}),
    [](const testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// Typed through XTEST (xdotool), in the layout the row sets with setxkbmap: the display shows what
// clicking the reference keys shows.
struct TypedCase {
    const char* name;
    const char* locale;
    const char* layout;                            // "" keeps the server's, us
    std::vector<std::vector<std::string>> typing;  // xdotool's arguments, one run each
    const char* numLock;                           // "on" or "off" while the keys are typed
    const char* reference;                         // clicked on the same display
};

void PrintTo(const TypedCase& c, std::ostream* out) {
    using quil::test::literal;
    std::string typing;
    for (const auto& run : c.typing) {
        typing += (typing.empty() ? "xdotool" : "; xdotool");
        for (const std::string& argument : run) {
            typing += " " + argument;
        }
    }
    quil::test::printRow(out, {literal(c.name), literal(c.locale), literal(c.layout),
                               literal(typing), literal(c.numLock), literal(c.reference)});
}

class TypedKeysTest : public DisplayTest, public testing::WithParamInterface<TypedCase> {};

TEST_P(TypedKeysTest, ShowsWhatClickingTheKeysShows) {
    const TypedCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(open(c.locale));
    ASSERT_TRUE(waitForFocus(window_)) << "the calculator has not the keyboard";
    if (*c.layout != '\0') {
        ASSERT_TRUE(x().run({"setxkbmap", c.layout}).succeeded()) << "setxkbmap " << c.layout;
        const std::string query = x().run({"setxkbmap", "-query"}).output;
        ASSERT_NE(query.find(std::string("layout:     ") + c.layout), std::string::npos) << query;
    }
    const Image reference = type(c.reference);
    if (reference != blank_) {
        click('C');
        ASSERT_TRUE(waitUntil([&] { return display() == blank_; })) << "C left the display";
    }
    for (const auto& run : c.typing) {
        std::vector<std::string> argv{"xdotool"};
        argv.insert(argv.end(), run.begin(), run.end());
        ASSERT_TRUE(x().run(argv).succeeded());
    }
    const std::string numLock = x().run({"xset", "q"}).output;
    EXPECT_NE(numLock.find(std::string("Num Lock:    ") + c.numLock), std::string::npos) << numLock;
    EXPECT_TRUE(waitUntil([&] { return display() == reference; }))
        << "the typed keys do not show like " << c.reference;
}

INSTANTIATE_TEST_SUITE_P(
    Keys, TypedKeysTest,
    testing::Values(
        TypedCase{"Sum", "en_US.UTF-8", "", {{"type", "12+7="}}, "off", "12+7="},
        TypedCase{"ReturnAndBackspace",
                  "en_US.UTF-8",
                  "",
                  {{"type", "125"}, {"key", "BackSpace"}, {"type", "*3"}, {"key", "Return"}},
                  "off",
                  "12*3="},
        TypedCase{"EscapeClears",
                  "en_US.UTF-8",
                  "",
                  {{"type", "7+5"}, {"key", "Escape"}, {"type", "3"}},
                  "off",
                  "3"},
        TypedCase{"KeypadWithNumLockOn",
                  "en_US.UTF-8",
                  "",
                  {{"key", "Num_Lock"},
                   {"key", "KP_1", "KP_Decimal", "KP_5", "KP_Multiply", "KP_4", "KP_Enter"}},
                  "on",
                  "1,5*4="},
        // What the keypad's 1, 2, 7 and decimal keys send with NumLock off.
        TypedCase{"KeypadWithNumLockOffMovesAndDeletes",
                  "en_US.UTF-8",
                  "",
                  {{"type", "75"}, {"key", "KP_End", "KP_Down", "KP_Home"}},
                  "off",
                  "75"},
        TypedCase{"KeypadDecimalWithNumLockOffClears",
                  "en_US.UTF-8",
                  "",
                  {{"type", "75"}, {"key", "KP_Delete"}, {"type", "4"}},
                  "off",
                  "4"},
        TypedCase{"FrenchLayout", "en_US.UTF-8", "fr", {{"type", "12+7=3.5"}}, "off", "12+7=3,5"},
        TypedCase{
            "PolishLayoutAndLocale", "pl_PL.UTF-8", "pl", {{"type", "1,5+1="}}, "off", "1,5+1="},
        TypedCase{"CopyThenPaste",
                  "de_DE.UTF-8",
                  "",
                  {{"type", "1/4="}, {"key", "ctrl+c", "Escape", "ctrl+v", "plus", "1", "Return"}},
                  "off",
                  "1/4=+1="}),
    [](const testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// The key on the face is sunken while its keyboard key is held, and comes up with it.
TEST_F(DisplayTest, KeyLooksPressedWhileItsKeyboardKeyIsHeld) {
    ASSERT_NO_FATAL_FAILURE(open());
    ASSERT_TRUE(waitForFocus(window_)) << "the calculator has not the keyboard";
    const auto five = [&] { return faceArea(window_, face::keyRect('5')); };
    const Image raised = five();
    ASSERT_TRUE(x().run({"xdotool", "keydown", "5"}).succeeded());
    EXPECT_TRUE(waitUntil([&] { return display() != blank_ && five() != raised; }))
        << "the key does not look pressed";
    ASSERT_TRUE(x().run({"xdotool", "keyup", "5"}).succeeded());
    EXPECT_TRUE(waitUntil([&] { return five() == raised; })) << "the key stays pressed";
}

}  // namespace
}  // namespace quil::e2e
