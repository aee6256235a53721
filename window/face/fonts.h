// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <functional>
#include <string>

namespace quil::face {

// The face of every captioned control at the given point size, not italic, underlined or
// struck out.
QFont formFont(double points, bool bold);

// The line on stderr, in the user's language, when the system has no Liberation Sans.
std::string missingFaceReport();
// The same when no face of the system draws the digits either: none at all, or only faces of
// other scripts or of pictures.
std::string noDigitsReport();

// Runs make() with face as the application's font, then puts the application's font back. Only
// for widgets made without a parent that take a font of their own before make() returns.
void makeInFace(const QFont& face, const std::function<void()>& make);

}  // namespace quil::face
