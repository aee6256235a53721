// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/memory_usage.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

namespace quil::bench {

namespace {

// The value of a "Name:   1234 kB" line, in KiB.
std::optional<std::int64_t> fieldKiB(std::string_view text, std::string_view name) {
    // Start of the next line to look at. After a last line without a newline it becomes
    // text.size() + 1, which ends the loop.
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        // The colon must follow the name directly, so "Pss" does not match a "Pss_Dirty:" line.
        // The size check comes first so that line[name.size()] exists.
        if (line.size() <= name.size() || !line.starts_with(name) || line[name.size()] != ':') {
            continue;
        }
        line.remove_prefix(name.size() + 1);
        const std::size_t digits = line.find_first_not_of(' ');
        if (digits == std::string_view::npos) {
            return std::nullopt;
        }
        line.remove_prefix(digits);
        std::int64_t value = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        // Whatever follows the number must be exactly " kB"; another unit or trailing text makes
        // the field malformed. The search ends there, without trying a later line of the same
        // name.
        if (error != std::errc() || std::string_view(rest, line.data() + line.size()) != " kB") {
            return std::nullopt;
        }
        return value;
    }
    return std::nullopt;
}

}  // namespace

std::optional<MemoryUsage> parseSmapsRollup(std::string_view text) {
    const auto rss = fieldKiB(text, "Rss");
    const auto pss = fieldKiB(text, "Pss");
    const auto dirty = fieldKiB(text, "Private_Dirty");
    // One missing field discards the others too, so a default zero cannot pass for a measurement.
    if (!rss || !pss || !dirty) {
        return std::nullopt;
    }
    return MemoryUsage{*rss, *pss, *dirty};
}

std::optional<MemoryUsage> readMemoryUsage(pid_t pid) {
    std::ifstream file("/proc/" + std::to_string(pid) + "/smaps_rollup");
    if (!file) {
        return std::nullopt;
    }
    // Read to the end of the stream, because files under /proc do not report their length
    // beforehand. An empty text fails in the parser and gives no value.
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parseSmapsRollup(text);
}

}  // namespace quil::bench
