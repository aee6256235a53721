// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/harness/pointer.h"

#include <gtest/gtest.h>

#include <string>

namespace quil::harness::pointer {

namespace {

// Turns pointer actions into xdotool commands run in the given X session, one process for each
// call. A failed command is recorded as a test failure, but the test goes on. A press holds the
// button until a matching release, so a drag is a press, moves along the points of stepsOf, and a
// release.
void xdotool(const XSession& x, std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    const ToolResult result = x.run(arguments);
    if (!result.succeeded()) {
        ADD_FAILURE() << "xdotool failed: " << testing::PrintToString(arguments);
    }
}

std::vector<std::string> moveArguments(Point screen) {
    return {"mousemove", std::to_string(screen.x), std::to_string(screen.y)};
}

}  // namespace

void moveTo(const XSession& x, Point screen) {
    xdotool(x, moveArguments(screen));
}

void press(const XSession& x, int button) {
    xdotool(x, {"mousedown", std::to_string(button)});
}

void release(const XSession& x, int button) {
    xdotool(x, {"mouseup", std::to_string(button)});
}

void clickAt(const XSession& x, Point screen, int button) {
    std::vector<std::string> arguments = moveArguments(screen);
    // Move and click go in one command, so a click takes a single xdotool run.
    arguments.insert(arguments.end(), {"click", std::to_string(button)});
    xdotool(x, arguments);
}

std::vector<Point> stepsOf(Point start, Point travel, int count) {
    std::vector<Point> points;
    for (int i = 1; i <= count; ++i) {
        // Multiplying before dividing keeps the last point exact: a travel of 10 in 3 steps gives
        // 3, 6, 10, where 10 / 3 first would end at 9.
        points.push_back({start.x + travel.x * i / count, start.y + travel.y * i / count});
    }
    return points;
}

}  // namespace quil::harness::pointer
