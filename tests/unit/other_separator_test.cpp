// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Separators that are neither "." nor ",": the Arabic decimal separator (U+066B, Pashto and
// Persian locales), an apostrophe and one of several characters. A shown result carries the
// separator; what the calculator then reads from the display must be the number shown.
#include "engine/calculator.h"
#include "engine/number_texts.h"

#include "tests/harness/key_press.h"
#include "tests/harness/printed_row.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quil::engine {
namespace {

// Runs every check under each separator in this list, one of them two characters long. The first
// tests write a number as text and read it straight back; the later ones press keys on a
// calculator and compare its display and its stored values. Expected texts are written with "."
// and pass through a helper that puts in the separator under test, so one table of cases serves
// all of them.
const std::vector<std::string> kSeparators = {"\u066B", "'", "::"};

// Drops messages, so that these tests judge only the display and the values, whatever a key press
// may report.
class SilentSink : public MessageSink {
  public:
    void showMessage(const runtime::TranslatableText&) override {}
};

// The expected texts write "." for the user's separator.
std::string shown(const std::string& text, const std::string& separator) {
    std::string out;
    for (const char ch : text) {
        // Only "." is replaced. A comma stays a comma, so with "::" the text "3.5,7" becomes
        // "3::5,7", which holds two different separators.
        out += ch == '.' ? separator : std::string(1, ch);
    }
    return out;
}

TEST(OtherSeparator, ShownResultReadsBackAsItself) {
    // None of these has more than fifteen significant digits, which is all that numberToText
    // writes. A value such as a third would lose digits and could not read back as itself.
    const double values[] = {2.5, -0.125, 3.14159265358979, 1.5e-7, -2.5e+20, 1e-300};
    for (const std::string& separator : kSeparators) {
        for (const double value : values) {
            SCOPED_TRACE(test::literal(separator) + " " + test::exact(value));
            const std::string text = numberToText(value, separator);
            EXPECT_PRED_FORMAT2(test::sameDouble, textToNumber(text, separator), value);
            // The same number in its operand form must also read back, under the same separator as
            // the shown form.
            EXPECT_PRED_FORMAT2(test::sameDouble,
                                textToNumber(operandText(value, separator), separator), value);
        }
    }
}

TEST(OtherSeparator, CommaAndPointStillReadAsThePoint) {
    for (const std::string& separator : kSeparators) {
        SCOPED_TRACE(test::literal(separator));
        EXPECT_PRED_FORMAT2(test::sameDouble, textToNumber("12,5", separator), 12.5);
        EXPECT_PRED_FORMAT2(test::sameDouble, textToNumber("2.5", separator), 2.5);
        // A number ends at its second separator, whichever each is.
        EXPECT_PRED_FORMAT2(test::sameDouble, textToNumber(shown("3.5,7", separator), separator),
                            3.5);
    }
}

struct SeparatorKeyCase {
    const char* name;
    std::string keys;
    std::string display;  // "." stands for the user's separator
    // The expected state after the last key. Both stay 0 unless a case sets them, and after Equals
    // the result is also the first operand of the next calculation.
    double valueA = 0;
    double result = 0;
};

void PrintTo(const SeparatorKeyCase& c, std::ostream* out) {
    test::printRow(out, {".name = " + test::literal(c.name), ".keys = " + test::literal(c.keys)});
}

class OtherSeparatorKeysTest : public testing::TestWithParam<SeparatorKeyCase> {};

TEST_P(OtherSeparatorKeysTest, ShownResultsCalculateOn) {
    const SeparatorKeyCase& c = GetParam();
    for (const std::string& separator : kSeparators) {
        SCOPED_TRACE(test::literal(separator));
        // Each separator gets a new calculator, so nothing entered in one round reaches the next.
        SilentSink sink;
        Calculator calculator(separator, sink);
        for (const char& key : c.keys) {
            harness::pressKey(calculator, key);
        }
        EXPECT_EQ(calculator.state().displayText, shown(c.display, separator));
        EXPECT_PRED_FORMAT2(test::sameDouble, calculator.state().valueA, c.valueA);
        EXPECT_PRED_FORMAT2(test::sameDouble, calculator.state().result, c.result);
    }
}

// Keys calculate from left to right: 1/4+1*2 goes 0.25, 1.25, 2.5. In the second case the shown
// 3.5 is read again for +1, giving 4.5, and that again for *2, giving 9; a separator misread on
// the way would change the end. The small case shows 1.5E-05 before it is doubled. In the last one
// the comma is refused because 0.5 already has a separator, the 7 is appended to make 0.57, and
// +0= turns that text into a value.
INSTANTIATE_TEST_SUITE_P(
    Keys, OtherSeparatorKeysTest,
    testing::Values(SeparatorKeyCase{.name = "EqualsShowsTheSeparator",
                                     .keys = "2,5+1=",
                                     .display = "3.5",
                                     .valueA = 3.5,
                                     .result = 3.5},
                    SeparatorKeyCase{.name = "ShownResultIsTheNextFirstOperand",
                                     .keys = "2,5+1=+1=*2=",
                                     .display = "9",
                                     .valueA = 9,
                                     .result = 9},
                    SeparatorKeyCase{.name = "ChainedResultIsTheNextFirstOperand",
                                     .keys = "1/4+1*2=",
                                     .display = "2.5",
                                     .valueA = 2.5,
                                     .result = 2.5},
                    SeparatorKeyCase{.name = "SmallResultInExponentForm",
                                     .keys = "3/200000=*2=",
                                     .display = "3E-05",
                                     .valueA = 3e-5,
                                     .result = 3e-5},
                    SeparatorKeyCase{.name = "CommaRefusedAfterTheSeparator",
                                     .keys = "1/2=,",
                                     .display = "0.5",
                                     .valueA = 0.5,
                                     .result = 0.5},
                    SeparatorKeyCase{.name = "DigitExtendsTheShownFraction",
                                     .keys = "1/2=,7+0=",
                                     .display = "0.57",
                                     .valueA = 0.57,
                                     .result = 0.57}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quil::engine
