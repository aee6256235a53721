// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>
#include <QTimer>
#include <array>
#include <cerrno>
#include <clocale>
#include <functional>
#include <string>
#include <vector>

#include "form_fixture.h"
#include "position/binary_file.h"
#include "position/position_file.h"
#include "program_language.h"
#include "tests/harness/printed_row.h"
#include "window/wording.h"

namespace quil::window::test {
namespace {

// One row of the key table: the form opens with the separator, the named controls are clicked in
// order, and the display must then read as given. The name also ends the test's own name, so it
// must be unique and hold nothing but letters, digits and underscores.
struct SequenceCase {
    const char* name;
    const char* separator;
    std::vector<const char*> keys;
    const char* display;
};

// Joins the keys for a failure message. A length of 1 means that just the brace is there, so the
// first key gets no comma before it; no keys at all give "{}".
std::string keyList(const std::vector<const char*>& keys) {
    std::string list = "{";
    for (const char* key : keys) {
        list.append(list.size() > 1 ? ", " : "").append(quil::test::literal(key));
    }
    return list.append("}");
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// SequenceCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* out) {
    using quil::test::literal;
    quil::test::printRow(
        out, {literal(c.name), literal(c.separator), keyList(c.keys), literal(c.display)});
}

class KeySequenceTest : public FormTest, public testing::WithParamInterface<SequenceCase> {};

// The form is opened here and not in a SetUp because the separator changes from case to case.
TEST_P(KeySequenceTest, ShowsTheEnginesDisplay) {
    openForm(GetParam().separator);
    for (const char* key : GetParam().keys) {
        click(key);
    }
    EXPECT_EQ(display(), QString::fromUtf8(GetParam().display));
}

// The rows show which control is which: Command1_n enters the digit n, Command8 the separator,
// Command3_1 to Command3_4 divide, multiply, subtract and add, Command9 is equals, Command2 takes
// back a digit and Command7 clears. In SecondOperatorFinishesTheFirst, 2 + 3 followed by multiply
// already shows 5, without equals.
INSTANTIATE_TEST_SUITE_P(
    Form, KeySequenceTest,
    testing::Values(
        SequenceCase{"EveryDigit",
                     ",",
                     {"Command1_1", "Command1_2", "Command1_3", "Command1_4", "Command1_5",
                      "Command1_6", "Command1_7", "Command1_8", "Command1_9", "Command1_0"},
                     "1234567890"},
        SequenceCase{"Comma", ",", {"Command1_3", "Command8", "Command1_5"}, "3,5"},
        SequenceCase{"Backspace", ",", {"Command1_1", "Command1_2", "Command2"}, "1"},
        SequenceCase{"Clear", ",", {"Command1_1", "Command1_2", "Command7"}, ""},
        SequenceCase{"Add", ",", {"Command1_5", "Command3_4", "Command1_3", "Command9"}, "8"},
        SequenceCase{"Subtract", ",", {"Command1_5", "Command3_3", "Command1_8", "Command9"}, "-3"},
        SequenceCase{"Multiply", ",", {"Command1_6", "Command3_2", "Command1_7", "Command9"}, "42"},
        SequenceCase{
            "DivideWithComma", ",", {"Command1_7", "Command3_1", "Command1_2", "Command9"}, "3,5"},
        SequenceCase{
            "DivideWithPoint", ".", {"Command1_7", "Command3_1", "Command1_2", "Command9"}, "3.5"},
        SequenceCase{"SecondOperatorFinishesTheFirst",
                     ",",
                     {"Command1_2", "Command3_4", "Command1_3", "Command3_2"},
                     "5"},
        SequenceCase{"OperatorOnEmptyDisplayStartsANegativeNumber",
                     ",",
                     {"Command3_3", "Command1_4"},
                     "-4"}),
    [](const testing::TestParamInfo<SequenceCase>& info) { return info.param.name; });

// The keys in "before" bring the form into a state, "key" is the click under test, and "focus"
// names the control that must hold the focus afterwards.
struct FocusCase {
    const char* name;
    std::vector<const char*> before;
    const char* key;
    const char* focus;
};

void PrintTo(const FocusCase& c, std::ostream* out) {
    using quil::test::literal;
    quil::test::printRow(out,
                         {literal(c.name), keyList(c.before), literal(c.key), literal(c.focus)});
}

class KeyFocusTest : public FormTest, public testing::WithParamInterface<FocusCase> {};

// Just the focus after the last click is checked; where it went during the preparing clicks does
// not matter here.
TEST_P(KeyFocusTest, FocusGoesToTheSinkUnlessTheEngineSaysStay) {
    openForm();
    for (const char* key : GetParam().before) {
        click(key);
    }
    click(GetParam().key);
    EXPECT_EQ(focusName(), GetParam().focus);
}

// Subtract on an empty display is the one row that keeps the focus on the clicked key; the others
// end on Text2. Multiply after a 1 is there to show that an operator does move the focus once
// there is a number.
INSTANTIATE_TEST_SUITE_P(
    Form, KeyFocusTest,
    testing::Values(FocusCase{"Digit", {}, "Command1_7", "Text2"},
                    FocusCase{"Comma", {"Command1_1"}, "Command8", "Text2"},
                    FocusCase{"Backspace", {"Command1_1"}, "Command2", "Text2"},
                    FocusCase{"Clear", {"Command1_1"}, "Command7", "Text2"},
                    FocusCase{"Operator", {"Command1_1"}, "Command3_2", "Text2"},
                    FocusCase{"OperatorOnEmptyDisplayStays", {}, "Command3_3", "Command3_3"},
                    FocusCase{
                        "Equals", {"Command1_1", "Command3_4", "Command1_2"}, "Command9", "Text2"}),
    [](const testing::TestParamInfo<FocusCase>& info) { return info.param.name; });

class FormBindingsTest : public FormTest {
  protected:
    // The base fixture is set up first, then the form opens with the default separator, so each
    // test of this fixture starts with an open form.
    void SetUp() override {
        FormTest::SetUp();
        openForm();
    }
};

// Runs the action on the message box once one is up, while this object lives.
class OnMessageBox {
  public:
    // A modal box runs its own event loop inside the click that raises it, so the click returns
    // only after the box is answered. This object must therefore exist before that click; its
    // timer then fires within the box's loop.
    explicit OnMessageBox(std::function<void(QMessageBox&)> action) {
        QObject::connect(&timer_, &QTimer::timeout, [this, action] {
            // The cast gives null both when no modal widget is up and when it is something other
            // than a message box; the timer then simply tries again.
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                // Stopped before the action, because an action may run the event loop itself, as a
                // wait for the window does, and would otherwise be entered a second time.
                timer_.stop();
                action(*box);
            }
        });
        // An interval of zero fires whenever the event loop has no other work, so the box is met
        // as soon as it is up.
        timer_.start(0);
    }

  private:
    // The connection holds a pointer to this object. A QTimer cannot be copied, which keeps the
    // object from being copied too, and its destruction ends the connection.
    QTimer timer_;
};

// What was seen of a box while it was up, kept so that the checks can run after it has closed. The
// defaults stand for no box at all. It is filled by position, so the order of the fields matters.
struct SeenMessage {
    bool shown = false;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString displayMeanwhile;
    bool active = false;
};

// 5 divided by 0: the display reads 0 while the message is up and is empty once it is answered,
// and the focus stays on the equals key.
TEST_F(FormBindingsTest, DivisionByZeroShowsItsMessageAndKeepsTheFocus) {
    clickAll({"Command1_5", "Command3_1", "Command1_0"});
    SeenMessage seen;
    const OnMessageBox answer([&](QMessageBox& box) {
        // Waiting comes first, since a window becomes active only some time after it is shown.
        const bool active = QTest::qWaitForWindowActive(&box);
        seen = {true,       box.windowTitle(), box.text(), box.standardButtons(),
                box.icon(), display(),         active};
        // Ends the box's event loop; without this the click below would not return.
        box.accept();
    });
    click("Command9");
    // Without a box the remaining checks would only compare defaults, so the test stops here.
    ASSERT_TRUE(seen.shown);
    EXPECT_TRUE(seen.active) << "the message box did not come to the front";
    EXPECT_EQ(seen.title, "sevrondale-quilnorth");
    EXPECT_EQ(seen.text, "Dzielenie przez zero.");
    EXPECT_EQ(seen.buttons, QMessageBox::Ok);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.displayMeanwhile, "0");
    EXPECT_EQ(display(), "");
    EXPECT_EQ(focusName(), "Command9");
}

// The C library's messages in a locale, as the program has them once it has set its locale from
// the environment, while this lives.
class SystemLanguage {
  public:
    // A null locale only asks for the current setting. The names are copied into strings because a
    // later setlocale may overwrite the storage they are returned in.
    explicit SystemLanguage(const char* locale)
        : ctype_(std::setlocale(LC_CTYPE, nullptr)),
          messages_(std::setlocale(LC_MESSAGES, nullptr)) {
        // LC_CTYPE is needed as well, because the C library converts its translated messages to
        // that category's character set. If it cannot be set, LC_MESSAGES is left alone. Other
        // categories, such as the one for numbers, are not touched.
        ready_ = std::setlocale(LC_CTYPE, locale) != nullptr &&
                 std::setlocale(LC_MESSAGES, locale) != nullptr;
    }
    // Puts both categories back on every way out of the scope, also when a test is skipped halfway
    // or only one of them was changed.
    ~SystemLanguage() {
        std::setlocale(LC_CTYPE, ctype_.c_str());
        std::setlocale(LC_MESSAGES, messages_.c_str());
    }
    // A copy would restore the locale a second time, possibly after someone else had set it.
    SystemLanguage(const SystemLanguage&) = delete;
    SystemLanguage& operator=(const SystemLanguage&) = delete;

    bool ready() const { return ready_; }

  private:
    std::string ctype_;
    std::string messages_;
    bool ready_ = false;
};

// What the program itself writes on stderr when its answer to --version cannot be written.
QString versionIntoAFullDisk(const char* locale) {
    // The program gets only these two variables, so language settings of the machine running the
    // test cannot leak in. LC_ALL outranks LANG and the single LC_ variables.
    QProcess program;
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
    environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
    program.setProcessEnvironment(environment);
    // Every write to /dev/full fails with ENOSPC, which is the "No space left on device" expected
    // below.
    program.setStandardOutputFile(QStringLiteral("/dev/full"));
    program.start(QStringLiteral(QUIL_PROGRAM_PATH), {QStringLiteral("--version")});
    return program.waitForFinished(30000) ? QString::fromUtf8(program.readAllStandardError())
                                          : QStringLiteral("(no end)");
}

// The lines a user meets most, in English and in Polish: the program's words from the catalogue
// the build made, the system's reasons from the C library in the same language. The division by
// zero's message is the same in every language.
TEST_F(FormBindingsTest, LinesAUserMeetsReadInTheirLanguage) {
    // The position in this list also picks the expected text from "said" below, so both must keep
    // the same order.
    const struct {
        const char* catalogue;
        const char* locale;
    } languages[] = {{"en", "en_US.UTF-8"}, {"pl_PL", "pl_PL.UTF-8"}};
    // 310 nines read as infinity, and the next calculation with it fails.
    std::vector<const char*> overflow(310, "Command1_9");
    // Copied while it holds nothing but the nines; the two endings are added afterwards.
    std::vector<const char*> invalid = overflow;
    // Infinity plus 1 is still infinity, the overflow; infinity times 0, in the next line, is not
    // a number, the invalid operation.
    overflow.insert(overflow.end(), {"Command3_4", "Command1_1", "Command9"});
    invalid.insert(invalid.end(), {"Command3_2", "Command1_0", "Command9"});
    // Clears what the previous line left, clicks the keys and returns the text of the box they
    // raise. If no box comes up the result is empty and the comparison fails.
    const auto box = [this](const std::vector<const char*>& keys) {
        click("Command7");
        QString seen;
        const OnMessageBox answer([&](QMessageBox& shown) {
            seen = shown.text();
            shown.accept();
        });
        for (const char* key : keys) {
            click(key);
        }
        return seen;
    };
    const auto saveLine = [](int error) {
        return QString::fromStdString(position::saveFailureLine(
            "/home/ewa/.local/state/quilnorth.dat", {error}, inTheUsersLanguage));
    };
    // Each line is a function and not a finished text, because it has to be made anew after the
    // language has been switched.
    const struct {
        const char* what;
        std::function<QString(const char* locale)> line;
        std::array<const char*, 2> said;  // in the order of the languages
    } lines[] = {
        {"save refused",
         [&](const char*) { return saveLine(EACCES); },
         {"sevrondale-quilnorth: the window's place was not kept: "
          "/home/ewa/.local/state/quilnorth.dat: Permission denied\n",
          "sevrondale-quilnorth: nie zachowano położenia okna: "
          "/home/ewa/.local/state/quilnorth.dat: Brak dostępu\n"}},
        {"save into a FIFO",
         [&](const char*) { return saveLine(position::BinaryFile::kNotRegular); },
         {"sevrondale-quilnorth: the window's place was not kept: "
          "/home/ewa/.local/state/quilnorth.dat: not a regular file\n",
          "sevrondale-quilnorth: nie zachowano położenia okna: "
          "/home/ewa/.local/state/quilnorth.dat: to nie jest zwykły plik\n"}},
        {"write error",
         versionIntoAFullDisk,
         {"sevrondale-quilnorth: write error: No space left on device\n",
          "sevrondale-quilnorth: błąd zapisu: Brak miejsca na urządzeniu\n"}},
        {"overflow box", [&](const char*) { return box(overflow); }, {"Overflow", "Przepełnienie"}},
        {"invalid result box",
         [&](const char*) { return box(invalid); },
         {"Invalid operation", "Nieprawidłowe działanie"}},
        {"division by zero box",
         [&](const char*) {
             return box({"Command1_5", "Command3_1", "Command1_0", "Command9"});
         },
         {"Dzielenie przez zero.", "Dzielenie przez zero."}},
    };
    for (std::size_t at = 0; at < std::size(languages); ++at) {
        // Both language objects live for one round of the loop, so the C library's locale is back
        // to its old state before the next language is set.
        const ProgramLanguage catalogue(languages[at].catalogue);
        // A catalogue comes from the build, so a missing one is a failure; a locale depends on the
        // machine, so a missing one only skips. The skip leaves the whole test, including
        // languages still to come.
        ASSERT_TRUE(catalogue.ready());
        const SystemLanguage system(languages[at].locale);
        if (!system.ready()) {
            GTEST_SKIP() << "the locale " << languages[at].locale
                         << " is not installed (Debian package locales, scripts/locales.sh)";
        }
        for (const auto& line : lines) {
            SCOPED_TRACE(std::string(languages[at].locale) + " " + line.what);
            EXPECT_EQ(line.line(languages[at].locale), QString::fromUtf8(line.said[at]));
        }
    }
}

TEST_F(FormBindingsTest, ClosingWhileAMessageIsUpEndsTheMessageAndSavesThePosition) {
    clickAll({"Command1_5", "Command3_1", "Command1_0"});
    bool closed = false;
    bool messageStayed = true;
    const OnMessageBox closeForm([&](QMessageBox& box) {
        // The form is closed from inside the message's own event loop, while the click on equals
        // is still waiting.
        closed = form_->close();
        // Read before accept, which would hide the box in any case and so prove nothing.
        messageStayed = box.isVisible();
        box.accept();
    });
    click("Command9");
    EXPECT_TRUE(closed);
    EXPECT_FALSE(messageStayed);
    EXPECT_FALSE(form_->isVisible());
    float left = 0;
    float top = 0;
    // A position that can be loaded shows that closing wrote the file; the values themselves are
    // not checked.
    EXPECT_TRUE(position::loadPosition(positionPath(), left, top));
}

// A line edit keeps 32767 characters unless told otherwise; the display must show the
// engine's whole text however long the entry.
TEST_F(FormBindingsTest, DisplayHoldsAnEntryOfAnyLength) {
    auto& text1 = control<QLineEdit>("Text1");
    // 40001 characters, well past 32767. The closing 5 differs from the sevens, so the end of the
    // entry has to be there too.
    const QString entry = QString(40000, QLatin1Char('7')) + QLatin1Char('5');
    text1.setText(entry);
    EXPECT_EQ(text1.text(), entry);
}

TEST_F(FormBindingsTest, ClickInTheDisplayMovesTheFocusToTheSink) {
    QTest::mouseClick(&control("Text1"), Qt::LeftButton, {}, QPoint(30, 10));
    EXPECT_EQ(focusName(), "Text2");
}

TEST_F(FormBindingsTest, ShowingTheWindowMovesTheFocusToTheSink) {
    EXPECT_EQ(focusName(), "Text2");
    // Moves the focus away first, so that finding it on Text2 again is the work of the second
    // showing and not left over from the first.
    control("Command1_1").setFocus();
    form_->hide();
    form_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
    EXPECT_EQ(focusName(), "Text2");
}

TEST_F(FormBindingsTest, OnlySpacePressesAFocusedKey) {
    // The rows share one form that is not cleared in between, so Space, the only key that enters
    // the 5, has to come last.
    const struct {
        const char* what;
        Qt::Key key;
        const char* display;
    } cases[] = {{"Return", Qt::Key_Return, ""},
                 {"Enter", Qt::Key_Enter, ""},
                 {"Escape", Qt::Key_Escape, ""},
                 {"Space", Qt::Key_Space, "5"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget& key = control("Command1_5");
        key.setFocus();
        QTest::keyClick(&key, c.key);
        EXPECT_EQ(display(), c.display);
    }
}

TEST_F(FormBindingsTest, DisplayTextIsReadableThroughAccessibility) {
    clickAll({"Command1_4", "Command8", "Command1_2"});
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&control("Text1"));
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Value), "4,2");
    ASSERT_NE(accessible->textInterface(), nullptr);
    // The end offset is exclusive: 0 to 3 covers the three characters of "4,2". Assistive tools
    // may read either the value or this text interface, so both are checked.
    EXPECT_EQ(accessible->textInterface()->text(0, 3), "4,2");
}

}  // namespace
}  // namespace quil::window::test
