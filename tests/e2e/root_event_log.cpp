/*
 * Logs the X root window's substructure and property events through an xev process;
 * waitUntilListening() comes before the actions to be recorded, finish() after them.
 */
#include "root_event_log.h"

#include <fstream>
#include <iterator>

#include "wait_until.h"

namespace quil::e2e {

RootEventLog::RootEventLog(const XSession& x, const std::filesystem::path& logPath)
    : x_(x), logPath_(logPath) {
    xev_ = std::make_unique<ChildProcess>(
        SpawnRequest{{"xev", "-root", "-event", "substructure", "-event", "property"},
                     x.environment(),
                     logPath.string()});
}

bool RootEventLog::waitUntilListening() {
    int round = 0;
    return waitUntil([&] {
        // A change made before xev listens leaves no event, so each round sets the property again.
        x_.run({"xprop", "-root", "-f", "QUIL_E2E_SYNC", "32c", "-set", "QUIL_E2E_SYNC",
                std::to_string(++round)});
        return text().find("PropertyNotify") != std::string::npos;
    });
}

// The text still includes the PropertyNotify events that waitUntilListening() caused.
std::string RootEventLog::finish() {
    xev_->stop();
    return text();
}

std::string RootEventLog::text() const {
    // A log that cannot be opened reads as "".
    std::ifstream in(logPath_);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace quil::e2e
