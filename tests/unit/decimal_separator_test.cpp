// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/decimal_separator.h"

#include <gtest/gtest.h>
#include <locale.h>

#include <ostream>
#include <string>

#include "tests/harness/printed_row.h"

namespace quil::app {
namespace {

using test::literal;

// Checks the way from the environment to a decimal separator: the values of three variables give a
// locale name, the name gives that locale's separator, and a last check decides whether a
// separator may be used at all. Each step is called on its own with plain strings, so the
// environment of the test run does not choose the locale. A name that no locale has gives ".", the
// same as "C".
TEST(DecimalSeparator, FollowsTheNamedLocale) {
    EXPECT_EQ(decimalSeparatorOf("C"), ".");
    EXPECT_EQ(decimalSeparatorOf("xx_NOWHERE.UTF-8"), ".");
}

// The test command generates both locales before the suite runs; elsewhere Debian's locales-all
// brings them.
TEST(DecimalSeparator, FollowsAnInstalledLocale) {
    // Both names are tried before anything is expected. An unknown locale reads as ".", so without
    // this loop a missing de_DE.UTF-8 would look like a wrong separator instead of a skipped test.
    for (const char* name : {"en_US.UTF-8", "de_DE.UTF-8"}) {
        const locale_t installed = ::newlocale(LC_NUMERIC_MASK, name, nullptr);
        if (installed == nullptr) {
            GTEST_SKIP() << "needs locales-all (the locale " << name << ")";
        }
        ::freelocale(installed);
    }
    EXPECT_EQ(decimalSeparatorOf("en_US.UTF-8"), ".");
    EXPECT_EQ(decimalSeparatorOf("de_DE.UTF-8"), ",");
}

// Pashto's separator is U+066B, neither "." nor ",".
TEST(DecimalSeparator, FollowsALocaleWithTheArabicSeparator) {
    const locale_t installed = ::newlocale(LC_NUMERIC_MASK, "ps_AF.UTF-8", nullptr);
    if (installed == nullptr) {
        GTEST_SKIP() << "needs locales-all (the locale ps_AF.UTF-8)";
    }
    ::freelocale(installed);
    EXPECT_EQ(decimalSeparatorOf("ps_AF.UTF-8"), "\u066B");
}

// A crafted locale could give any text as its separator.
TEST(DecimalSeparator, OnlyOneThatCannotReadAsANumberIsUsed) {
    for (const char* kept : {",", ".", "\u066B", "'"}) {
        EXPECT_EQ(usableSeparator(kept), kept);
    }
    // The whole text is judged, not just its first character: "," is kept, yet ",0" is refused.
    // With an empty separator 2.5 would be written as 25.
    for (const char* refused : {"", "0", "5", "-", "+", "E", "e", ",0"}) {
        SCOPED_TRACE(refused);
        EXPECT_EQ(usableSeparator(refused), ".");
    }
}

struct LocaleNameCase {
    const char* name;
    // In these three fields null stands for a variable that is not set and "" for one set to
    // nothing; both are passed over.
    const char* lcAll;
    const char* lcNumeric;
    const char* lang;
    const char* expected;
};

void PrintTo(const LocaleNameCase& c, std::ostream* out) {
    test::printRow(out, {literal(c.name), literal(c.lcAll), literal(c.lcNumeric), literal(c.lang),
                         literal(c.expected)});
}

class NumericLocaleNameTest : public testing::TestWithParam<LocaleNameCase> {};

TEST_P(NumericLocaleNameTest, AllThenNumericThenLang) {
    const LocaleNameCase& c = GetParam();
    EXPECT_EQ(numericLocaleName(c.lcAll, c.lcNumeric, c.lang), c.expected);
}

// AllWins gives the three variables different values, so a wrong order of precedence cannot pass
// by chance.
INSTANTIATE_TEST_SUITE_P(
    Environment, NumericLocaleNameTest,
    testing::Values(LocaleNameCase{"AllWins", "C", "pl_PL.UTF-8", "de_DE.UTF-8", "C"},
                    LocaleNameCase{"NumericBeatsLang", nullptr, "pl_PL.UTF-8", "C", "pl_PL.UTF-8"},
                    LocaleNameCase{"EmptyAllSkipped", "", "de_DE.UTF-8", "C", "de_DE.UTF-8"},
                    LocaleNameCase{"LangAlone", nullptr, "", "de_DE.UTF-8", "de_DE.UTF-8"},
                    LocaleNameCase{"NoneSet", nullptr, nullptr, nullptr, "C"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace quil::app
