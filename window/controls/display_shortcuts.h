// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class QKeyEvent;
class QLineEdit;

namespace quil::controls {

class Display;

// Ctrl+C, Ctrl+V and Ctrl+A, as the display's menu shows them, work on the display also while the
// focus is on the focus sink behind it, where a click on the display leaves it: Copy copies the
// display's selection, or its whole text while nothing is selected; Paste asks the form to enter
// the clipboard's number; Select All selects the whole display. The sink's own text is never
// copied. Shift+F10 and the Menu key open the display's menu from the sink, as a right click on the
// display does, and the focus comes back to the sink when it closes.
class DisplayShortcuts : public QObject {
    Q_OBJECT

  public:
    // Watches the keys of the sink and of the display; owned by the sink.
    DisplayShortcuts(Display& display, QLineEdit& sink);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    static bool opensMenu(const QKeyEvent& key);
    void openMenu();
    // Tells a screen reader that the focus is on the sink again, once the menu has closed.
    void announceFocus();

    Display& display_;
    QLineEdit& sink_;
};

}  // namespace quil::controls
