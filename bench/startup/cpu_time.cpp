// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/cpu_time.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

namespace quil::bench {

// Adds up the CPU time of a process from the schedstat files of its threads. cpuNanoseconds walks
// the task folder and parseSchedstatRuntime reads each text. A thread whose text does not parse is
// left out of the sum, while a task folder that cannot be opened gives no value at all.
std::optional<std::int64_t> parseSchedstatRuntime(std::string_view text) {
    std::int64_t value = 0;
    const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check comes before *rest is read, which keeps the read inside the text.
    if (error != std::errc() || rest == text.data() + text.size() || *rest != ' ') {
        return std::nullopt;
    }
    return value;
}

std::optional<std::int64_t> cpuNanoseconds(pid_t pid) {
    std::error_code error;
    std::filesystem::directory_iterator tasks("/proc/" + std::to_string(pid) + "/task", error);
    if (error) {
        return std::nullopt;
    }
    std::int64_t total = 0;
    for (const auto& task : tasks) {
        // A thread can end after it was listed; its file then gives an empty text, which the
        // parser turns down.
        std::ifstream file(task.path() / "schedstat");
        const std::string text{std::istreambuf_iterator<char>(file),
                               std::istreambuf_iterator<char>()};
        if (const auto runtime = parseSchedstatRuntime(text)) {
            total += *runtime;
        }
    }
    return total;
}

}  // namespace quil::bench
