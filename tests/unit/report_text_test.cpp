// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/report_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quil::runtime {
namespace {

// Checks the escaping of text for reports: reportText puts everything on one line, while
// reportLines keeps the line breaks a message continues with. Each test walks a table of inputs
// with their exact results. Newline, tab and carriage return become letter escapes. Other control
// characters, and bytes that form no valid UTF-8, become three octal digits per byte. A backslash
// is doubled, so a real newline and a typed backslash with an n stay apart in the result.
TEST(ReportText, KeepsAQuotedTextOnOneLineAndReadable) {
    const struct {
        const char* what;
        // A string rather than a char pointer, because the nul row holds three bytes and a pointer
        // would end it after the first.
        std::string text;
        std::string reported;
    } cases[] = {
        {"plain path", "/home/ana/.local/state", "/home/ana/.local/state"},
        {"newline", "/tmp/a\nb", "/tmp/a\\nb"},
        {"tab and carriage return", "a\tb\rc", "a\\tb\\rc"},
        {"escape and bell in octal", "\033[2J\a", "\\033[2J\\007"},
        {"delete", "a\x7f", "a\\177"},
        {"nul", std::string("a\0b", 3), "a\\000b"},
        {"backslash doubled", "a\\nb", "a\\\\nb"},
        {"UTF-8 kept", "/home/zo\u00eb/\u20ac", "/home/zo\u00eb/\u20ac"},
        {"four-byte UTF-8 kept", "\U0001F600 \U0010FFFF", "\U0001F600 \U0010FFFF"},
        {"C1 controls in octal", "a\u009b2J\u0080\u009f\u00a0",
         "a\\302\\2332J\\302\\200\\302\\237\u00a0"},
        {"a lone CSI byte",
         "a\x9b"
         "2J",
         "a\\2332J"},
        {"a lead byte cut short", "a\xc3", "a\\303"},
        {"an overlong slash", "\xc0\xaf", "\\300\\257"},
        {"a surrogate", "\xed\xa0\x80", "\\355\\240\\200"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "\\364\\220\\200\\200"},
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reportText(c.text), c.reported);
    }
}

// A newline survives only when a tab follows it; otherwise it is escaped like any control. Tabs
// that indent a continued line stay, later ones are escaped. One newline is added at the end, so
// "a\n" gives the escaped newline and then a real one.
TEST(ReportText, KeepsTheContinuedLinesOfAMessageAsLinesEachEscaped) {
    const struct {
        const char* what;
        std::string text;
        std::string reported;
    } cases[] = {
        {"one line", "plain", "plain\n"},
        {"continued with a tab", "first\n\tsecond\n\tthird", "first\n\tsecond\n\tthird\n"},
        {"indented by two tabs", "a\n\t\tb", "a\n\t\tb\n"},
        {"controls escaped in each line", "a\033[2J\n\tb\rc\td", "a\\033[2J\n\tb\\rc\\td\n"},
        {"a newline without a tab escaped", "/run/a\nb: gone", "/run/a\\nb: gone\n"},
        {"a last newline escaped", "a\n", "a\\n\n"},
        {"a tab ends the message", "a\n\t", "a\n\t\n"},
        {"empty", "", "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reportLines(c.text), c.reported);
    }
}

}  // namespace
}  // namespace quil::runtime
