// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/controls/text_box.h"

namespace quil::controls {

// The text box that holds the keyboard focus between keys, wholly under the display. It carries
// the display's text for a screen reader without taking it as its own text: a text of its own
// moves its cursor at every change, and a screen reader that hears the cursor move in the box
// where the focus is about to arrive takes the focus for arrived and says nothing of it.
class FocusSink : public TextBox {
    Q_OBJECT

  public:
    explicit FocusSink(QWidget* parent);

    const QString& carried() const { return carried_; }
    void carry(const QString& text) { carried_ = text; }

  private:
    QString carried_;
};

}  // namespace quil::controls
