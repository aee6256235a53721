// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace quil::controls {

class FocusSink;

// The focus sink as a screen reader reads it: a read-only text that is the text the sink carries,
// all of it one run of the same attributes. (Qt's own side of a line edit reports runs that end
// where they start, and a reader that splits the text by runs drops the last character: "12" is
// read as "1".) The cursor stays at the end.
class AccessibleFocusSink : public QAccessibleWidget, public QAccessibleTextInterface {
  public:
    explicit AccessibleFocusSink(FocusSink* sink);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text kind) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

  private:
    const QString& carried() const;
};

}  // namespace quil::controls
