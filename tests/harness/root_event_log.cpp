// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/root_event_log.h"

#include "tests/harness/log_tail.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string_view>

#include "tests/harness/wait_until.h"

namespace quil::harness {

// Runs xev on the root window in the background, with its output in a log file that every question
// reads afresh. xev needs time to start, so waitUntilListening comes before any action whose
// events matter. The object makes events of its own by changing a root property.
RootEventLog::RootEventLog(const XSession& x, const std::filesystem::path& logPath)
    : x_(x), logPath_(logPath) {
    xev_ = std::make_unique<ChildProcess>(
        SpawnRequest{{"xev", "-root", "-event", "substructure", "-event", "property"},
                     x.environment(),
                     logPath.string()});
}

namespace {

// What precedes the timestamp in xev's line for a change of this property.
constexpr std::string_view kSyncTime = "(QUIL_E2E_SYNC), time ";

}  // namespace

bool RootEventLog::waitUntilListening() {
    return waitUntil([&] {
        // Repeated on each try, as a change made before xev listens leaves no line.
        changeRootProperty();
        return text().find("PropertyNotify") != std::string::npos;
    });
}

std::optional<std::uint32_t> RootEventLog::serverTime() {
    // Taken before the change, so the search passes over the lines of earlier calls.
    const std::size_t seen = text().size();
    changeRootProperty();
    std::size_t at = std::string::npos;
    std::string log;
    // log keeps the very text that at points into, for the parsing below.
    if (!waitUntil([&] { return (at = (log = text()).find(kSyncTime, seen)) != log.npos; })) {
        return std::nullopt;
    }
    const char* digits = log.data() + at + kSyncTime.size();
    std::uint32_t time = 0;
    if (std::from_chars(digits, log.data() + log.size(), time).ec != std::errc{}) {
        return std::nullopt;
    }
    return time;
}

void RootEventLog::changeRootProperty() {
    x_.run({"xprop", "-root", "-f", "QUIL_E2E_SYNC", "32c", "-set", "QUIL_E2E_SYNC",
            std::to_string(++changes_)});
}

std::string RootEventLog::finish() {
    // Stopped first, so that the text read is final.
    xev_->stop();
    return text();
}

std::string RootEventLog::text() const {
    return textOf(logPath_);
}

}  // namespace quil::harness
