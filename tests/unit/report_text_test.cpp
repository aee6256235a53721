#include "runtime/report_text.h"

#include <gtest/gtest.h>

#include <string>

namespace quil::runtime {
namespace {

TEST(ReportText, KeepsAQuotedTextOnOneLineAndReadable) {
    const struct {
        const char* what;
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
        {"empty", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(reportText(c.text), c.reported);
    }
}

}  // namespace
}  // namespace quil::runtime
