// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/startup_notification.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace quil::desktop {
namespace {

// Checks how a launcher's startup ID is read and how the message about it is built and cut up for
// sending. The time is the run of digits after the last _TIME, ending at the first other
// character. No digits, zero or a number above 4294967295, the largest that fits 32 bits, gives no
// time.
TEST(StartupNotificationTest, LauncherTimeIsTheNumberAfterTheLastTimeMark) {
    const struct {
        const char* startupId;
        std::optional<std::uint32_t> time;
    } cases[] = {
        {"panel-1234-host-calc-0_TIME4567", 4567},
        {"host;1;2;3_TIME89", 89},
        {"a_TIME1_TIME2", 2},
        {"x_TIME42-rest", 42},
        {"x_TIME4294967295", 4294967295u},
        {"x_TIME4294967296", std::nullopt},
        {"x_TIME0", std::nullopt},
        {"x_TIME", std::nullopt},
        {"x_TIME-5", std::nullopt},
        {"gnome-shell/calc/1234-5-host", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(launcherTime(c.startupId), c.time) << c.startupId;
    }
}

TEST(StartupNotificationTest, RemoveMessageQuotesTheId) {
    EXPECT_EQ(startupRemoveMessage("panel-1_TIME5"), R"(remove: ID="panel-1_TIME5")");
    // Quotes and backslashes inside the ID each get a backslash, so the closing quote stays the
    // only bare one after the opening.
    EXPECT_EQ(startupRemoveMessage(R"(a"b\c)"), R"(remove: ID="a\"b\\c")");
}

TEST(StartupNotificationTest, MessageTravelsInPiecesOfTwentyBytesWithItsNul) {
    const struct {
        std::size_t length;
        // Length / 20 + 1, as the closing NUL needs room too: 19 characters fill one piece
        // exactly, 20 need a second.
        std::size_t pieces;
    } cases[] = {{0, 1}, {19, 1}, {20, 2}, {39, 2}, {40, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE("length " + std::to_string(c.length));
        std::string message;
        for (std::size_t i = 0; i < c.length; ++i) {
            // The letters repeat after 26, not 20, so swapped or repeated pieces show.
            message += static_cast<char>('a' + i % 26);
        }
        const auto pieces = clientMessagePieces(message);
        ASSERT_EQ(pieces.size(), c.pieces);
        std::string joined;
        for (const auto& piece : pieces) {
            joined.append(piece.begin(), piece.end());
        }
        // The last piece is filled up with zeros: 40 characters in three pieces leave 20 of them.
        EXPECT_EQ(joined, message + std::string(20 * c.pieces - c.length, '\0'));
    }
}

}  // namespace
}  // namespace quil::desktop
