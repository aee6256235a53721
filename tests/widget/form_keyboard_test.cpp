// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "tests/harness/printed_row.h"
#include "window/controls/display.h"

namespace quil::window::test {
namespace {

// Answers every message box as it comes up, after the step given, and keeps each box's text.
class BoxAnswerer {
  public:
    explicit BoxAnswerer(std::function<void(QMessageBox&)> meanwhile = {}) {
        QObject::connect(&timer_, &QTimer::timeout, [this, meanwhile] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            texts.push_back(box->text().toStdString());
            if (meanwhile) {
                meanwhile(*box);
            }
            box->accept();
        });
        timer_.start(0);
    }

    std::vector<std::string> texts;

  private:
    QTimer timer_;
};

// One key as the platform hands it over.
struct Stroke {
    Qt::Key key;
    const char* text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

class FormKeyboardTest : public FormTest {
  protected:
    QWindow* window() const { return form_->windowHandle(); }

    // Types each character as its key: "\b" Backspace, "\r" Return, "\x1b" Escape, "\x7f" Delete.
    void type(const std::string& characters) const {
        for (const char c : characters) {
            if (c == '\x7f') {
                strike({Qt::Key_Delete, "\x7f"});
            } else {
                QTest::keyClick(window(), c);
            }
        }
    }

    void strike(const Stroke& stroke) const {
        QTest::sendKeyEvent(QTest::Click, window(), stroke.key, QString::fromUtf8(stroke.text),
                            stroke.modifiers);
    }

    QAbstractButton& key(const char* name) const { return control<QAbstractButton>(name); }
    QString clipboard() const { return QApplication::clipboard()->text(); }
};

// Expected displays write "." for the user's separator; "," is the comma key's own.
struct TypedCase {
    const char* name;
    std::string typed;
    std::string display;
    const char* focus = "Text2";
    std::vector<std::string> messages{};
};

struct TypedRun {
    const TypedCase* c;
    const char* separator;
};

void PrintTo(const TypedRun& run, std::ostream* out) {
    quil::test::printRow(out,
                         {quil::test::literal(run.c->name), quil::test::literal(run.c->typed)});
    *out << " with separator " << quil::test::literal(run.separator);
}

const std::vector<TypedCase>& typedCases() {
    static const std::vector<TypedCase> cases = {
        {.name = "EveryDigit", .typed = "1234567890", .display = "1234567890"},
        {.name = "PointRunsTheCommaKey", .typed = "3.5", .display = "3,5"},
        {.name = "CommaRunsTheCommaKey", .typed = "3,5", .display = "3,5"},
        {.name = "SecondSeparatorIgnored", .typed = "1.5,2.", .display = "1,52"},
        {.name = "SumWithReturn", .typed = "12+7\r", .display = "19"},
        {.name = "SumWithEquals", .typed = "12+7=", .display = "19"},
        {.name = "Backspace", .typed = "125\b", .display = "12"},
        {.name = "EscapeClearsTheOperation",
         .typed = "12+7\x1b"
                  "5=",
         .display = "5"},
        {.name = "DeleteClears", .typed = "12\x7f", .display = ""},
        {.name = "Chaining", .typed = "6*7-2=", .display = "40"},
        {.name = "ChainShowsThePendingResult", .typed = "5+3*", .display = "8"},
        {.name = "EightDecimals", .typed = "1/3=", .display = "0.33333333"},
        {.name = "ChainedThirdUnrounded", .typed = "1/3+", .display = "0.333333333333333"},
        {.name = "MinusOnAnEmptyDisplayStaysOnItsKey",
         .typed = "-",
         .display = "-",
         .focus = "Command3_3"},
        {.name = "TypingGoesOnFromTheFocusedKey", .typed = "-42*2=", .display = "-84"},
        {.name = "DivisionByZero",
         .typed = "5/0=",
         .display = "",
         .focus = "Command9",
         .messages = {"Dzielenie przez zero."}},
        {.name = "DigitAfterDivisionByZero",
         .typed = "5/0=7",
         .display = "7",
         .messages = {"Dzielenie przez zero."}},
        {.name = "Overflow",
         .typed = std::string(310, '9') + "+1=",
         .display = "1",
         .focus = "Command9",
         .messages = {"Overflow"}},
        {.name = "LettersAndSpaceTypeNothing", .typed = "a 5b", .display = "5"},
    };
    return cases;
}

std::vector<TypedRun> typedRuns() {
    std::vector<TypedRun> runs;
    for (const TypedCase& c : typedCases()) {
        runs.push_back({&c, "."});
        runs.push_back({&c, ","});
    }
    return runs;
}

QString shown(std::string text, const char* separator) {
    for (char& c : text) {
        c = c == '.' ? *separator : c;
    }
    return QString::fromStdString(text);
}

class TypedSequenceTest : public FormKeyboardTest, public testing::WithParamInterface<TypedRun> {};

TEST_P(TypedSequenceTest, ShowsTheDisplayMessagesAndFocusOfTheClickedKeys) {
    const TypedCase& c = *GetParam().c;
    openForm(GetParam().separator);
    const BoxAnswerer boxes;
    type(c.typed);
    EXPECT_EQ(display(), shown(c.display, GetParam().separator));
    EXPECT_EQ(focusName(), c.focus);
    EXPECT_EQ(boxes.texts, c.messages);
}

INSTANTIATE_TEST_SUITE_P(Typed, TypedSequenceTest, testing::ValuesIn(typedRuns()),
                         [](const testing::TestParamInfo<TypedRun>& info) {
                             return std::string(info.param.c->name) +
                                    (*info.param.separator == '.' ? "_Point" : "_Comma");
                         });

// The keypad with NumLock on types as the main keys; with NumLock off it sends the keys printed
// under the digits, which type nothing, and its decimal key is Delete. On another layout the same
// characters come with Shift or from other keys; with Ctrl, Alt or Meta they are shortcuts.
TEST_F(FormKeyboardTest, KeypadAndOtherLayoutsTypeTheCharactersTheySend) {
    constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;
    const struct {
        const char* what;
        std::vector<Stroke> strokes;
        const char* display;
    } cases[] = {
        {"keypad, NumLock on",
         {{Qt::Key_1, "1", kKeypad},
          {Qt::Key_Period, ".", kKeypad},
          {Qt::Key_5, "5", kKeypad},
          {Qt::Key_Asterisk, "*", kKeypad},
          {Qt::Key_4, "4", kKeypad},
          {Qt::Key_Enter, "\r", kKeypad}},
         "6"},
        {"keypad operators, NumLock on",
         {{Qt::Key_9, "9", kKeypad},
          {Qt::Key_Slash, "/", kKeypad},
          {Qt::Key_3, "3", kKeypad},
          {Qt::Key_Minus, "-", kKeypad},
          {Qt::Key_1, "1", kKeypad},
          {Qt::Key_Plus, "+", kKeypad},
          {Qt::Key_0, "0", kKeypad},
          {Qt::Key_Enter, "\r", kKeypad}},
         "2"},
        {"keypad decimal key of a comma layout",
         {{Qt::Key_2, "2", kKeypad}, {Qt::Key_Comma, ",", kKeypad}, {Qt::Key_5, "5", kKeypad}},
         "2,5"},
        {"keypad, NumLock off",
         {{Qt::Key_7, "7"},
          {Qt::Key_End, "", kKeypad},
          {Qt::Key_Down, "", kKeypad},
          {Qt::Key_Clear, "", kKeypad},
          {Qt::Key_Insert, "", kKeypad},
          {Qt::Key_PageUp, "", kKeypad}},
         "7"},
        {"keypad decimal key, NumLock off", {{Qt::Key_7, "7"}, {Qt::Key_Delete, "", kKeypad}}, ""},
        {"French layout, digits with Shift",
         {{Qt::Key_1, "1", Qt::ShiftModifier},
          {Qt::Key_2, "2", Qt::ShiftModifier},
          {Qt::Key_Plus, "+", Qt::ShiftModifier},
          {Qt::Key_7, "7", Qt::ShiftModifier},
          {Qt::Key_Equal, "=", Qt::NoModifier}},
         "19"},
        {"French layout, minus without Shift",
         {{Qt::Key_Minus, "-"}, {Qt::Key_8, "8", Qt::ShiftModifier}},
         "-8"},
        {"shortcuts",
         {{Qt::Key_5, "5"},
          {Qt::Key_1, "1", Qt::ControlModifier},
          {Qt::Key_2, "2", Qt::AltModifier},
          {Qt::Key_3, "3", Qt::MetaModifier},
          {Qt::Key_Backspace, "\b", Qt::ControlModifier},
          {Qt::Key_Escape, "\x1b", Qt::AltModifier}},
         "5"},
    };
    openForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type("\x1b");
        for (const Stroke& stroke : c.strokes) {
            strike(stroke);
        }
        EXPECT_EQ(display(), c.display);
        EXPECT_EQ(focusName(), "Text2");
    }
}

// The key on the face shows pressed from its keyboard key's press to its release, through the
// key's repeats, and the first key up is the one that was pressed even when Shift went up first.
TEST_F(FormKeyboardTest, KeyShowsPressedWhileItsKeyboardKeyIsHeld) {
    openForm();
    const auto send = [this](QEvent::Type type, Qt::Key code, const char* text,
                             Qt::KeyboardModifiers modifiers, bool repeat) {
        QKeyEvent event(type, code, modifiers, 36, 0, 0, QString::fromUtf8(text), repeat);
        QApplication::sendEvent(form_->focusWidget(), &event);
    };
    send(QEvent::KeyPress, Qt::Key_1, "1", Qt::ShiftModifier, false);
    EXPECT_TRUE(key("Command1_1").isDown());
    EXPECT_EQ(display(), "1");
    send(QEvent::KeyRelease, Qt::Key_1, "1", Qt::ShiftModifier, true);
    send(QEvent::KeyPress, Qt::Key_1, "1", Qt::ShiftModifier, true);
    EXPECT_TRUE(key("Command1_1").isDown());
    EXPECT_EQ(display(), "11");
    send(QEvent::KeyRelease, Qt::Key_Ampersand, "&", Qt::NoModifier, false);
    EXPECT_FALSE(key("Command1_1").isDown());
    EXPECT_EQ(display(), "11");

    // Without a scan code, as here, the Qt key tells which key went up.
    QTest::keyPress(window(), Qt::Key_Plus, Qt::NoModifier);
    EXPECT_TRUE(key("Command3_4").isDown());
    QTest::keyRelease(window(), Qt::Key_Minus, Qt::NoModifier);
    EXPECT_TRUE(key("Command3_4").isDown());
    QTest::keyRelease(window(), Qt::Key_Plus, Qt::NoModifier);
    EXPECT_FALSE(key("Command3_4").isDown());
    EXPECT_EQ(focusName(), "Text2");
}

// While a typed key is held the focus rests on its key, as on a key held under the pointer, and
// comes back to the sink when the last held key is up or the window loses the keyboard; a key
// that keeps the focus keeps it after its release.
TEST_F(FormKeyboardTest, FocusRestsOnTheTypedKeyWhileItIsHeld) {
    openForm();
    QTest::keyPress(window(), Qt::Key_1);
    EXPECT_EQ(focusName(), "Command1_1");
    QTest::keyPress(window(), Qt::Key_2);
    EXPECT_EQ(focusName(), "Command1_2");
    QTest::keyRelease(window(), Qt::Key_1);
    EXPECT_EQ(focusName(), "Command1_2");
    QTest::keyRelease(window(), Qt::Key_2);
    EXPECT_EQ(focusName(), "Text2");
    EXPECT_EQ(display(), "12");

    QTest::keyPress(window(), Qt::Key_3);
    EXPECT_EQ(focusName(), "Command1_3");
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(form_.get(), &deactivate);
    EXPECT_EQ(focusName(), "Text2");
    EXPECT_FALSE(key("Command1_3").isDown());
    QTest::keyRelease(window(), Qt::Key_3);
    EXPECT_EQ(display(), "123");

    type("\x1b");
    QTest::keyPress(window(), Qt::Key_4);
    QTest::keyPress(window(), Qt::Key_Minus);
    EXPECT_EQ(display(), "4");
    QTest::keyRelease(window(), Qt::Key_4);
    QTest::keyRelease(window(), Qt::Key_Minus);
    EXPECT_EQ(focusName(), "Text2");
    type("\x1b");
    QTest::keyPress(window(), Qt::Key_Minus);
    QTest::keyRelease(window(), Qt::Key_Minus);
    EXPECT_EQ(focusName(), "Command3_3");
    EXPECT_EQ(display(), "-");
}

// Where a message box hands the focus back to the key that opened it, the key describes what the
// display then shows, for a screen reader, until the focus leaves it; no other key is described.
TEST_F(FormKeyboardTest, KeyKeptFocusedByAMessageDescribesTheDisplay) {
    const auto description = [this](const char* name) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&key(name));
        return accessible == nullptr ? QStringLiteral("no accessible side")
                                     : accessible->text(QAccessible::Description);
    };
    const struct {
        const char* what;
        std::string typed;
        const char* described;
        const char* leave;
        const char* focusAfter;
    } cases[] = {
        {"division by zero, then a digit", "5/0=", "Display", "7", "Text2"},
        {"overflow, then Tab", std::string(310, '9') + "+1=", "Display 1", "\t", "Text1"},
        {"division by zero, then minus on its key", "5/0=", "Display", "-", "Command3_3"},
    };
    openForm();
    const BoxAnswerer boxes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type("\x1b");
        type(c.typed);
        ASSERT_EQ(focusName(), "Command9");
        EXPECT_EQ(description("Command9"), c.described);
        if (*c.leave == '\t') {
            QTest::keyClick(window(), Qt::Key_Tab);
        } else {
            type(c.leave);
        }
        EXPECT_EQ(focusName(), c.focusAfter);
        EXPECT_EQ(description("Command9"), "");
    }
    type(
        "\x1b"
        "1+2=");
    click("Command9");
    for (const char* name : {"Command9", "Command1_1", "Command3_4"}) {
        EXPECT_EQ(description(name), "") << name;
    }
}

// Equals opens the box while its key is held; the release goes to the box, and the key comes up.
// Keys typed into the box do not reach the calculator, and Return closes it.
TEST_F(FormKeyboardTest, MessageBoxTakesTheKeyboard) {
    openForm();
    type("5/0");
    bool typedIntoTheBox = false;
    const BoxAnswerer boxes([&](QMessageBox& box) {
        QTest::keyRelease(window(), Qt::Key_Return);
        for (const Qt::Key typed : {Qt::Key_9, Qt::Key_Plus, Qt::Key_Backspace, Qt::Key_Delete}) {
            QTest::keyClick(&box, typed);
        }
        typedIntoTheBox = box.isVisible();
        QTest::keyClick(&box, Qt::Key_Return);
    });
    QTest::keyPress(window(), Qt::Key_Return);
    EXPECT_TRUE(typedIntoTheBox);
    EXPECT_EQ(boxes.texts, std::vector<std::string>{"Dzielenie przez zero."});
    EXPECT_FALSE(key("Command9").isDown());
    EXPECT_EQ(display(), "");
    EXPECT_EQ(focusName(), "Command9");
    type("7");
    EXPECT_EQ(display(), "7");
}

// Tab still walks the keys and Space presses the focused one.
TEST_F(FormKeyboardTest, TabAndSpaceKeepWorkingOnTheKeys) {
    openForm();
    ASSERT_EQ(focusName(), "Text2");
    QTest::keyClick(window(), Qt::Key_Tab);
    ASSERT_EQ(focusName(), "Command1_1");
    QTest::keyClick(window(), Qt::Key_Space);
    EXPECT_EQ(display(), "1");
    EXPECT_EQ(focusName(), "Text2");
}

// Ctrl+V and the menu's Paste enter a number as its keys; any other text changes nothing.
TEST_F(FormKeyboardTest, PasteEntersANumberAndNothingElse) {
    const struct {
        const char* what;
        const char* before;
        const char* clipboard;
        const char* display;
    } cases[] = {
        {"a number with a point", "", "3.25", "3,25"},
        {"a negative number on an empty display", "", "-42", "-42"},
        {"a number after an operator", "7*", "6", "6"},
        {"a calculation", "7", "2+3", "7"},
        {"a negative number on a shown number", "7", "-4", "7"},
        {"words", "", "forty-two", ""},
    };
    openForm();
    const std::vector<std::function<void()>> pastes = {
        [this] { QTest::keyClick(window(), Qt::Key_V, Qt::ControlModifier); },
        [this] {
            std::unique_ptr<QMenu> menu(control<controls::Display>("Text1").menu());
            for (QAction* entry : menu->actions()) {
                if (entry->text().startsWith(QLatin1String("&Paste"))) {
                    entry->trigger();
                }
            }
        }};
    for (const auto& paste : pastes) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            type(std::string("\x1b") + c.before);
            QApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
            paste();
            EXPECT_EQ(display(), c.display);
            EXPECT_EQ(focusName(), "Text2");
            EXPECT_EQ(clipboard(), c.clipboard);
        }
        type("5=");
        EXPECT_EQ(display(), "5");
    }
}

// Ctrl+C copies the selection, or the whole display while nothing is selected; an empty display
// leaves the clipboard alone.
TEST_F(FormKeyboardTest, CopyTakesTheSelectionOrTheWholeDisplay) {
    const struct {
        const char* what;
        const char* typed;
        int selectionStart;
        int selectionLength;
        const char* copied;
    } cases[] = {
        {"nothing selected", "12.5", -1, 0, "12,5"},
        {"a part selected", "12.5", 1, 2, "2,"},
        {"a result in the user's separator", "1/4=", -1, 0, "0.25"},
        {"an empty display", "", -1, 0, "old"},
    };
    openForm(".");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        type(std::string("\x1b") + c.typed);
        if (c.selectionStart >= 0) {
            control<QLineEdit>("Text1").setSelection(c.selectionStart, c.selectionLength);
        }
        QApplication::clipboard()->setText(QStringLiteral("old"));
        QTest::keyClick(window(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(clipboard(), c.copied);
        EXPECT_EQ(focusName(), "Text2");
    }
}

}  // namespace
}  // namespace quil::window::test
