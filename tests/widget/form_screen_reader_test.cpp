// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAccessible>
#include <QLineEdit>

#include "form_fixture.h"

namespace quil::window::test {
namespace {

using FormScreenReaderTest = FormTest;

// A screen reader reads the focus sink's text by runs of the same attributes: every offset lies
// in one run that holds the whole number, or the reader drops what lies past the last run ("12,5"
// read as "12,").
TEST_F(FormScreenReaderTest, FocusSinkTextIsOneRunOfTheWholeNumber) {
    openForm();
    clickAll({"Command1_1", "Command1_2", "Command8", "Command1_5"});
    ASSERT_EQ(display(), "12,5");
    QAccessibleInterface* sink = QAccessible::queryAccessibleInterface(&control("Text2"));
    ASSERT_NE(sink, nullptr);
    QAccessibleTextInterface* text = sink->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->characterCount(), 4);
    EXPECT_EQ(text->text(0, 4), "12,5");
    for (int offset = 0; offset < 4; ++offset) {
        SCOPED_TRACE(offset);
        int start = -1;
        int end = -1;
        EXPECT_EQ(text->attributes(offset, &start, &end), "");
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 4);
    }
    EXPECT_EQ(text->cursorPosition(), 4);
    EXPECT_EQ(text->selectionCount(), 0);
}

// The sink carries the display's number for a screen reader without taking it as its own text:
// its own text would move its cursor at every key, and a screen reader that hears the cursor move
// in the box the focus is coming back to takes the focus for arrived and says nothing.
TEST_F(FormScreenReaderTest, FocusSinkKeepsNoTextOfItsOwn) {
    openForm();
    clickAll({"Command1_4", "Command1_2"});
    const auto& sink = control<QLineEdit>("Text2");
    EXPECT_EQ(sink.text(), "");
    EXPECT_EQ(sink.cursorPosition(), 0);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control("Text2"));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Value), "42");
}

}  // namespace
}  // namespace quil::window::test
