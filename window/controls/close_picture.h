// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "window/face/ratio_picture.h"

namespace quil::controls {

// The close picture: one widget that shows the raised picture, or the sunken one from a left
// press on it until the left button is released. Every left release that reaches it emits
// released(); Qt's implicit grab brings it the release after a press on it wherever the pointer
// is then.
class ClosePicture : public QWidget {
    Q_OBJECT

  public:
    explicit ClosePicture(QWidget* parent);

    bool isPressed() const { return pressed_; }

  signals:
    void released();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void setPressed(bool pressed);

    face::RatioPicture normal_;
    face::RatioPicture sunken_;
    bool pressed_ = false;
};

}  // namespace quil::controls
