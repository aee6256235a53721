/*
 * Starts an Xvfb child with one 1280x1024 screen at 24 bits, then turns the number it reports on a
 * descriptor into a display name, so "7" becomes ":7".
 */
#include "bench/startup/xvfb_server.h"

#include <cctype>
#include <stdexcept>

#include "bench/startup/ready_line.h"

namespace quil::bench {

namespace {

constexpr int kReadyTimeoutMs = 15000;

// Xvfb writes the display number and a newline once it accepts connections; "" for anything else.
std::string displayNumberIn(const std::string& number) {
    // Empty input comes back empty too, so the constructor needs a single check for every kind of
    // bad report.
    for (const char c : number) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0) {
            return {};
        }
    }
    return number;
}

}  // namespace

XvfbServer::XvfbServer() {
    const std::string number = displayNumberIn(startReporting(
        [](const std::string& fd) -> std::vector<std::string> {
            return {"Xvfb",         "-displayfd", fd,    "-screen", "0",
                    "1280x1024x24", "-nolisten",  "tcp", "-noreset"};
        },
        process_, kReadyTimeoutMs));
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not report a display");
    }
    display_ = ":" + number;
}

}  // namespace quil::bench
