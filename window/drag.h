// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringView>
#include <Qt>

namespace quil::window {

// Where the pointer took hold of the window, from the handle's top-left corner, in twips.
struct DragAnchor {
    float x = 0;
    float y = 0;
};

// One step of a drag: edge + pointer - anchor, all in twips, worked out in double and kept as a
// float like the window's edges and the anchor.
inline float draggedEdge(float edge, float pointer, float anchor) {
    return static_cast<float>(static_cast<double>(edge) + static_cast<double>(pointer) -
                              static_cast<double>(anchor));
}

// A move drags the window only with the left button alone, and only in the normal state.
inline bool dragsWindow(Qt::MouseButtons buttons, Qt::WindowStates states) {
    return buttons == Qt::LeftButton &&
           !(states & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
}

// Whether the window can put itself where a drag takes it. A Wayland client has no say in where
// its window is; it can only hand a drag over to the compositor.
inline bool placesItself(QStringView platformName) {
    return !platformName.startsWith(u"wayland");
}

}  // namespace quil::window
