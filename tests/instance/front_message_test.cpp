// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/instance/front_message.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quil::app {
namespace {

// Checks the one-line text of a front request in both directions. The first table builds a line
// with frontRequestLine and hands it to parseFrontRequest, so both must agree on which ids can
// travel. An id that cannot travel is left out rather than refused: "a b" gives a bare "raise\n",
// which parses to an empty id. The second table gives the parser bytes that are no request, and
// there it must return nothing at all.
TEST(FrontMessageTest, RequestLineCarriesTheStartupIdWhenItCanTravel) {
    const std::string longest(kMaxStartupId, 'i');
    const struct {
        const char* what;
        std::string startupId;
        std::string line;
        std::string arrives;
    } cases[] = {
        {"launcher id", "panel-42-host-calc-0_TIME123", "raise panel-42-host-calc-0_TIME123\n",
         "panel-42-host-calc-0_TIME123"},
        {"id with punctuation", "host;1234;5;6_TIME7\"\\", "raise host;1234;5;6_TIME7\"\\\n",
         "host;1234;5;6_TIME7\"\\"},
        {"longest id", longest, "raise " + longest + "\n", longest},
        {"no id", "", "raise\n", ""},
        {"id too long", longest + "i", "raise\n", ""},
        {"id with a space", "a b", "raise\n", ""},
        {"id with a newline", "a\nraise b", "raise\n", ""},
        {"id with a non-ASCII byte", "caf\xc3\xa9", "raise\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string line = frontRequestLine(c.startupId);
        EXPECT_EQ(line, c.line);
        // The longest line is "raise ", the id and the newline, kMaxStartupId + 7 bytes, and even
        // that must fit a request.
        EXPECT_LE(line.size(), kMaxFrontRequest);
        EXPECT_EQ(parseFrontRequest(line), std::optional<std::string>(c.arrives));
    }
}

TEST(FrontMessageTest, AnythingButOneWholeRequestLineIsNoRequest) {
    const struct {
        const char* what;
        // A std::string and not a C string, so that the NUL case keeps all 10 of its bytes instead
        // of ending at the NUL.
        std::string bytes;
    } cases[] = {
        {"nothing", ""},
        {"empty line", "\n"},
        {"other word", "lower\n"},
        {"word in capitals", "RAISE\n"},
        {"word run on", "raised\n"},
        {"no newline", "raise"},
        {"two lines", "raise\nraise\n"},
        {"carriage return", "raise\r\n"},
        {"space without id", "raise \n"},
        {"two spaces", "raise  id\n"},
        {"two ids", "raise a b\n"},
        {"tab before id", "raise\tid\n"},
        {"control byte in id", "raise a\x01z\n"},
        {"delete byte in id", "raise a\x7fz\n"},
        {"NUL in id", std::string("raise a\0z\n", 10)},
        {"id too long", "raise " + std::string(kMaxStartupId + 1, 'i') + "\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseFrontRequest(c.bytes), std::nullopt) << c.what;
    }
}

}  // namespace
}  // namespace quil::app
