// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/calculator.h"

#include "tests/harness/key_press.h"
#include "tests/harness/printed_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace quil::engine {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// The message's source text, which RecordingSink stores, so the comparison does not depend on a
// translation.
const std::string kDivisionByZero = "Dzielenie przez zero.";

// Keeps the messages in the order they arrive, so comparing the whole list catches a missing, a
// repeated and an unexpected message alike.
class RecordingSink : public MessageSink {
  public:
    void showMessage(const runtime::TranslatableText& text) override {
        messages.emplace_back(text.source);
    }
    std::vector<std::string> messages;
};

// Presses the keys that the characters name (see pressKey); returns the focus of the last key.
Focus press(Calculator& calculator, const std::string& keys) {
    // With no keys pressed this value is returned, which is what the FreshState row expects
    // through the default of KeyCase::focus.
    Focus focus = Focus::ToSink;
    for (const char& key : keys) {
        focus = harness::pressKey(calculator, key);
    }
    return focus;
}

// The separators a case runs under. A case is limited to one when the keys act differently: after
// "1/2=" the first operand's text is "0,5" under both, but the display shows "0.5" with a point
// and "0,5" with a comma. A backspace then edits the display alone in the first case and the
// operand too in the second.
enum class Where { BothSeparators, PointOnly, CommaOnly };

// Expected texts write "." for the user's separator; "," is always the comma itself.
struct KeyCase {
    // Becomes part of the GoogleTest test name, so it must be unique among the cases and hold just
    // letters and digits. The defaults of the fields below describe a fresh calculator; a field
    // that a row leaves out is still compared, against its default.
    const char* name;
    std::string keys{};
    // The display can run ahead of the operand text: "5," shows the comma while textA stays "5"
    // until a digit follows. A comma typed right after an operator is lost, so "5+,3" shows "3".
    std::string display{};
    // Text of the first operand. After equals it carries a comma whatever the user's separator is,
    // while a chained operator leaves the user's separator in it: "1/3=" expects "0,33333333" but
    // "1/3+" expects "0.333333333333333". When both operands have the same text, as in "5+5<", the
    // backspace edits this one and not the second.
    std::string textA{};
    // The number behind textA. An exponent without digits counts for nothing, so "1E-" gives 1,
    // while a digit typed after "1E-05" makes "1E-055" and so 1e-55. Text with a second separator
    // keeps the part before it: "0.5,7" gives 0.5.
    double valueA = 0;
    // The pending operator, empty when there is none. A second operator replaces it, so "5+*"
    // leaves "*". A division by zero on equals drops it along with both operands, but an overflow
    // on equals keeps the operator and both operands.
    std::string op{};
    // Empty until a key is typed after the operator. Equals without a second operand uses the
    // first one twice: "5+=" gives 10 and "5*=" gives 25.
    std::string textB{};
    double valueB = 0;
    // The last computed result, which outlives the clear key: "5+3=C" empties the display and
    // leaves 8 here. A further "4=" with nothing pending shows 4 yet puts "8" back into textA.
    // Equals rounds to eight decimals, so "1/3=" stores 0.33333333, while the chained "1/3+"
    // stores the unrounded third.
    double result = 0;
    // Focus returned by the last key alone. The rows expect Stay after a lone minus and after an
    // equals that raised a message; a chained operator that raises one, as in "7/0+", still gives
    // ToSink.
    Focus focus = Focus::ToSink;
    // Collected over the whole key string, so "7/0=5+3=" still lists the division message although
    // the later sum succeeds.
    std::vector<std::string> messages{};
    // -1 here or in wasB marks the operand that a backspace edited, and a later backspace moves
    // the mark: "12<+34<" ends with 0 here and -1 in wasB. A backspace that changes just the
    // display, as in "12</2=<" with a point, leaves both at 0.
    std::int16_t wasA = 0;
    std::int16_t wasB = 0;
    Where where = Where::BothSeparators;
};

// The digits of 1e300. Multiplied by kE10 they give 1e310, above the largest double of about
// 1.8e308, so the operands are finite and the overflow comes from the multiplication.
const std::string kE300 = "1" + std::string(300, '0');
const std::string kE10 = "1" + std::string(10, '0');
// 400 nines are too large for a double, so the operand is infinite before any arithmetic. Adding 1
// keeps it infinite, and subtracting it from itself gives NaN, the invalid operation.
const std::string kBeyond = std::string(400, '9');

// Each row is one key string with the complete state expected after its last key. Some expected
// numbers show the path taken: "5+<3*2=" gives 96 because the backspace empties the first operand,
// "*" then takes the shown 3 without computing, and the 2 extends the display to 32, so equals
// multiplies 3 by 32. In "0-5*0=" the chain computes -5 first, and -5 times 0 is the negative zero
// expected as the result, shown as "0".
const std::vector<KeyCase>& keyCases() {
    // Static, so the addresses that keyRuns() takes stay valid for the whole run. Exponent form
    // starts at 1e15, with 999999999999999 still written in full, and at the small end 0.0001 is
    // in full but 0.00001 is "1E-05". A new row near these bounds has to pick the matching form.
    static const std::vector<KeyCase> cases = {
        // Entry keys.
        {.name = "FreshState", .keys = ""},
        {.name = "TwoDigits", .keys = "12", .display = "12", .textA = "12", .valueA = 12},
        {.name = "LeadingZerosKept", .keys = "005", .display = "005", .textA = "005", .valueA = 5},
        {.name = "CommaInNumber",
         .keys = "12,5",
         .display = "12,5",
         .textA = "12,5",
         .valueA = 12.5},
        {.name = "CommaWaitsForDigit", .keys = "5,", .display = "5,", .textA = "5", .valueA = 5},
        {.name = "CommaOnEmptyDisplay", .keys = ",", .display = ""},
        {.name = "SecondCommaIgnored",
         .keys = "1,,5,",
         .display = "1,5",
         .textA = "1,5",
         .valueA = 1.5},
        {.name = "OperatorKeepsDisplay",
         .keys = "5+",
         .display = "5",
         .textA = "5",
         .valueA = 5,
         .op = "+"},
        {.name = "SecondOperandClearsDisplay",
         .keys = "5+3",
         .display = "3",
         .textA = "5",
         .valueA = 5,
         .op = "+",
         .textB = "3",
         .valueB = 3},
        {.name = "CommaAfterOperatorLost",
         .keys = "5+,3",
         .display = "3",
         .textA = "5",
         .valueA = 5,
         .op = "+",
         .textB = "3",
         .valueB = 3},
        {.name = "BackspaceDropsTrailingComma",
         .keys = "1,5<",
         .display = "1",
         .textA = "1",
         .valueA = 1,
         .wasA = -1},
        {.name = "BackspaceAfterCommaKey",
         .keys = "12,<",
         .display = "12",
         .textA = "12",
         .valueA = 12},
        {.name = "BackspaceOnSecondOperand",
         .keys = "5+34<",
         .display = "3",
         .textA = "5",
         .valueA = 5,
         .op = "+",
         .textB = "3",
         .valueB = 3,
         .wasB = -1},
        {.name = "BackspaceOnLoneMinus", .keys = "-<", .display = "", .textA = "", .wasA = -1},
        {.name = "BackspaceOnEmptyDisplay", .keys = "<", .display = ""},
        {.name = "BackspaceAfterOperatorEditsFirst",
         .keys = "5+<",
         .display = "",
         .textA = "",
         .op = "+",
         .wasA = -1},
        {.name = "BackspaceAfterOperatorThenEquals",
         .keys = "5+<3=",
         .display = "3",
         .textA = "3",
         .valueA = 3,
         .result = 3,
         .wasA = -1},
        {.name = "BackspaceWhenBothTextsMatch",
         .keys = "5+5<",
         .display = "",
         .textA = "",
         .op = "+",
         .textB = "5",
         .valueB = 5,
         .wasA = -1},
        {.name = "DigitAfterBothTextsMatch",
         .keys = "5+5<3=",
         .display = "3",
         .textA = "3",
         .valueA = 3,
         .result = 3,
         .wasA = -1},
        {.name = "Clear", .keys = "5+3C", .display = ""},
        {.name = "ClearKeepsResult", .keys = "5+3=C", .display = "", .result = 8},
        {.name = "ClearOnEmptyKeepsOperator", .keys = "5+<C", .display = "", .op = "+", .wasA = -1},
        // Operators and equals.
        {.name = "FivePlusThree",
         .keys = "5+3=",
         .display = "8",
         .textA = "8",
         .valueA = 8,
         .result = 8},
        {.name = "DigitExtendsResult",
         .keys = "5+3=1",
         .display = "81",
         .textA = "81",
         .valueA = 81,
         .result = 8},
        {.name = "ChainShowsPendingResult",
         .keys = "5+3*",
         .display = "8",
         .textA = "8",
         .valueA = 8,
         .op = "*",
         .result = 8},
        {.name = "ChainThenEquals",
         .keys = "5+3*2=",
         .display = "16",
         .textA = "16",
         .valueA = 16,
         .result = 16},
        {.name = "SubtractAndDivide",
         .keys = "9-4/2=",
         .display = "2.5",
         .textA = "2,5",
         .valueA = 2.5,
         .result = 2.5},
        {.name = "OneThirdRounded",
         .keys = "1/3=",
         .display = "0.33333333",
         .textA = "0,33333333",
         .valueA = 0.33333333,
         .result = 0.33333333},
        {.name = "OneThirdChainedUnrounded",
         .keys = "1/3+",
         .display = "0.333333333333333",
         .textA = "0.333333333333333",
         .valueA = 0.333333333333333,
         .op = "+",
         .result = 1.0 / 3.0},
        {.name = "MinusStartsNegative",
         .keys = "-",
         .display = "-",
         .textA = "-",
         .focus = Focus::Stay},
        {.name = "NegativeFirstOperand",
         .keys = "-42",
         .display = "-42",
         .textA = "-42",
         .valueA = -42},
        {.name = "NegativeCalculation",
         .keys = "-42+2=",
         .display = "-40",
         .textA = "-40",
         .valueA = -40,
         .result = -40},
        {.name = "OperatorTwiceReplaces",
         .keys = "5+*",
         .display = "5",
         .textA = "5",
         .valueA = 5,
         .op = "*"},
        {.name = "EqualsWithNothingPending",
         .keys = "5+3=C4=",
         .display = "4",
         .textA = "8",
         .valueA = 8,
         .result = 8},
        {.name = "EqualsRightAfterPlus",
         .keys = "5+=",
         .display = "10",
         .textA = "10",
         .valueA = 10,
         .result = 10},
        {.name = "EqualsRightAfterTimes",
         .keys = "5*=",
         .display = "25",
         .textA = "25",
         .valueA = 25,
         .result = 25},
        {.name = "NegativeZeroShowsZero",
         .keys = "0-5*0=",
         .display = "0",
         .textA = "0",
         .result = -0.0},
        // Division by zero.
        {.name = "DivisionByZero",
         .keys = "7/0=",
         .display = "",
         .focus = Focus::Stay,
         .messages = {kDivisionByZero}},
        {.name = "DigitAfterDivisionByZero",
         .keys = "7/0=5",
         .display = "5",
         .textA = "5",
         .valueA = 5,
         .messages = {kDivisionByZero}},
        {.name = "FreshCalculationAfterDivisionByZero",
         .keys = "7/0=5+3=",
         .display = "8",
         .textA = "8",
         .valueA = 8,
         .result = 8,
         .messages = {kDivisionByZero}},
        {.name = "ChainedDivisionByZero",
         .keys = "7/0+",
         .display = "",
         .textA = "",
         .op = "+",
         .messages = {kDivisionByZero}},
        {.name = "ChainedDivisionByZeroGoesOnWithZero",
         .keys = "7/0+5=",
         .display = "5",
         .textA = "5",
         .valueA = 5,
         .result = 5,
         .messages = {kDivisionByZero}},
        {.name = "DivisionByZeroKeepsResult",
         .keys = "2+2=/0=",
         .display = "",
         .result = 4,
         .focus = Focus::Stay,
         .messages = {kDivisionByZero}},
        // Arithmetic errors.
        {.name = "OverflowOnEquals",
         .keys = kE300 + "*" + kE10 + "=",
         .display = kE10,
         .textA = kE300,
         .valueA = 1e300,
         .op = "*",
         .textB = kE10,
         .valueB = 1e10,
         .result = kInf,
         .focus = Focus::Stay,
         .messages = {"Overflow"}},
        {.name = "OverflowInChain",
         .keys = kE300 + "*" + kE10 + "+",
         .display = kE10,
         .textA = kE10,
         .valueA = 1e10,
         .op = "+",
         .textB = kE10,
         .valueB = 1e10,
         .result = kInf,
         .messages = {"Overflow"}},
        {.name = "DigitAfterOverflowInChain",
         .keys = kE300 + "*" + kE10 + "+5",
         .display = kE10 + "5",
         .textA = kE10,
         .valueA = 1e10,
         .op = "+",
         .textB = kE10 + "5",
         .valueB = 1e11 + 5,
         .result = kInf,
         .messages = {"Overflow"}},
        {.name = "OperandBeyondDouble",
         .keys = kBeyond + "+1=",
         .display = "1",
         .textA = kBeyond,
         .valueA = kInf,
         .op = "+",
         .textB = "1",
         .valueB = 1,
         .result = kInf,
         .focus = Focus::Stay,
         .messages = {"Overflow"}},
        {.name = "InvalidOperation",
         .keys = kBeyond + "-" + kBeyond + "=",
         .display = kBeyond,
         .textA = kBeyond,
         .valueA = kInf,
         .op = "-",
         .textB = kBeyond,
         .valueB = kInf,
         .result = std::nan(""),
         .focus = Focus::Stay,
         .messages = {"Invalid operation"}},
        {.name = "BackspaceOnOneDigit", .keys = "5<", .display = "", .wasA = -1},
        // Each backspace marks afresh which operand it edits.
        {.name = "MarkMovesToTheSecondOperand",
         .keys = "12<+34<",
         .display = "3",
         .textA = "1",
         .valueA = 1,
         .op = "+",
         .textB = "3",
         .valueB = 3,
         .wasB = -1},
        {.name = "EarlierMarkNeverEditsAnOperand",
         .keys = "12</2=<",
         .display = "0.",
         .textA = "0,5",
         .valueA = 0.5,
         .result = 0.5,
         .where = Where::PointOnly},
        {.name = "BackspaceAfterEqualsLeavesTheNextDigitToTheSecondOperand",
         .keys = "1/3<2=<+1",
         .display = "1",
         .textA = "0.",
         .op = "+",
         .textB = "1",
         .valueB = 1,
         .result = 0.5,
         .where = Where::PointOnly},
        // The compute step runs on an operator only with both operands and the operator set.
        {.name = "OperatorWithoutFirstOperandComputesNothing",
         .keys = "5+<3*2=",
         .display = "96",
         .textA = "96",
         .valueA = 96,
         .result = 96,
         .wasA = -1},
        // Rounding and the bounds of the exponent form on equals.
        {.name = "RoundingCarriesIntoANewDigit",
         .keys = "99,999999996+0=",
         .display = "100",
         .textA = "100",
         .valueA = 100,
         .result = 100},
        {.name = "TenToFifteenInExponentForm",
         .keys = "1000000*1000000000=",
         .display = "1E+15",
         .textA = "1E+15",
         .valueA = 1e15,
         .result = 1e15},
        {.name = "FifteenNinesInFull",
         .keys = "999999999999999+0=",
         .display = "999999999999999",
         .textA = "999999999999999",
         .valueA = 999999999999999.0,
         .result = 999999999999999.0},
        {.name = "TenThousandthInFull",
         .keys = "1/10000=",
         .display = "0.0001",
         .textA = "0,0001",
         .valueA = 0.0001,
         .result = 0.0001},
        // An exponent cut short by backspace reads as its mantissa.
        {.name = "ExponentSignWithoutDigits",
         .keys = "1/100000=<<",
         .display = "1E-",
         .textA = "1E-",
         .valueA = 1,
         .result = 1e-5,
         .wasA = -1},
        {.name = "ExponentWithoutDigits",
         .keys = "1/100000=<<<",
         .display = "1E",
         .textA = "1E",
         .valueA = 1,
         .result = 1e-5,
         .wasA = -1},
        {.name = "PlusSignedExponentWithoutDigits",
         .keys = "99999999*99999999=<<",
         .display = "9,9999998E+",
         .textA = "9,9999998E+",
         .valueA = 9.9999998,
         .result = 9999999800000001.0,
         .wasA = -1,
         .where = Where::CommaOnly},
        // Results in exponent form.
        {.name = "SmallResultInExponentForm",
         .keys = "1/100000=",
         .display = "1E-05",
         .textA = "1E-05",
         .valueA = 1e-5,
         .result = 1e-5},
        {.name = "DigitExtendsExponent",
         .keys = "1/100000=5",
         .display = "1E-055",
         .textA = "1E-055",
         .valueA = 1e-55,
         .result = 1e-5},
        {.name = "LargeResultInExponentForm",
         .keys = "99999999*99999999=",
         .display = "9.9999998E+15",
         .textA = "9,9999998E+15",
         .valueA = 9999999800000001.0,
         .result = 9999999800000001.0},
        // The shown separator against the operand text.
        {.name = "PointResultBackspaceEditsDisplayOnly",
         .keys = "1/2=<",
         .display = "0.",
         .textA = "0,5",
         .valueA = 0.5,
         .result = 0.5,
         .where = Where::PointOnly},
        {.name = "PointResultTakesComma",
         .keys = "1/2=,",
         .display = "0.5,",
         .textA = "0,5",
         .valueA = 0.5,
         .result = 0.5,
         .where = Where::PointOnly},
        {.name = "PointResultCommaThenDigit",
         .keys = "1/2=,7",
         .display = "0.5,7",
         .textA = "0.5,7",
         .valueA = 0.5,
         .result = 0.5,
         .where = Where::PointOnly},
        {.name = "CommaResultBackspaceEditsOperand",
         .keys = "1/2=<",
         .display = "0",
         .textA = "0",
         .valueA = 0,
         .result = 0.5,
         .wasA = -1,
         .where = Where::CommaOnly},
        {.name = "CommaResultRefusesSecondComma",
         .keys = "1/2=,",
         .display = "0,5",
         .textA = "0,5",
         .valueA = 0.5,
         .result = 0.5,
         .where = Where::CommaOnly},
    };
    return cases;
}

// One test parameter: a case together with the separator it runs under.
struct KeyRun {
    // Points into the static vector of keyCases() and does not own the case; a pointer to a
    // temporary KeyCase would dangle by the time the test runs.
    const KeyCase* c;
    std::string separator;
};

// Expands the cases into runs: one marked BothSeparators yields two, the point first, and the
// others yield one each.
std::vector<KeyRun> keyRuns() {
    std::vector<KeyRun> runs;
    for (const KeyCase& c : keyCases()) {
        // Both conditions exclude the opposite setting instead of asking for their own, so that
        // BothSeparators passes each of them.
        if (c.where != Where::CommaOnly) {
            runs.push_back({&c, "."});
        }
        if (c.where != Where::PointOnly) {
            runs.push_back({&c, ","});
        }
    }
    return runs;
}

// Turns an expected text into what the given separator should produce. Under "," the text "2.5"
// becomes "2,5"; under "." it stays as written, and a comma such as the one in "12,5" is kept
// either way. It handles these two separators, so the test with a longer separator builds its
// expected texts itself.
std::string shown(std::string text, const std::string& separator) {
    if (separator == ",") {
        for (char& ch : text) {
            ch = ch == '.' ? ',' : ch;
        }
    }
    return text;
}

// The row's fields that say what is pressed; the failed expectations name the rest.
void PrintTo(const KeyRun& run, std::ostream* out) {
    test::printRow(
        out, {".name = " + test::literal(run.c->name), ".keys = " + test::literal(run.c->keys)});
    *out << " with separator " << test::literal(run.separator);
}

// Holds no state of its own; every run builds a new sink and calculator in the test body, so no
// run sees the keys of another.
class KeySequenceTest : public testing::TestWithParam<KeyRun> {};

TEST_P(KeySequenceTest, DisplayStateFocusAndMessages) {
    const KeyCase& c = *GetParam().c;
    const std::string& separator = GetParam().separator;
    RecordingSink sink;
    // The sink is declared before the calculator and is therefore destroyed after it.
    Calculator calculator(separator, sink);
    const Focus focus = press(calculator, c.keys);
    const CalculatorState& s = calculator.state();
    // The display and the operand texts depend on the separator and go through shown(); the
    // operator and the messages are compared as written. All checks are EXPECT, so one run reports
    // every field that differs.
    EXPECT_EQ(s.displayText, shown(c.display, separator));
    EXPECT_EQ(s.textA, shown(c.textA, separator));
    EXPECT_EQ(s.textB, shown(c.textB, separator));
    EXPECT_EQ(s.op, c.op);
    // NaN is unequal even to itself, so a plain EXPECT_EQ on the numbers would fail the
    // InvalidOperation row, whose result is NaN.
    EXPECT_PRED_FORMAT2(test::sameDouble, s.valueA, c.valueA);
    EXPECT_PRED_FORMAT2(test::sameDouble, s.valueB, c.valueB);
    EXPECT_PRED_FORMAT2(test::sameDouble, s.result, c.result);
    EXPECT_EQ(s.wasA, c.wasA);
    EXPECT_EQ(s.wasB, c.wasB);
    EXPECT_EQ(focus, c.focus);
    EXPECT_EQ(sink.messages, c.messages);
}

// The suffix keeps the names unique, which GoogleTest requires, since a case may run twice:
// FivePlusThree_Point and FivePlusThree_Comma.
INSTANTIATE_TEST_SUITE_P(Keys, KeySequenceTest, testing::ValuesIn(keyRuns()),
                         [](const testing::TestParamInfo<KeyRun>& info) {
                             return std::string(info.param.c->name) +
                                    (info.param.separator == "." ? "_Point" : "_Comma");
                         });

// U+066B takes two bytes in UTF-8, so "5/2=" shows three characters in four bytes. The first
// backspace removes the 5 and the second the whole separator; taking a single byte would leave
// half a character behind the 2.
TEST(Calculator, SeparatorOfSeveralBytesSurvivesBackspace) {
    const std::string separator = "\u066B";
    RecordingSink sink;
    Calculator calculator(separator, sink);
    press(calculator, "5/2=");
    EXPECT_EQ(calculator.state().displayText, "2" + separator + "5");
    press(calculator, "<");
    EXPECT_EQ(calculator.state().displayText, "2" + separator);
    // The value falls from 2.5 to 2, so the backspace reached the operand and not just the
    // display.
    EXPECT_PRED_FORMAT2(test::sameDouble, calculator.state().valueA, 2);
    press(calculator, "<");
    EXPECT_EQ(calculator.state().displayText, "2");
    EXPECT_EQ(calculator.state().textA, "2");
}

// The probe reads the display from inside showMessage(), which fixes the order within equals: the
// message goes out while the second operand "0" is still shown, and the display is emptied
// afterwards. Clearing first would make the probe see an empty text.
TEST(Calculator, MessageComesBeforeTheDisplayChanges) {
    class DisplayProbe : public MessageSink {
      public:
        void showMessage(const runtime::TranslatableText&) override {
            seen = calculator->state().displayText;
        }
        // The calculator needs its sink at construction, so the probe exists first and gets this
        // pointer afterwards. It must be set before a key that can raise a message, because
        // showMessage() uses it without a check.
        const Calculator* calculator = nullptr;
        std::string seen;
    } probe;
    Calculator calculator(".", probe);
    probe.calculator = &calculator;
    // The keys before equals are pressed on their own: they leave the division pending, and the
    // next press computes it and raises the message.
    press(calculator, "7/0");
    press(calculator, "=");
    EXPECT_EQ(probe.seen, "0");
    EXPECT_EQ(calculator.state().displayText, "");
}

}  // namespace
}  // namespace quil::engine
