#pragma once

#include <QFont>

namespace quil::window {

// The face of every captioned control at the given point size, not italic, underlined or
// struck out.
QFont formFont(double points, bool bold);

}  // namespace quil::window
