// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/xvfb_server.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace quil::harness {

namespace {

bool isNumber(const std::string& text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
}

}  // namespace

XvfbServer::XvfbServer(const std::vector<std::string>& screens,
                       const std::vector<std::string>& environment, const std::string& logPath,
                       std::chrono::milliseconds timeout)
    : start_(startReporting(
          [&](const std::string& fd) {
              // Without -noreset the server resets whenever its last client leaves, and a reset
              // drops every connection still in its handshake: a probe that ends just as the
              // window manager connects takes the window manager's connection down with it.
              std::vector<std::string> argv{"Xvfb",      "-displayfd", fd,
                                            "-nolisten", "tcp",        "-noreset"};
              for (std::size_t screen = 0; screen < screens.size(); ++screen) {
                  argv.insert(argv.end(), {"-screen", std::to_string(screen), screens[screen]});
              }
              return argv;
          },
          environment, logPath, timeout)) {
    if (!isNumber(start_.line)) {
        throw std::runtime_error("Xvfb reported \"" + start_.line + "\", no display number; " +
                                 start_.process->report());
    }
    display_ = ":" + start_.line;
}

}  // namespace quil::harness
