// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

class QWindow;

namespace quil::desktop {

// The depth of the window's X visual when Qt cannot draw in it, nothing when it can (or the
// platform is not X11). Qt's X11 backing store draws in true colour at depths 15, 16, 24, 30 and
// 32, and at depth 8 in grey only: on any other visual, such as the palette of a depth-8
// screen, every paint fails and the window stays black. Asks once the native window exists,
// before it is mapped.
std::optional<int> undrawableDepth(const QWindow& window);

// The line on stderr, in the user's language, for a window that cannot be drawn at the depth.
std::string undrawableDepthLine(int depth);

}  // namespace quil::desktop
