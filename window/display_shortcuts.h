#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace quil::window {

// Ctrl+C and Ctrl+A, as the display's menu shows them, work on the display also while the focus is
// on the focus sink behind it, where a click on the display leaves it: Copy copies the display's
// selection, Select All selects the whole display. The sink's own text is never copied. Shift+F10
// and the Menu key open the display's menu from the sink, as a right click on the display does.
class DisplayShortcuts : public QObject {
    Q_OBJECT

  public:
    // Watches the sink's keys; owned by the sink.
    DisplayShortcuts(QLineEdit& display, QLineEdit& sink);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static bool opensMenu(const QKeyEvent& key);
    void openMenu();

    QLineEdit& display_;
};

}  // namespace quil::window
