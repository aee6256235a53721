// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <thread>

namespace quil::harness {

using namespace std::chrono_literals;

// Generous: the machine may be busy with other builds while the tests run.
inline constexpr std::chrono::milliseconds kPatience = 15s;
inline constexpr std::chrono::milliseconds kPollStep = 20ms;

// Polls the condition every kPollStep until it holds or the timeout has passed; tells whether
// it held.
template <typename Condition>
bool waitUntil(Condition condition, std::chrono::milliseconds timeout = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline) {
            return false;
        }
        std::this_thread::sleep_for(kPollStep);
    }
    return true;
}

}  // namespace quil::harness
