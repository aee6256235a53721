// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/number_format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "tests/harness/printed_row.h"

namespace quil::engine {
namespace {

using test::exact;
using test::literal;
using test::sameDouble;

// Checks the conversions between doubles and text in both directions. One group reads the number
// at the start of a text and ignores what follows it; another writes a value with up to fifteen
// significant digits, in exponent form when it is very large or small; a third writes up to eight
// decimals and reads them back. The separator is an argument of the writing functions, so cases
// are written with one separator and repeated with others. The last test turns a result that is
// not finite into the description of its error.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct LeadingCase {
    const char* name;
    std::string text;
    double expected;
};

// GoogleTest finds this overload through the namespace of its argument and prints a failing case
// with it; without it the struct would show as raw bytes.
void PrintTo(const LeadingCase& c, std::ostream* out) {
    test::printRow(out, {literal(c.name), literal(c.text), exact(c.expected)});
}

class LeadingNumberTest : public testing::TestWithParam<LeadingCase> {};

TEST_P(LeadingNumberTest, ReadsTheNumberAtTheStart) {
    const LeadingCase& c = GetParam();
    const double value = leadingNumber(c.text);
    EXPECT_PRED_FORMAT2(sameDouble, value, c.expected);
    // The sign is checked apart because 0.0 == -0.0 holds. "-1E-400" must give -0.0, while a lone
    // "-" must give plain 0.0.
    EXPECT_EQ(std::signbit(value), std::signbit(c.expected)) << exact(value);
}

// An exponent counts only with digits: "1E+" reads as 1. "1E400" lies beyond the largest double
// and gives infinity, as does an exponent too long for any integer type, but a zero mantissa wins
// over a huge exponent, so "0E99999" stays 0. The 1 with 310 zeros overflows without any exponent.
INSTANTIATE_TEST_SUITE_P(
    Texts, LeadingNumberTest,
    testing::Values(
        LeadingCase{"Empty", "", 0.0}, LeadingCase{"SignOnly", "-", 0.0},
        LeadingCase{"PointOnly", ".", 0.0}, LeadingCase{"Letters", "abc", 0.0},
        LeadingCase{"Integer", "42", 42.0}, LeadingCase{"LeadingZeros", "005", 5.0},
        LeadingCase{"Negative", "-12.5", -12.5}, LeadingCase{"Plus", "+3", 3.0},
        LeadingCase{"BarePoint", ".5", 0.5}, LeadingCase{"NegativeBarePoint", "-.5", -0.5},
        LeadingCase{"TrailingPoint", "5.", 5.0}, LeadingCase{"SecondPointEnds", "1.2.3", 1.2},
        LeadingCase{"CommaEnds", "2.5,7", 2.5}, LeadingCase{"Exponent", "1.5E-07", 1.5e-7},
        LeadingCase{"LowerExponent", "1e5", 1e5}, LeadingCase{"ExponentPlus", "1.5E+16", 1.5e16},
        LeadingCase{"ExponentWithoutDigits", "1E", 1.0},
        LeadingCase{"ExponentSignWithoutDigits", "1E+", 1.0},
        LeadingCase{"ExponentThenPoint", "1.5E-07.", 1.5e-7},
        LeadingCase{"ExponentWithoutMantissa", "E5", 0.0},
        LeadingCase{"OverflowingExponent", "1E400", kInf},
        LeadingCase{"NegativeOverflow", "-1E400", -kInf},
        LeadingCase{"HugeExponentDigits", "1E99999999999999999999", kInf},
        LeadingCase{"Underflow", "1E-400", 0.0}, LeadingCase{"NegativeUnderflow", "-1E-400", -0.0},
        LeadingCase{"ThreeHundredTenDigits", "1" + std::string(310, '0'), kInf},
        LeadingCase{"ZeroWithHugeExponent", "0E99999", 0.0},
        LeadingCase{"LargestDouble", "1.7976931348623157E+308", DBL_MAX}),
    [](const auto& info) { return std::string(info.param.name); });

struct GeneralCase {
    const char* name;
    double value;
    std::string expected;  // "." stands for the separator
};

void PrintTo(const GeneralCase& c, std::ostream* out) {
    test::printRow(out, {literal(c.name), exact(c.value), literal(c.expected)});
}

class GeneralTextTest : public testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralTextTest, FifteenDigitsAndExponentForm) {
    const GeneralCase& c = GetParam();
    EXPECT_EQ(numberToText(c.value, "."), c.expected);
    // The comma text is derived from the point text, so the separator may change nothing else. A
    // case must therefore use "." for the separator only.
    std::string withComma = c.expected;
    for (char& ch : withComma) {
        ch = ch == '.' ? ',' : ch;
    }
    EXPECT_EQ(numberToText(c.value, ","), withComma);
}

// Fifteen digits hide binary noise: 0.1 + 0.2 is 0.30000000000000004 and shows as 0.3. Fifteen
// nines still fit in plain form, while 1e15 has sixteen digits and becomes 1E+15. At the small end
// 0.0001 stays plain and 0.00001 becomes 1E-05. The exponent has a sign and at least two digits.
// Negative zero loses its sign.
INSTANTIATE_TEST_SUITE_P(
    Values, GeneralTextTest,
    testing::Values(GeneralCase{"Zero", 0.0, "0"}, GeneralCase{"NegativeZero", -0.0, "0"},
                    GeneralCase{"Integer", 8.0, "8"}, GeneralCase{"Half", 2.5, "2.5"},
                    GeneralCase{"NegativeHalf", -2.5, "-2.5"},
                    GeneralCase{"Third", 1.0 / 3.0, "0.333333333333333"},
                    GeneralCase{"PointOneAndPointTwo", 0.1 + 0.2, "0.3"},
                    GeneralCase{"TenThousandth", 0.0001, "0.0001"},
                    GeneralCase{"HundredThousandth", 0.00001, "1E-05"},
                    GeneralCase{"SmallFraction", 1.5e-7, "1.5E-07"},
                    GeneralCase{"FifteenNines", 999999999999999.0, "999999999999999"},
                    GeneralCase{"TenToFifteen", 1e15, "1E+15"},
                    GeneralCase{"RoundsUpToExponent", 9.9999999999999999e14, "1E+15"},
                    GeneralCase{"TenToSixteen", 1e16, "1E+16"},
                    GeneralCase{"LongMantissa", 123456789012345678.0, "1.23456789012346E+17"},
                    GeneralCase{"NegativeExponent", -1.25e-20, "-1.25E-20"},
                    GeneralCase{"ThreeDigitExponent", 1e308, "1E+308"},
                    GeneralCase{"Rounded", 2.0 / 3.0, "0.666666666666667"}),
    [](const auto& info) { return std::string(info.param.name); });

// U+066B takes two bytes in UTF-8, so the separator has to be handled as a string and not as one
// char. In exponent form it stands in the mantissa.
TEST(GeneralText, SeparatorOfSeveralBytes) {
    EXPECT_EQ(numberToText(2.5, "\u066B"), "2\u066B5");
    EXPECT_EQ(numberToText(1.5e-7, "\u066B"), "1\u066B5E-07");
}

struct PatternCase {
    const char* name;
    double value;
    std::string text;  // with "," as the separator
};

void PrintTo(const PatternCase& c, std::ostream* out) {
    test::printRow(out, {literal(c.name), exact(c.value), literal(c.text)});
}

class PatternTextTest : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternTextTest, EightRoundedDecimalsReadBack) {
    const PatternCase& c = GetParam();
    EXPECT_EQ(patternText(c.value, ","), c.text);
    const double back = patternTextToDouble(patternText(c.value, ","), ",");
    // The value read back is compared with the rounded text and not with the original: a third
    // comes back as 0.33333333, which is a different double.
    EXPECT_PRED_FORMAT2(sameDouble, back, patternTextToDouble(c.text, ","));
    EXPECT_TRUE(std::isfinite(back));
}

// 0.001953125 is 2 to the power of -9 and exact in binary, so its ninth decimal is a true tie.
// Away from zero it gives 0,00195313, where rounding to even would give 0,00195312. A value that
// rounds to nothing shows "0" without a minus, and 0.999999999 carries into the whole part. 1e22
// is exact as a double, so all its digits are certain.
INSTANTIATE_TEST_SUITE_P(
    Values, PatternTextTest,
    testing::Values(PatternCase{"Integer", 5.0, "5"}, PatternCase{"Zero", 0.0, "0"},
                    PatternCase{"Third", 1.0 / 3.0, "0,33333333"},
                    PatternCase{"TwoThirdsRoundUp", 2.0 / 3.0, "0,66666667"},
                    PatternCase{"NegativeThird", -1.0 / 3.0, "-0,33333333"},
                    PatternCase{"PointOneAndPointTwo", 0.1 + 0.2, "0,3"},
                    PatternCase{"ExactTieAwayFromZero", 0.001953125, "0,00195313"},
                    PatternCase{"NegativeTieAwayFromZero", -0.001953125, "-0,00195313"},
                    PatternCase{"TinyIsZero", 1e-9, "0"},
                    PatternCase{"NegativeTinyIsZero", -1e-9, "0"},
                    PatternCase{"CarryIntoWhole", 0.999999999, "1"},
                    PatternCase{"LargeWithFraction", 123456789.123456789, "123456789,12345679"},
                    PatternCase{"HugeInteger", 1e22, "10000000000000000000000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PatternText, ExtremeDoublesPassThroughUnchanged) {
    // Scaling these by 1e8 to round them would do harm: 1e308 would become infinity.
    // 4503599627370497 is 2 to the power of 52 plus 1; from 2 to the power of 52 up a double has
    // no fraction left to round.
    for (const double value : {1e308, DBL_MAX, -DBL_MAX, 4503599627370497.0}) {
        SCOPED_TRACE(exact(value));
        EXPECT_PRED_FORMAT2(sameDouble, patternTextToDouble(patternText(value, "."), "."), value);
    }
}

TEST(PatternText, SeparatorOfSeveralBytes) {
    EXPECT_EQ(patternText(0.5, "\u066B"), "0\u066B5");
    EXPECT_EQ(patternTextToDouble("0\u066B5", "\u066B"), 0.5);
}

// The window words them from the catalogue's "Messages".
TEST(ArithmeticError, DescribesOverflowAndInvalidOperation) {
    // The failed result itself tells the errors apart: infinity of either sign is an overflow, NaN
    // an invalid operation.
    const struct {
        double failedResult;
        std::string_view description;
    } cases[] = {{std::numeric_limits<double>::infinity(), "Overflow"},
                 {-std::numeric_limits<double>::infinity(), "Overflow"},
                 {std::nan(""), "Invalid operation"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.failedResult);
        const runtime::TranslatableText text = arithmeticErrorDescription(c.failedResult);
        EXPECT_EQ(std::string_view(text.context), "Messages");
        EXPECT_EQ(std::string_view(text.source), c.description);
    }
}

}  // namespace
}  // namespace quil::engine
