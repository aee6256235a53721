#pragma once

#include <QObject>

class QLineEdit;

namespace quil::window {

// Ctrl+C and Ctrl+A, as the display's menu shows them, work on the display also while the focus is
// on the focus sink behind it, where a click on the display leaves it: Copy copies the display's
// selection, Select All selects the whole display. The sink's own text is never copied.
class DisplayShortcuts : public QObject {
    Q_OBJECT

  public:
    // Watches the sink's keys; owned by the sink.
    DisplayShortcuts(QLineEdit& display, QLineEdit& sink);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLineEdit& display_;
};

}  // namespace quil::window
