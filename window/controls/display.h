// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "window/controls/text_box.h"

class QMenu;

namespace quil::controls {

// The calculator's display: a text box whose text can be selected and copied. A right click
// opens Qt's menu for read-only text with a Paste added: Copy copies the selection, and is Copy All
// while nothing is selected; Paste asks the form to enter the clipboard's number. The selection
// shows in navy with white text and stays when the focus moves on, so that the focus step after a
// click keeps it. Each new text is drawn in the display's face, made smaller where it would not fit
// (fittedPoints), and shows its end when even the smallest size cannot show it whole.
class Display : public TextBox {
    Q_OBJECT

  public:
    explicit Display(QWidget* parent);

    // Copies the selection, or the whole text while nothing is selected.
    void copyShown();
    // The display's menu, not yet shown; whoever shows it owns it.
    QMenu* menu();

  signals:
    void pasteRequested();

  protected:
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    void fitText();
    void makeCopyAll(QAction& entry);
    void addPaste(QMenu& menu, QAction* before);
    // The width a text may take, with some ground left on both sides.
    qreal textWidth() const;

    QFont face_;
};

}  // namespace quil::controls
