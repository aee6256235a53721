// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

#include "window/face/ratio_picture.h"

namespace quil::controls {

// The logo in the corner of the form, stretched over the whole control and drawn for the ratio of
// the screen it is on. It takes no focus and leaves the mouse to the form.
class Logo : public QWidget {
    Q_OBJECT

  public:
    explicit Logo(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    face::RatioPicture picture_;
};

}  // namespace quil::controls
