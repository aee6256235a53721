// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/start_limits.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string_view>

#include "app/instance/front_listener.h"
#include "translations/program_translations.h"

namespace quil::app {

namespace {

// Deals with two shortages: too few file descriptors and no memory. descriptorShortage tries to
// raise the soft limit and otherwise returns the refusal for its caller to print. For memory,
// endWhenOutOfMemory installs a new-handler and a terminate handler, which lead a failed
// allocation to endOutOfMemory; that prints one line and exits without running destructors or exit
// handlers.
std::string number(rlim_t value) {
    return std::to_string(static_cast<unsigned long long>(value));
}

void onFailedNew() {
    endOutOfMemory({});
}

// Qt throws std::bad_alloc where its own allocations fail; nothing catches it.
void onUncaughtException() {
    try {
        if (const std::exception_ptr current = std::current_exception()) {
            std::rethrow_exception(current);
        }
    } catch (const std::bad_alloc&) {
        endOutOfMemory({});
    } catch (...) {
    }
    // Any other exception, or a terminate without one, still aborts.
    std::abort();
}

}  // namespace

std::string descriptorShortage() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY ||
        limit.rlim_cur >= kDescriptorsNeeded) {
        return {};
    }
    const rlim_t hard = limit.rlim_max;
    // The soft limit rises no further than needed: from 32 with a hard limit of 4096 it becomes
    // 64; with a hard limit of 48 it becomes 48, and the start is refused.
    limit.rlim_cur = hard == RLIM_INFINITY || hard > kDescriptorsNeeded ? kDescriptorsNeeded : hard;
    if (::setrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur >= kDescriptorsNeeded) {
        return {};
    }
    std::string line = translations::translate(
        "StartLimits",
        "sevrondale-quilnorth: cannot start: too many open files (it may open %1, it needs %2)");
    line = translations::filledIn(std::move(line), number(limit.rlim_cur));
    if (const auto at = line.find("%2"); at != std::string::npos) {
        line.replace(at, 2, number(kDescriptorsNeeded));
    }
    return line;
}

void endWhenOutOfMemory() {
    std::set_new_handler(onFailedNew);
    std::set_terminate(onUncaughtException);
}

void endOutOfMemory(const std::string& what) {
    constexpr const char* kLine = "sevrondale-quilnorth: cannot go on: out of memory";
    // The translation needs memory too: where that fails, the line comes in English.
    static bool ending = false;
    // An allocation that fails further down comes back here through the new-handler, finds the
    // flag set and prints the constant line without building a string.
    if (ending) {
        std::fputs(kLine, stderr);
        std::fputs("\n", stderr);
        std::_Exit(EXIT_FAILURE);
    }
    ending = true;
    FrontListener::removeSocketNow();
    std::string line =
        translations::translate("StartLimits", "sevrondale-quilnorth: cannot go on: out of memory");
    static_cast<void>(kLine);
    if (!what.empty()) {
        line += " (" + what + ")";
    }
    line += "\n";
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace quil::app
