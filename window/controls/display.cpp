// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/display.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPalette>

#include "window/controls/display_fit.h"
#include "window/controls/form_layout.h"
#include "window/face/fonts.h"

namespace quil::controls {

namespace {

// Shows the calculator's text, fits its size to the width, and offers copying and pasting. A
// change of text leads to fitText, which sets the font anew from the full-size face. The menu is
// Qt's own with entries altered; Paste only emits a signal, and the text is not changed here.
constexpr QRgb kHighlight = 0x000080;
constexpr QRgb kHighlightedText = 0xFFFFFF;
// A line edit keeps this many pixels between its text margins and its text.
constexpr int kLineEditMargin = 2;
// Ground left free on each side of the text, in pixels.
constexpr int kGround = 2;

QString shortcutText(QKeySequence::StandardKey key) {
    return QKeySequence(key).toString(QKeySequence::NativeText);
}

QString withShortcut(const QString& text, QKeySequence::StandardKey key) {
    return text + QLatin1Char('\t') + shortcutText(key);
}

// Qt's entries carry their shortcut after a tab, in every language.
bool isCopyEntry(const QAction& entry) {
    // Of an entry such as "&Copy", a tab and "Ctrl+C", this compares the part after the tab, so
    // the translated words do not matter.
    return entry.text().section(QLatin1Char('\t'), 1) == shortcutText(QKeySequence::Copy);
}

}  // namespace

Display::Display(QWidget* parent) : TextBox(parent), face_(face::formFont(kDisplayPoints, false)) {
    setFont(face_);
    connect(this, &QLineEdit::textChanged, this, &Display::fitText);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, QColor(kHighlight));
    // The constants have no alpha byte; QColor built from a QRgb ignores alpha and is opaque.
    colours.setColor(QPalette::HighlightedText, QColor(kHighlightedText));
    setPalette(colours);
}

void Display::copyShown() {
    if (hasSelectedText()) {
        copy();
    } else if (!text().isEmpty()) {
        QGuiApplication::clipboard()->setText(text());
    }
}

QMenu* Display::menu() {
    QMenu* menu = createStandardContextMenu();
    // A copy of the list, so the Paste inserted below does not shift the entries being walked.
    const QList<QAction*> entries = menu->actions();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (isCopyEntry(*entries[i])) {
            if (!hasSelectedText()) {
                makeCopyAll(*entries[i]);
            }
            // Paste goes right after Copy; with nullptr, when Copy is the last entry, insertAction
            // appends it.
            addPaste(*menu, i + 1 < entries.size() ? entries[i + 1] : nullptr);
            break;
        }
    }
    return menu;
}

void Display::makeCopyAll(QAction& entry) {
    entry.setText(
        withShortcut(QCoreApplication::translate("Display", "Copy &All"), QKeySequence::Copy));
    entry.setEnabled(!text().isEmpty());
    // Qt's own copy slot is cut off first, as it works on the selection and there is none in this
    // case.
    disconnect(&entry, &QAction::triggered, nullptr, nullptr);
    connect(&entry, &QAction::triggered, this, &Display::copyShown);
}

void Display::addPaste(QMenu& menu, QAction* before) {
    auto* paste = new QAction(
        withShortcut(QCoreApplication::translate("Display", "&Paste"), QKeySequence::Paste), &menu);
    // Judged when the menu is built; a clipboard filled while the menu is open does not enable the
    // entry.
    paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
    connect(paste, &QAction::triggered, this, &Display::pasteRequested);
    menu.insertAction(before, paste);
}

void Display::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* shown = menu();
    // popup returns at once, while the menu is still open, so the menu has to delete itself on
    // closing.
    shown->setAttribute(Qt::WA_DeleteOnClose);
    shown->popup(event->globalPos());
}

void Display::fitText() {
    QFont font = face_;
    // Measured from face_ and not from the current font, which may already be reduced; so a short
    // text after a long one gets its full size back.
    font.setPointSizeF(fittedPoints(face_, text(), textWidth()));
    setFont(font);
}

qreal Display::textWidth() const {
    const QMargins margins = textMargins();
    // With no text margins and a width of 200, this leaves 200 - 2 * (2 + 2) = 192 pixels.
    return width() - margins.left() - margins.right() - 2 * (kLineEditMargin + kGround);
}

// Qt drops a line edit's selection when the focus goes to another control; the selection is put
// back as it was, the cursor at the end where the user's drag ended.
void Display::focusOutEvent(QFocusEvent* event) {
    // Read before the base class handles the event, since the selection may be gone afterwards.
    const int start = selectionStart();
    const int length = selectionLength();
    const bool cursorAtStart = cursorPosition() == start;
    TextBox::focusOutEvent(event);
    // A start of -1 means nothing was selected; a selection that is still there needs no
    // restoring.
    if (start < 0 || hasSelectedText()) {
        return;
    }
    if (cursorAtStart) {
        // A negative length puts the cursor at the start: for start 2 and length 3,
        // setSelection(5, -3) selects the same three characters and leaves the cursor at 2.
        setSelection(start + length, -length);
    } else {
        setSelection(start, length);
    }
}

}  // namespace quil::controls
