// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_texts.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "tests/harness/printed_row.h"

namespace quil::engine {
namespace {

// Checks how the text on the display becomes a number, how a number becomes an operand's text, and
// how a result is rounded for showing. Reading takes both a comma and the user's separator as the
// decimal point, since typed numbers hold the one and shown results the other. Operands are
// written with a comma whatever the separator is.
struct TextCase {
    const char* name;
    std::string text;
    double expected;
};

void PrintTo(const TextCase& c, std::ostream* out) {
    test::printRow(out, {test::literal(c.name), test::literal(c.text), test::exact(c.expected)});
}

class TextToNumberTest : public testing::TestWithParam<TextCase> {};

TEST_P(TextToNumberTest, ReadsCommaAsDecimalPoint) {
    EXPECT_PRED_FORMAT2(test::sameDouble, textToNumber(GetParam().text, "."), GetParam().expected);
}

// These include texts that arise when keys follow a shown result: an 8 after 1E+308 makes 1E+3088,
// which reads as infinity. In "2.,7" the second separator ends the number, so it is 2.
INSTANTIATE_TEST_SUITE_P(
    Texts, TextToNumberTest,
    testing::Values(TextCase{"Empty", "", 0.0}, TextCase{"Minus", "-", 0.0},
                    TextCase{"MinusComma", "-,", 0.0}, TextCase{"ZeroComma", "0,", 0.0},
                    TextCase{"TwelveCommaFive", "12,5", 12.5}, TextCase{"FiveComma", "5,", 5.0},
                    TextCase{"CommaFive", ",5", 0.5}, TextCase{"Negative", "-12,5", -12.5},
                    TextCase{"ShownWithPoint", "2.5", 2.5}, TextCase{"PointThenComma", "2.,7", 2.0},
                    TextCase{"ExponentWithComma", "1,5E-07", 1.5e-7},
                    TextCase{"ExponentWithPointAndComma", "1.5E-07,", 1.5e-7},
                    TextCase{"ExtendedExponent", "1E-055", 1e-55},
                    TextCase{"BeyondDouble", "1E+3088", std::numeric_limits<double>::infinity()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OperandText, AlwaysUsesComma) {
    // With "," both functions agree, so only the calls with "." tell them apart.
    EXPECT_EQ(numberToText(2.5, "."), "2.5");
    EXPECT_EQ(operandText(2.5, "."), "2,5");
    EXPECT_EQ(numberToText(2.5, ","), "2,5");
    EXPECT_EQ(operandText(2.5, ","), "2,5");
    EXPECT_EQ(operandText(1.5e-7, "."), "1,5E-07");
}

TEST(RoundForDisplay, EightDecimals) {
    // The rounded value must not depend on the separator, so each expectation runs with both.
    for (const char* separator : {".", ","}) {
        SCOPED_TRACE(separator);
        EXPECT_PRED_FORMAT2(test::sameDouble, roundForDisplay(1.0 / 3.0, separator), 0.33333333);
        EXPECT_PRED_FORMAT2(test::sameDouble, roundForDisplay(5.0, separator), 5.0);
        EXPECT_PRED_FORMAT2(test::sameDouble, roundForDisplay(0.1 + 0.2, separator), 0.3);
        EXPECT_PRED_FORMAT2(test::sameDouble, roundForDisplay(1e308, separator), 1e308);
        EXPECT_PRED_FORMAT2(test::sameDouble, roundForDisplay(-2.0 / 3.0, separator), -0.66666667);
    }
}

}  // namespace
}  // namespace quil::engine
