#pragma once

#include <Qt>

namespace quil::window {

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

}  // namespace quil::window
