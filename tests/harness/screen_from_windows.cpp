// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/screen_from_windows.h"

#include <regex>
#include <sstream>

namespace quil::harness {

namespace {

// Builds a picture of the screen from the output of xwininfo and xwd. screenFromWindows lists the
// root's children through the session, parseTopLevelWindows turns the listing into ids and areas
// with the bottom window first, and each window that meets the screen is dumped by its id and
// pasted at its place, so that later windows cover earlier ones.
bool meetsTheScreen(const Rect& area, int width, int height) {
    // The comparisons are strict, so a window that only touches an edge is out: one 281 wide at x
    // -281 ends at 0 and is skipped.
    return area.x < width && area.y < height && area.x + area.width > 0 && area.y + area.height > 0;
}

}  // namespace

std::vector<TopLevelWindow> parseTopLevelWindows(const std::string& xwininfoOutput) {
    // "     0x400006 "name": ("class" "Class")  281x181+89+13  +89+13", the window at the top
    // of the stack first; the last pair is the place on the screen.
    static const std::regex child(
        R"(^\s*(0x[0-9a-f]+)\s.*\s(\d+)x(\d+)\+-?\d+\+-?\d+\s+\+(-?\d+)\+(-?\d+)\s*$)");
    std::vector<TopLevelWindow> windows;
    std::istringstream lines(xwininfoOutput);
    for (std::string line; std::getline(lines, line);) {
        std::smatch match;
        if (std::regex_match(line, match, child)) {
            // Inserting at the front turns the listing's top-first order around. The sample line
            // above gives id 0x400006 and the area x 89, y 13, width 281, height 181.
            windows.insert(windows.begin(), {match[1],
                                             {std::stoi(match[4]), std::stoi(match[5]),
                                              std::stoi(match[2]), std::stoi(match[3])}});
        }
    }
    return windows;
}

Image screenFromWindows(const XSession& x, int width, int height) {
    Image screen{width, height,
                 std::vector<std::uint32_t>(static_cast<std::size_t>(width) *
                                            static_cast<std::size_t>(height))};
    const std::string tree = x.run({"xwininfo", "-root", "-children"}).output;
    for (const TopLevelWindow& window : parseTopLevelWindows(tree)) {
        if (!meetsTheScreen(window.area, width, height)) {
            continue;
        }
        if (const auto content = parseXwd(x.run({"xwd", "-id", window.id, "-silent"}).output)) {
            paste(screen, *content, {window.area.x, window.area.y});
        }
    }
    return screen;
}

}  // namespace quil::harness
