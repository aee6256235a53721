#include "window/display.h"

#include <QFocusEvent>
#include <QPalette>

namespace quil::window {

namespace {

constexpr QRgb kHighlight = 0x000080;
constexpr QRgb kHighlightedText = 0xFFFFFF;

}  // namespace

Display::Display(QWidget* parent) : TextBox(parent) {
    setContextMenuPolicy(Qt::DefaultContextMenu);
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, QColor(kHighlight));
    colours.setColor(QPalette::HighlightedText, QColor(kHighlightedText));
    setPalette(colours);
}

// Qt drops a line edit's selection when the focus goes to another control; the selection is put
// back as it was, the cursor at the end where the user's drag ended.
void Display::focusOutEvent(QFocusEvent* event) {
    const int start = selectionStart();
    const int length = selectionLength();
    const bool cursorAtStart = cursorPosition() == start;
    TextBox::focusOutEvent(event);
    if (start < 0 || hasSelectedText()) {
        return;
    }
    if (cursorAtStart) {
        setSelection(start + length, -length);
    } else {
        setSelection(start, length);
    }
}

}  // namespace quil::window
