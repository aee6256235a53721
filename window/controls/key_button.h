// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAbstractButton>
#include <QColor>
#include <optional>

#include "window/face/pictures.h"
#include "window/face/ratio_picture.h"

namespace quil::controls {

// A classic graphical push button: a flat fill of its back colour inside a raised edge, the
// caption in its caption colour, sunken while pressed with the caption or picture shifted by one
// pixel. Takes focus on click and on Tab; Space presses it.
class KeyButton : public QAbstractButton {
    Q_OBJECT

  public:
    KeyButton(QColor back, QColor caption, QWidget* parent);

    // Shows the glyph's picture instead of the caption, drawn for the ratio of the screen the key
    // is on.
    void setGlyph(face::KeyGlyph glyph);

  protected:
    void paintEvent(QPaintEvent* event) override;
    // A press with any button stays with the key, so it never reaches the form as a drag.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void drawFace(QPainter& painter, const QRect& face);

    QColor back_;
    QColor caption_;
    std::optional<face::RatioPicture> picture_;
};

}  // namespace quil::controls
