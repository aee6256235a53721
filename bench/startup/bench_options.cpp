// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/bench_options.h"

#include <charconv>
#include <stdexcept>

namespace quil::bench {

namespace {

// Turns the benchmark's command line into a BenchOptions, starting from the defaults and
// overwriting them from left to right. parseOptions handles the flags that stand alone and splits
// the others into flag and value; apply checks the value and stores it. A bad argument ends the
// parse with std::invalid_argument, so the caller gets no half-filled options. A flag given twice
// keeps its last value, except --env and --candidate, which add to a list.
int positiveNumber(const std::string& flag, const std::string& text, int smallest) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that does not belong to the number, so the end check
    // is what turns down "7x". An empty text or a number too large for int already comes back as
    // an error.
    if (error != std::errc() || end != text.data() + text.size() || value < smallest) {
        throw std::invalid_argument(flag + " needs a whole number of at least " +
                                    std::to_string(smallest) + ", not \"" + text + "\"");
    }
    return value;
}

void apply(BenchOptions& options, const std::string& flag, const std::string& value) {
    if (flag == "--rounds") {
        options.rounds = positiveNumber(flag, value, 1);
    } else if (flag == "--warmup") {
        // Zero is allowed here and asks for no warm-up, while --rounds needs at least one.
        options.warmupRounds = positiveNumber(flag, value, 0);
    } else if (flag == "--quiet-ms") {
        options.quiet = std::chrono::milliseconds(positiveNumber(flag, value, 1));
    } else if (flag == "--timeout-ms") {
        options.timeout = std::chrono::milliseconds(positiveNumber(flag, value, 1));
    } else if (flag == "--app") {
        options.appPath = value;
    } else if (flag == "--bare") {
        options.barePath = value;
    } else if (flag == "--xcalc") {
        options.xcalcPath = value;
    } else if (flag == "--env") {
        // The name must not be empty, but the value may be. The search for '=' comes first, so
        // front() is not reached on an empty string.
        if (value.find('=') == std::string::npos || value.front() == '=') {
            throw std::invalid_argument("--env needs NAME=value, not \"" + value + "\"");
        }
        options.environment.push_back(value);
    } else if (flag == "--candidate") {
        options.extraCandidates.push_back(parseCandidate(value));
    } else {
        throw std::invalid_argument("unknown option " + flag + "\n" + usage());
    }
}

}  // namespace

BenchOptions parseOptions(const std::vector<std::string>& arguments) {
    BenchOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& flag = arguments[i];
        // The loop goes on after --help, so a bad argument further along still throws.
        if (flag == "--help" || flag == "-h") {
            options.help = true;
            continue;
        }
        // Has to be caught before the code below, which would take the next argument as this
        // flag's value.
        if (flag == "--session-bus") {
            options.sessionBus = true;
            continue;
        }
        // Only the first '=' separates flag and value, so --env=QT_X=a=b gives --env and
        // "QT_X=a=b".
        const std::size_t equals = flag.find('=');
        if (flag.starts_with("--") && equals != std::string::npos) {
            apply(options, flag.substr(0, equals), flag.substr(equals + 1));
        } else if (i + 1 < arguments.size()) {
            // The increment steps over the value so that the loop does not read it as a flag. The
            // value is taken as it stands, even when it starts with dashes.
            apply(options, flag, arguments[++i]);
        } else {
            throw std::invalid_argument(flag + " needs a value\n" + usage());
        }
    }
    return options;
}

std::string usage() {
    return "usage: startup_bench [--rounds N] [--warmup N] [--quiet-ms MS] [--timeout-ms MS]\n"
           "                     [--app PATH] [--bare PATH] [--xcalc PATH] [--env NAME=value]...\n"
           "                     [--session-bus]\n"
           "                     [--candidate 'LABEL=[NAME=value...] PROGRAM [ARG...]']...\n"
           "Starts xcalc, a bare Qt window, the calculator and any further candidates in turns on\n"
           "an Xvfb of its own and prints the medians of their start-up times and memory as a\n"
           "Markdown table. --env applies to every candidate. --session-bus starts one session "
           "bus\n"
           "(dbus-daemon --session) for the run and gives its address to every candidate; without\n"
           "it they get an address where nothing answers.\n";
}

}  // namespace quil::bench
