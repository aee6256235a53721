// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <vector>

#include "tests/harness/geometry.h"
#include "tests/harness/x_session.h"

// The real pointer, driven with xdotool; each call returns once the server has the events.
namespace quil::harness::pointer {

void moveTo(const XSession& x, Point screen);
void press(const XSession& x, int button);
void release(const XSession& x, int button);
void clickAt(const XSession& x, Point screen, int button = 1);

// Points from start to start + travel in the given number of equal steps, the last one exact.
std::vector<Point> stepsOf(Point start, Point travel, int count);

}  // namespace quil::harness::pointer
