// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

class QPainter;

namespace quil::face {

enum class KeyGlyph { Comma, LeftArrow, Asterisk, Minus, Plus };

// Each picture is drawn for the given device pixel ratio and carries it, so it stays sharp on
// high-density screens. They need a QGuiApplication.
QPixmap keyPicture(KeyGlyph glyph, qreal devicePixelRatio = 1.0);  // 30 x 22 logical pixels
QPixmap closePicture(bool pressed, qreal devicePixelRatio = 1.0);  // 12 x 12 logical pixels
QPixmap logoPicture(qreal devicePixelRatio = 1.0);                 // 20 x 20 logical pixels

QImage logoImage(int pixels);  // the logo at 16, 32 or 48 pixels, 32-bit with alpha
QImage iconImage(int pixels);  // the window icon at 16, 32 or 48 pixels, 32-bit with alpha
QIcon windowIcon();

// Paints the window icon into a square of the given size at the painter's origin; also used to
// write the installed icons, the scalable one included.
void paintIcon(QPainter& painter, int pixels);  // 16, 32 and 48 pixel images of iconImage

}  // namespace quil::face
