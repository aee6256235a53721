// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "engine/text_edit.h"

#include <gtest/gtest.h>

namespace quil::engine {
namespace {

// The Arabic separator U+066B takes two bytes in UTF-8 and its replacement one, so that text
// shrinks. An empty search text matches nothing and leaves the input unchanged.
TEST(ReplaceAll, ReplacesEveryOccurrence) {
    EXPECT_EQ(replaceAll("1,2,3", ",", "."), "1.2.3");
    EXPECT_EQ(replaceAll(",,", ",", "."), "..");
    EXPECT_EQ(replaceAll("2\u066B5", "\u066B", "."), "2.5");
    EXPECT_EQ(replaceAll("abc", "", "."), "abc");
    EXPECT_EQ(replaceAll("", ",", "."), "");
}

TEST(WithoutLastCharacter, RemovesOneWholeCharacter) {
    EXPECT_EQ(withoutLastCharacter("12,5"), "12,");
    EXPECT_EQ(withoutLastCharacter("5"), "");
    EXPECT_EQ(withoutLastCharacter(""), "");
    // These last characters take two, three and four bytes in UTF-8; removing one byte would leave
    // a broken sequence.
    EXPECT_EQ(withoutLastCharacter("2\u066B"), "2");
    EXPECT_EQ(withoutLastCharacter("\u20AC"), "");
    EXPECT_EQ(withoutLastCharacter("1\U0001F600"), "1");
}

}  // namespace
}  // namespace quil::engine
