#pragma once

#include "window/controls/text_box.h"

namespace quil::window {

// The calculator's display: a text box whose text can be selected and copied. A right click
// opens Qt's menu for read-only text, Copy and Select All. The selection shows in navy with white
// text and stays when the focus moves on, so that the focus step after a click keeps it. Each new
// text is drawn in the display's face, made smaller where it would not fit (fittedPoints), and
// shows its end when even the smallest size cannot show it whole.
class Display : public TextBox {
    Q_OBJECT

  public:
    explicit Display(QWidget* parent);

  protected:
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void fitText();
    // The width a text may take, with some ground left on both sides.
    qreal textWidth() const;

    QFont face_;
};

}  // namespace quil::window
