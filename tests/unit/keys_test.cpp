// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/keys.h"

#include "engine/pasted_number.h"
#include "tests/harness/key_press.h"
#include "tests/harness/printed_row.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace quil::engine {
namespace {

// Checks the table of calculator keys and the pasting of numbers, which is built on it. The table
// is reached by typed character, by key id and by index, and all three must lead to the same
// entries. A paste is turned into a list of those entries, which the test then presses one by one
// on a calculator already holding some input. Every calculator here reports to a sink that fails
// the test on any message, so an unexpected error cannot go unnoticed.
class NoMessages : public MessageSink {
  public:
    void showMessage(const runtime::TranslatableText& text) override {
        ADD_FAILURE() << "unexpected message " << text.source;
    }
};

// Every typed character of the table, run after 5, plus, 3: the display and the pending operator
// tell the keys apart (backspace from clear, equals from an operator).
TEST(KeyTable, EachTypedCharacterRunsItsKey) {
    // The last two columns hold the state after the key has followed 5, plus, 3. Backspace removes
    // only the 3 and leaves "+" pending, while Clear empties both. Divide first works out 5+3,
    // shows 8 and leaves "/" pending; Equals shows 8 with nothing pending.
    const struct {
        char typed;
        KeyId key;
        const char* display;
        const char* op;
    } cases[] = {
        {'0', KeyId::Digit0, "30", "+"},   {'1', KeyId::Digit1, "31", "+"},
        {'2', KeyId::Digit2, "32", "+"},   {'3', KeyId::Digit3, "33", "+"},
        {'4', KeyId::Digit4, "34", "+"},   {'5', KeyId::Digit5, "35", "+"},
        {'6', KeyId::Digit6, "36", "+"},   {'7', KeyId::Digit7, "37", "+"},
        {'8', KeyId::Digit8, "38", "+"},   {'9', KeyId::Digit9, "39", "+"},
        {',', KeyId::Comma, "3,", "+"},    {'.', KeyId::Comma, "3,", "+"},
        {'\b', KeyId::Backspace, "", "+"}, {'\x1b', KeyId::Clear, "", ""},
        {'\x7f', KeyId::Clear, "", ""},    {'/', KeyId::Divide, "8", "/"},
        {'*', KeyId::Multiply, "8", "*"},  {'-', KeyId::Subtract, "8", "-"},
        {'+', KeyId::Add, "8", "+"},       {'=', KeyId::Equals, "8", ""},
        {'\r', KeyId::Equals, "8", ""},
    };
    // Gathers the characters of the table, so that the sweep after the loop knows which ones may
    // have a key.
    std::string known;
    for (const auto& c : cases) {
        SCOPED_TRACE(test::literal(std::string(1, c.typed)));
        known += c.typed;
        const Key* key = typedKey(c.typed);
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->id, c.key);
        // Compares addresses: both lookups must return the one entry in the table, not an equal
        // copy.
        EXPECT_EQ(&engine::key(c.key), key);
        NoMessages sink;
        Calculator calculator(".", sink);
        for (const char typed : std::string_view("5+3")) {
            press(calculator, *typedKey(typed));
        }
        press(calculator, *key);
        EXPECT_EQ(calculator.state().displayText, c.display);
        EXPECT_EQ(calculator.state().op, c.op);
    }
    // The counter is an int because a signed char can never reach 128 and the loop would not end.
    // The cast covers all 256 byte values, including NUL, which must have no key either.
    for (int c = -128; c < 128; ++c) {
        const char typed = static_cast<char>(c);
        if (known.find(typed) == std::string::npos) {
            EXPECT_EQ(typedKey(typed), nullptr) << test::literal(std::string(1, typed));
        }
    }
}

TEST(KeyTable, EveryKeyStandsUnderItsOwnName) {
    ASSERT_EQ(keys().size(), 18u);
    // A key's id is also its index in the table, so the order of KeyId and the order of the
    // entries must change together.
    for (std::size_t i = 0; i < keys().size(); ++i) {
        EXPECT_EQ(keys()[i].id, static_cast<KeyId>(i)) << i;
        EXPECT_EQ(&key(static_cast<KeyId>(i)), &keys()[i]) << i;
    }
}

struct PasteCase {
    const char* name;
    const char* before;  // typed first, in the notation of harness::pressKey
    // A std::string, since NulInside needs a NUL within the text, where a plain C string would
    // end.
    std::string pasted;
    const char* display;  // after the paste; the display before it where nothing is entered
    bool entered;
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    test::printRow(out, {test::literal(c.name), test::literal(c.before), test::literal(c.pasted),
                         test::literal(c.display), test::boolean(c.entered)});
}

class PastedNumberTest : public testing::TestWithParam<PasteCase> {};

TEST_P(PastedNumberTest, EntersANumberAsItsKeysAndAnythingElseNotAtAll) {
    const PasteCase& c = GetParam();
    NoMessages sink;
    Calculator calculator(".", sink);
    for (const char typed : std::string_view(c.before)) {
        harness::pressKey(calculator, typed);
    }
    // The second argument is true while nothing is displayed, and only then may the text begin
    // with a minus: "-42" goes in after 7C but is refused after 7. It is worked out before the
    // first press, which changes the display.
    const std::vector<const Key*> pressed =
        pastedKeys(c.pasted, calculator.state().displayText.empty());
    // Refusal is an empty list, never a part of the number. The loop below then presses nothing
    // and the display must be what it was before.
    EXPECT_EQ(!pressed.empty(), c.entered);
    for (const Key* key : pressed) {
        ASSERT_NE(key, nullptr);
        press(calculator, *key);
    }
    EXPECT_EQ(calculator.state().displayText, c.display);
}

// A point goes in through the Comma key, so "3.25" shows as "3,25" although the calculator's
// separator is ".". "1,234.5" has two separators and is refused whole rather than cut short. The
// literal in NulInside is split because "\02" would be read as a single octal escape; the length 3
// keeps the bytes after the NUL.
INSTANTIATE_TEST_SUITE_P(
    Paste, PastedNumberTest,
    testing::Values(
        PasteCase{"Digits", "", "123", "123", true},
        PasteCase{"AppendedToTheEntry", "7", "123", "7123", true},
        PasteCase{"SecondOperand", "7+", "12", "12", true},
        PasteCase{"PointIsTheCommaKey", "", "3.25", "3,25", true},
        PasteCase{"Comma", "", "3,25", "3,25", true},
        PasteCase{"TrailingSeparator", "", "5.", "5,", true},
        PasteCase{"LeadingMinusOnAnEmptyDisplay", "", "-42", "-42", true},
        PasteCase{"LeadingMinusAfterClear", "7C", "-4,5", "-4,5", true},
        PasteCase{"SpacesAndLineEndAround", "", " 42\n", "42", true},
        PasteCase{"LeadingMinusOnAShownNumber", "7", "-42", "7", false},
        PasteCase{"SeparatorFirst", "", ".5", "", false},
        PasteCase{"TwoSeparators", "", "1.5.2", "", false},
        PasteCase{"GroupedThousands", "", "1,234.5", "", false},
        PasteCase{"SpaceInside", "", "1 000", "", false},
        PasteCase{"MinusAlone", "", "-", "", false}, PasteCase{"MinusInside", "", "4-2", "", false},
        PasteCase{"PlusSign", "", "+5", "", false}, PasteCase{"Exponent", "", "1E+15", "", false},
        PasteCase{"Calculation", "7", "2+3=", "7", false},
        PasteCase{"Letters", "", "abc", "", false},
        PasteCase{"ArabicIndicDigits", "", "\u0661\u0662", "", false},
        PasteCase{"NulInside", "",
                  std::string("4\0"
                              "2",
                              3),
                  "", false},
        PasteCase{"Empty", "7", "", "7", false}, PasteCase{"OnlySpace", "7", " \n", "7", false}),
    [](const testing::TestParamInfo<PasteCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quil::engine
