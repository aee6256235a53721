// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/controls/text_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <limits>

#include "window/face/bevel.h"

namespace quil::controls {

// Turns a line edit into a box that only shows text and reports left clicks. The text margins keep
// the text off the bevel, which paintEvent() draws over the base class's output. A left press or
// double click sets leftPressed_, and the left release reads and clears it.
TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
    setMaxLength(std::numeric_limits<int>::max());  // the whole entry, however long
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setFrame(false);
    setTextMargins(face::kBevelWidth, face::kBevelWidth, face::kBevelWidth, face::kBevelWidth);
    setContextMenuPolicy(Qt::PreventContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    face::drawBevel(painter, rect(), face::kSunken);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    leftPressed_ = leftPressed_ || event->button() == Qt::LeftButton;
    event->accept();
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
    QLineEdit::mouseMoveEvent(event);
    event->accept();
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    event->accept();
    if (event->button() != Qt::LeftButton) {
        return;
    }
    // Letting go outside the box cancels the click.
    const bool click = leftPressed_ && rect().contains(event->position().toPoint());
    leftPressed_ = false;
    if (click) {
        emit clicked();
    }
}

void TextBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QLineEdit::mouseDoubleClickEvent(event);
    // Qt sends a double click's second press here instead of to mousePressEvent(), so without this
    // line its release would emit nothing.
    leftPressed_ = leftPressed_ || event->button() == Qt::LeftButton;
    event->accept();
}

}  // namespace quil::controls
