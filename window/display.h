#pragma once

#include "window/text_box.h"

namespace quil::window {

// The calculator's display: a text box whose text can be selected and copied. A right click
// opens Qt's menu for read-only text, Copy and Select All. The selection shows in navy with white
// text and stays when the focus moves on, so that the focus step after a click keeps it.
class Display : public TextBox {
    Q_OBJECT

  public:
    explicit Display(QWidget* parent);

  protected:
    void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace quil::window
