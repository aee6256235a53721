#pragma once

#include <QFont>
#include <functional>

namespace quil::window {

// The face of every captioned control at the given point size, not italic, underlined or
// struck out.
QFont formFont(double points, bool bold);

// Runs make() with face as the application's font, then puts the application's font back. Only
// for widgets made without a parent that take a font of their own before make() returns.
void makeInFace(const QFont& face, const std::function<void()>& make);

}  // namespace quil::window
