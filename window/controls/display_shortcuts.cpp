// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/display_shortcuts.h"

#include <QAccessible>
#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <algorithm>

#include "window/controls/display.h"

namespace quil::controls {

namespace {

// The menu's first entry that can be chosen, nullptr for none.
QAction* firstChoosable(const QMenu& menu) {
    const QList<QAction*> entries = menu.actions();
    const auto first = std::ranges::find_if(entries, [](const QAction* action) {
        return action->isEnabled() && action->isVisible() && !action->isSeparator();
    });
    return first == entries.end() ? nullptr : *first;
}

}  // namespace

DisplayShortcuts::DisplayShortcuts(Display& display, QLineEdit& sink)
    : QObject(&sink), display_(display), sink_(sink) {
    sink.installEventFilter(this);
    display.installEventFilter(this);
}

bool DisplayShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        return QObject::eventFilter(watched, event);
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (key.matches(QKeySequence::Copy)) {
        display_.copyShown();
        return true;
    }
    if (key.matches(QKeySequence::Paste)) {
        emit display_.pasteRequested();
        return true;
    }
    if (key.matches(QKeySequence::SelectAll)) {
        display_.selectAll();
        return true;
    }
    if (opensMenu(key)) {
        openMenu();
        return true;
    }
    return false;
}

bool DisplayShortcuts::opensMenu(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    return (key.key() == Qt::Key_Menu && modifiers == Qt::NoModifier) ||
           (key.key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier);
}

// The menu a right click on the display opens, at the display's cursor as Qt puts a menu opened
// from the keyboard, with its first entry that can be chosen active, so that a screen reader reads
// it out. The keyboard stays in the menu until it closes; the focus is then where it was.
void DisplayShortcuts::openMenu() {
    QMenu* menu = display_.menu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    const QPoint at = display_.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    menu->popup(display_.mapToGlobal(at));
    if (QAction* first = firstChoosable(*menu)) {
        menu->setActiveAction(first);
    }
    // Qt gives the focus back to the sink without a word to a screen reader, which would then
    // stay silent where the user is.
    connect(menu, &QMenu::aboutToHide, this, &DisplayShortcuts::announceFocus,
            Qt::QueuedConnection);
}

void DisplayShortcuts::announceFocus() {
    if (sink_.hasFocus()) {
        QAccessibleEvent focus(&sink_, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

}  // namespace quil::controls
