#include "window/controls/display.h"

#include <QFocusEvent>
#include <QPalette>

#include "window/controls/display_fit.h"
#include "window/controls/form_layout.h"
#include "window/face/fonts.h"

namespace quil::window {

namespace {

constexpr QRgb kHighlight = 0x000080;
constexpr QRgb kHighlightedText = 0xFFFFFF;
// A line edit keeps this many pixels between its text margins and its text.
constexpr int kLineEditMargin = 2;
constexpr int kGround = 2;

}  // namespace

Display::Display(QWidget* parent) : TextBox(parent), face_(formFont(kDisplayPoints, false)) {
    setFont(face_);
    connect(this, &QLineEdit::textChanged, this, &Display::fitText);
    setContextMenuPolicy(Qt::DefaultContextMenu);
    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, QColor(kHighlight));
    colours.setColor(QPalette::HighlightedText, QColor(kHighlightedText));
    setPalette(colours);
}

void Display::fitText() {
    QFont font = face_;
    font.setPointSizeF(fittedPoints(face_, text(), textWidth()));
    setFont(font);
}

qreal Display::textWidth() const {
    const QMargins margins = textMargins();
    return width() - margins.left() - margins.right() - 2 * (kLineEditMargin + kGround);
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
