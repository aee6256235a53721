// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/x_query.h"

#include <gtest/gtest.h>

#include <charconv>
#include <sstream>

namespace quil::harness {

namespace {

// The text after "label" up to the end of its line, "" when the label is missing.
std::string valueAfter(const std::string& text, const std::string& label) {
    // The first match counts, wherever in the line it stands, so a label has to be spelled as the
    // tool prints it, capitals and colon included.
    const std::size_t at = text.find(label);
    if (at == std::string::npos) {
        return {};
    }
    // Skips spaces but not line ends: a label with nothing behind it gives "" and not the next
    // line's text.
    std::size_t begin = at + label.size();
    while (begin < text.size() && text[begin] == ' ') {
        ++begin;
    }
    // On a last line without '\n' the length comes out larger than what is left, and substr cuts
    // it to the end of the text.
    return text.substr(begin, text.find('\n', begin) - begin);
}

std::optional<int> intAfter(const std::string& text, const std::string& label) {
    const std::string value = valueAfter(text, label);
    int number = 0;
    // Reads a leading minus, which windows partly off the screen need, and ignores text after the
    // digits. A missing label arrives here as "" and ends as nullopt.
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc{} || end == value.data()) {
        return std::nullopt;
    }
    return number;
}

// "0x400007 (has no name)" gives "0x400007".
std::string firstWord(const std::string& text) {
    return text.substr(0, text.find(' '));
}

}  // namespace

std::optional<WindowInfo> parseWindowInfo(const std::string& text) {
    const auto absX = intAfter(text, "Absolute upper-left X:");
    const auto absY = intAfter(text, "Absolute upper-left Y:");
    const auto relX = intAfter(text, "Relative upper-left X:");
    const auto relY = intAfter(text, "Relative upper-left Y:");
    const auto width = intAfter(text, "Width:");
    const auto height = intAfter(text, "Height:");
    // The six numbers are required; the two states below just become false when their line is
    // missing.
    if (!absX || !absY || !relX || !relY || !width || !height) {
        return std::nullopt;
    }
    return WindowInfo{{*absX, *absY},
                      {*relX, *relY},
                      *width,
                      *height,
                      valueAfter(text, "Override Redirect State:") == "yes",
                      valueAfter(text, "Map State:") == "IsViewable"};
}

std::optional<WindowInfo> windowInfo(const XSession& x, const std::string& window) {
    const ToolResult result = x.run({"xwininfo", "-id", window});
    if (!result.succeeded()) {
        return std::nullopt;
    }
    return parseWindowInfo(result.output);
}

std::vector<std::string> visibleWindows(const XSession& x,
                                        const std::vector<std::string>& criteria) {
    std::vector<std::string> argv{"xdotool", "search", "--onlyvisible"};
    argv.insert(argv.end(), criteria.begin(), criteria.end());
    // The exit status is not looked at, so a search without a match is an empty list and no error.
    std::istringstream lines(x.run(argv).output);
    std::vector<std::string> windows;
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            windows.push_back(line);
        }
    }
    return windows;
}

std::string property(const XSession& x, const std::string& window, const std::string& name) {
    const std::string output = x.run({"xprop", "-id", window, name}).output;
    // WM_NAME(STRING) = "Calc" gives "Calc" with its quotes. A missing property is printed as "not
    // found." without " = ", hence "".
    return valueAfter(output, " = ");
}

bool isManagedAndNormal(const XSession& x, const std::string& window) {
    // property() would not do here: xprop prints WM_STATE over several lines and without " = ".
    const std::string output = x.run({"xprop", "-id", window, "WM_STATE"}).output;
    return output.find("window state: Normal") != std::string::npos;
}

void closeByWindowManager(const XSession& x, const std::string& window) {
    // With -i wmctrl takes the window as an id instead of a title. Success means that the request
    // went out, not that the window has closed.
    if (!x.run({"wmctrl", "-i", "-c", window}).succeeded()) {
        ADD_FAILURE() << "wmctrl could not ask to close " << window;
    }
}

std::string topLevelAncestor(const XSession& x, const std::string& window) {
    std::string current = window;
    // Climbs one parent a round, with a limit so that the loop ends whatever xwininfo prints. For
    // a client 0x400007 in a frame 0x200010 the first round moves to the frame; the second finds
    // the root as its parent and returns 0x200010.
    for (int depth = 0; depth < 16; ++depth) {
        const std::string tree = x.run({"xwininfo", "-id", current, "-tree"}).output;
        const std::string root = firstWord(valueAfter(tree, "Root window id:"));
        const std::string parent = firstWord(valueAfter(tree, "Parent window id:"));
        // No parent line, as when the window has gone, ends the climb at the last window reached.
        // A window without a frame is its own answer.
        if (parent.empty() || parent == root) {
            return current;
        }
        current = parent;
    }
    return current;
}

}  // namespace quil::harness
