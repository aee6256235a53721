// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/accessible_focus_sink.h"

#include "window/controls/focus_sink.h"

namespace quil::controls {

// Presents the focus sink to assistive technology as read-only text. Its content is read from the
// widget at each request and no copy is kept here, so the value, the length, the cursor and the
// attribute run agree with one another. Requests to select, move the cursor or scroll are ignored.
AccessibleFocusSink::AccessibleFocusSink(FocusSink* sink)
    : QAccessibleWidget(sink, QAccessible::EditableText) {}

const QString& AccessibleFocusSink::carried() const {
    // The cast holds because the constructor takes nothing but a FocusSink.
    return static_cast<const FocusSink*>(widget())->carried();
}

void* AccessibleFocusSink::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        // The cast must come before the conversion to void*: the text interface is the second
        // base, and its address can differ from that of the object.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleFocusSink::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.selectableText = true;
    return state;
}

QString AccessibleFocusSink::text(QAccessible::Text kind) const {
    // The name and the other kinds come from the base class, which reads what was set on the
    // widget.
    if (kind == QAccessible::Value) {
        return carried();
    }
    return QAccessibleWidget::text(kind);
}

// Nothing is ever selected in the sink: a selection is made in the display.
void AccessibleFocusSink::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

int AccessibleFocusSink::selectionCount() const {
    return 0;
}

void AccessibleFocusSink::addSelection(int, int) {}

void AccessibleFocusSink::removeSelection(int) {}

void AccessibleFocusSink::setSelection(int, int, int) {}

int AccessibleFocusSink::cursorPosition() const {
    return characterCount();
}

void AccessibleFocusSink::setCursorPosition(int) {}

QString AccessibleFocusSink::text(int startOffset, int endOffset) const {
    // The end offset is exclusive: of "12", offsets 0 and 2 give "12", offsets 1 and 2 give "2".
    return carried().mid(startOffset, endOffset - startOffset);
}

int AccessibleFocusSink::characterCount() const {
    return static_cast<int>(carried().size());
}

// The sink lies under the display and shows nothing of its own: no character has a place.
QRect AccessibleFocusSink::characterRect(int) const {
    return {};
}

int AccessibleFocusSink::offsetAtPoint(const QPoint&) const {
    return -1;
}

void AccessibleFocusSink::scrollToSubstring(int, int) {}

QString AccessibleFocusSink::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    // The run has no attributes to report; for "12" it goes from 0 to 2, whichever offset was
    // asked about.
    return {};
}

}  // namespace quil::controls
