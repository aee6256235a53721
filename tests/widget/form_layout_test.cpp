// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QTest>
#include <vector>

#include "form_fixture.h"
#include "program_language.h"

namespace quil::window::test {
namespace {

// Checks the form as it stands once opened: where its controls lie, how they are stacked and
// tabbed through, which fonts they use and what a screen reader is told about them. One table
// holds the expected places and fonts; other lists hold the orders and the spoken names. The
// layout fixture opens the form before each test and insists on 96 dots per inch, since the pixel
// numbers hold only there. Tests that must act before the form exists, to note the application's
// font or to choose a language, use the plain fixture and open the form themselves.
struct ControlCase {
    const char* name;
    // Relative to the client area, which itself starts 3 pixels inside the window.
    QRect pixels;   // at 96 dots per inch
    double points;  // 0: the default font
    bool bold;
};

// Rows are looked up by name, so their order means nothing here; stacking and tab order are pinned
// by lists of their own further down.
const ControlCase kControls[] = {
    {"Command9", {224, 133, 36, 29}, 17.25, true},  {"Command8", {224, 98, 36, 29}, 13.5, true},
    {"Command7", {224, 63, 36, 29}, 9.75, true},    {"Command3_4", {182, 63, 36, 29}, 17.25, true},
    {"Command3_3", {140, 63, 36, 29}, 17.25, true}, {"Command3_2", {98, 63, 36, 29}, 17.25, true},
    {"Command3_1", {56, 63, 36, 29}, 12, true},     {"Command2", {14, 63, 36, 29}, 13.5, true},
    {"Command1_1", {14, 98, 36, 29}, 12, true},     {"Command1_2", {56, 98, 36, 29}, 12, true},
    {"Command1_3", {98, 98, 36, 29}, 12, true},     {"Command1_4", {140, 98, 36, 29}, 12, true},
    {"Command1_5", {182, 98, 36, 29}, 12, true},    {"Command1_6", {14, 133, 36, 29}, 12, true},
    {"Command1_7", {56, 133, 36, 29}, 12, true},    {"Command1_8", {98, 133, 36, 29}, 12, true},
    {"Command1_9", {140, 133, 36, 29}, 12, true},   {"Command1_0", {182, 133, 36, 29}, 12, true},
    {"Text1", {14, 21, 246, 35}, 17.25, false},     {"Text2", {84, 34, 16, 12}, 0, false},
    {"Image1", {0, 3, 20, 20}, 0, false},           {"zam", {259, 3, 12, 12}, 0, false},
    {"Label1", {21, 3, 169, 15}, 8.25, true},
};

class FormLayoutTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        openForm();
        // A fatal failure in SetUp keeps the test body from running, so a display of another
        // resolution gives one clear message instead of a mismatch for every control.
        ASSERT_EQ(form_->logicalDpiX(), 96);
        ASSERT_EQ(form_->logicalDpiY(), 96);
    }
};

TEST_F(FormLayoutTest, WindowIsAClientAreaOf275By175InAFrameOfItsOwn) {
    EXPECT_EQ(form_->objectName(), "Form1");
    EXPECT_EQ(control("ClientArea").geometry(), QRect(3, 3, 275, 175));
    // The client area plus a 3 pixel frame on both sides: 275 + 6 = 281 and 175 + 6 = 181.
    EXPECT_EQ(form_->size(), QSize(281, 181));
    // Equal only when the window system adds no decoration: the frame is part of the window's own
    // area.
    EXPECT_EQ(form_->frameGeometry(), form_->geometry());
    // Equal limits fix the size, so the user can't resize the window.
    EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
    EXPECT_TRUE(form_->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form_->windowType(), Qt::Window);  // Qt::Tool would keep the program from ending
}

TEST_F(FormLayoutTest, EveryControlHasItsPlaceAndFont) {
    for (const ControlCase& c : kControls) {
        SCOPED_TRACE(c.name);
        const QWidget& widget = control(c.name);
        // The expected places count from the client area's corner, so the geometry check below
        // means something only for its direct children.
        EXPECT_EQ(widget.parentWidget(), &control("ClientArea"));
        EXPECT_EQ(widget.geometry(), c.pixels);
        // Skips the weight and style checks as well, so the bold value in such a row has no
        // effect.
        if (c.points == 0) {
            continue;
        }
        // The sizes are multiples of a quarter point, which a double holds exactly, so comparing
        // without a tolerance is sound.
        EXPECT_EQ(widget.font().pointSizeF(), c.points);
        EXPECT_EQ(widget.font().bold(), c.bold);
        EXPECT_FALSE(widget.font().italic() || widget.font().underline() ||
                     widget.font().strikeOut());
        // QFontInfo tells which font was really matched. The widget's own font would still give
        // the requested family when a substitute is drawn in its place.
        EXPECT_EQ(QFontInfo(widget.font()).family(), "Liberation Sans");
    }
}

// The text boxes are made in the display's face; message boxes and the text menu keep the
// application's font.
TEST_F(FormTest, MakingTheFormLeavesTheApplicationsFontAsItWas) {
    // Must be taken before the form is opened, or there would be nothing unchanged to compare
    // with.
    const QFont before = QApplication::font();
    openForm();
    EXPECT_EQ(QApplication::font(), before);
    EXPECT_EQ(QApplication::font().family(), before.family());
    // Needs a test environment whose default font is another family; with Liberation Sans as the
    // default this fails even though the form changed nothing.
    EXPECT_NE(QApplication::font().family(), "Liberation Sans");
}

// A build with QUIL_EMBED_FONTS carries the faces; any other takes them from fontconfig, which
// finds Debian's fonts-liberation2.
TEST_F(FormLayoutTest, FacesAreBundledOnlyWhenEmbedded) {
    for (const char* face :
         {":/quil/fonts/LiberationSans-Regular.ttf", ":/quil/fonts/LiberationSans-Bold.ttf"}) {
        SCOPED_TRACE(face);
        QFile file(QString::fromLatin1(face));
        // The file must open exactly when the build embeds the fonts: a missing face fails an
        // embedding build, and a stray one fails any other. Being fatal, it also keeps the read
        // below from running on a closed file.
        ASSERT_EQ(file.open(QIODevice::ReadOnly), QUIL_EMBEDDED_FONTS);
        if (QUIL_EMBEDDED_FONTS) {
            // The length is given because the first byte is zero; without it the array would end
            // before its first byte.
            EXPECT_TRUE(file.read(4) == QByteArray("\0\1\0\0", 4));  // a TrueType outline font
        }
    }
    EXPECT_TRUE(QFontDatabase::families().contains(QStringLiteral("Liberation Sans")));
    // Ids of application fonts count from 0, and an unknown id gives an empty list. So this is
    // empty only if no font was registered by the program itself, which shows that the family
    // found above came from the system.
    EXPECT_EQ(QFontDatabase::applicationFontFamilies(0).isEmpty(), !QUIL_EMBEDDED_FONTS);
}

// Qt keeps sibling widgets in their parent's child list from back to front, and raising or
// lowering one moves it in that list. Reading the list in reverse therefore gives the order from
// the front, without looking at pixels.
TEST_F(FormLayoutTest, ControlsAreStackedFrontToBack) {
    const std::vector<QString> frontToBack{
        "Command9",   "Command8",   "Command7",   "Command3_4", "Command3_3", "Command3_2",
        "Command3_1", "Command2",   "Command1_9", "Command1_8", "Command1_7", "Command1_6",
        "Command1_5", "Command1_4", "Command1_3", "Command1_2", "Command1_0", "Command1_1",
        "Text1",      "Text2",      "Image1",     "zam",        "Label1"};
    std::vector<QString> actual;
    const QObjectList& children = control("ClientArea").children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        // Layouts, timers and other plain objects can be children too, and Qt may add unnamed
        // helper widgets; neither belongs to the stacking order under test.
        if ((*it)->isWidgetType() && !(*it)->objectName().isEmpty()) {
            actual.push_back((*it)->objectName());
        }
    }
    EXPECT_EQ(actual, frontToBack);
}

// Both points lie where two controls overlap. The sink spans x 84 to 99 and y 34 to 45, wholly
// within the display. The logo ends at x 19 and y 22, while the display starts at x 14 and y 21,
// so (16, 22) belongs to both.
TEST_F(FormLayoutTest, DisplayCoversTheSinkAndTheLogosCorner) {
    const struct {
        const char* what;
        QPoint at;
    } cases[] = {{"sink centre", {92, 40}}, {"logo corner", {16, 22}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // childAt gives the topmost visible child at a point in the client area's coordinates,
        // which is also the one a mouse click would reach.
        const QWidget* top = control("ClientArea").childAt(c.at);
        ASSERT_NE(top, nullptr);
        EXPECT_EQ(top->objectName(), "Text1");
    }
}

TEST_F(FormLayoutTest, TabWalksTheTabOrderBothWays) {
    // The display stands at both ends, so the last step proves that Tab wraps round after the last
    // key.
    const std::vector<QString> order{
        "Text1",      "Text2",      "Command1_1", "Command1_0", "Command1_2", "Command1_3",
        "Command1_4", "Command1_5", "Command1_6", "Command1_7", "Command1_8", "Command1_9",
        "Command2",   "Command3_1", "Command3_2", "Command3_3", "Command3_4", "Command7",
        "Command8",   "Command9",   "Text1"};
    control("Text1").setFocus();
    std::vector<QString> forward{focusName()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        // The key goes to whichever widget has the focus now, since each press moves it on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.push_back(focusName());
    }
    EXPECT_EQ(forward, order);

    // Starts where the forward walk ended, on the display again, so the expected list is simply
    // the forward one reversed.
    std::vector<QString> backward{focusName()};
    for (std::size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        backward.push_back(focusName());
    }
    EXPECT_EQ(backward, std::vector<QString>(order.rbegin(), order.rend()));
}

TEST_F(FormLayoutTest, PicturesAndTitleTakeNoFocus) {
    for (const char* name : {"Image1", "zam", "Label1"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(control(name).focusPolicy(), Qt::NoFocus);
    }
}

// The display's text menu only reads (FormDisplayTest); the sink, covered by it, has none.
// Typed keys and pasted numbers reach the display only through the calculator's keys; letters and
// a text that is no number change neither box.
TEST_F(FormLayoutTest, TextBoxesTakeNoTypingOrPasting) {
    // Starts with a digit on purpose: a box that kept just the digits of a pasted text would show
    // 7 and fail the check for an empty text.
    QApplication::clipboard()->setText(QStringLiteral("7a"));
    const struct {
        const char* name;
        Qt::ContextMenuPolicy menu;
    } cases[] = {{"Text1", Qt::DefaultContextMenu}, {"Text2", Qt::PreventContextMenu}};
    for (const auto& [name, menu] : cases) {
        SCOPED_TRACE(name);
        auto& box = control<QLineEdit>(name);
        EXPECT_TRUE(box.isReadOnly());
        // Masks out the vertical bits, so that only the horizontal alignment is compared.
        EXPECT_EQ(box.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
        EXPECT_EQ(box.contextMenuPolicy(), menu);
        EXPECT_FALSE(box.acceptDrops());
        box.setFocus();
        // Events are sent straight to the box, so the result doesn't depend on which widget the
        // focus ends up with.
        QTest::keyClicks(&box, QStringLiteral("ab"));
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        QTest::mouseClick(&box, Qt::MiddleButton);
        EXPECT_EQ(box.text(), "");
    }
}

// Five keys have an empty caption because they show a picture. For those the accessible name is
// the only wording a screen reader can get, so a change to a picture key must keep its name.
TEST_F(FormLayoutTest, KeysCarryCaptionsAndAccessibleNames) {
    const struct {
        const char* name;
        const char* caption;
        const char* accessibleName;
    } cases[] = {
        {"Command1_0", "0", "0"},          {"Command1_1", "1", "1"},
        {"Command1_2", "2", "2"},          {"Command1_3", "3", "3"},
        {"Command1_4", "4", "4"},          {"Command1_5", "5", "5"},
        {"Command1_6", "6", "6"},          {"Command1_7", "7", "7"},
        {"Command1_8", "8", "8"},          {"Command1_9", "9", "9"},
        {"Command8", "", "Decimal comma"}, {"Command2", "", "Backspace"},
        {"Command7", "C", "Clear"},        {"Command3_1", "/", "Divide"},
        {"Command3_2", "", "Multiply"},    {"Command3_3", "", "Subtract"},
        {"Command3_4", "", "Add"},         {"Command9", "=", "Equals"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& key = control<QAbstractButton>(c.name);
        EXPECT_EQ(key.text(), QString::fromUtf8(c.caption));
        // The interface belongs to Qt's accessibility cache and must not be deleted here.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&key);
        ASSERT_NE(accessible, nullptr);
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.accessibleName));
        EXPECT_EQ(accessible->role(), QAccessible::Button);
        EXPECT_TRUE(key.isEnabled() && key.isVisible());
        // StrongFocus lets a key take the focus both by Tab and by a click; the tab walk above
        // depends on the first.
        EXPECT_EQ(key.focusPolicy(), Qt::StrongFocus);
    }
}

using FormLanguageTest = FormTest;

// A Polish screen reader hears every control by what it does, in Polish; the captions stay.
TEST_F(FormLanguageTest, PolishNamesEveryControlByWhatItDoes) {
    // Made before the form is opened and, being a local, alive until the test ends, so the form is
    // built and every name is asked for while the language is in place.
    const ProgramLanguage polish("pl_PL");
    // Fatal, so a language that can't be had is reported once and not as a wrong name for each
    // control.
    ASSERT_TRUE(polish.ready());
    openForm();
    const struct {
        const char* control;
        const char* name;
    } cases[] = {
        {"Command1_0", "0"},
        {"Command1_1", "1"},
        {"Command1_2", "2"},
        {"Command1_3", "3"},
        {"Command1_4", "4"},
        {"Command1_5", "5"},
        {"Command1_6", "6"},
        {"Command1_7", "7"},
        {"Command1_8", "8"},
        {"Command1_9", "9"},
        {"Command8", "Przecinek dziesiętny"},
        {"Command2", "Usuń ostatni znak"},
        {"Command7", "Wyczyść"},
        {"Command3_1", "Dzielenie"},
        {"Command3_2", "Mnożenie"},
        {"Command3_3", "Odejmowanie"},
        {"Command3_4", "Dodawanie"},
        {"Command9", "Równa się"},
        {"Text1", "Wyświetlacz"},
        {"Text2", "Wyświetlacz"},
        {"zam", "Zamknij"},
        {"Image1", "Logo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(&control(c.control));
        ASSERT_NE(accessible, nullptr);
        // The expected names hold letters outside ASCII, so they are decoded as UTF-8 explicitly.
        EXPECT_EQ(accessible->text(QAccessible::Name), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(control<QAbstractButton>("Command7").text(), "C");
    EXPECT_EQ(control<QAbstractButton>("Command3_1").text(), "/");
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form_.get());
    ASSERT_NE(frame, nullptr);
    // The title is the same in every language tested here; only the description is translated.
    EXPECT_EQ(frame->text(QAccessible::Name), "sevrondale-quilnorth");
    EXPECT_EQ(frame->text(QAccessible::Description), "Kalkulator");
}

// The focus sink, where the focus rests between keys, is named as the display is and carries its
// number as its text, so that a screen reader says where the user is even when it is empty; the
// frame is named by its title and says what the program is.
TEST_F(FormLayoutTest, FocusSinkIsTheDisplayToAScreenReader) {
    QAccessibleInterface* frame = QAccessible::queryAccessibleInterface(form_.get());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->role(), QAccessible::Window);
    EXPECT_EQ(frame->text(QAccessible::Name), "sevrondale-quilnorth");
    EXPECT_EQ(frame->text(QAccessible::Description), "Calculator");
    // Fetched once, before any key is clicked, and asked again after each step, so it has to
    // answer with the current number and not with one remembered from its creation.
    QAccessibleInterface* sink = QAccessible::queryAccessibleInterface(&control("Text2"));
    ASSERT_NE(sink, nullptr);
    ASSERT_NE(sink->textInterface(), nullptr);
    // The steps build on one another: 12 stays in the display, the comma key and 5 make it 12,5,
    // and the clear key empties it. Reordering them changes the expected texts.
    const struct {
        std::vector<const char*> keys;
        const char* shown;
    } steps[] = {{{"Command1_1", "Command1_2"}, "12"},
                 {{"Command8", "Command1_5"}, "12,5"},
                 {{"Command7"}, ""}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        for (const char* key : step.keys) {
            click(key);
        }
        EXPECT_EQ(focusName(), "Text2");
        EXPECT_EQ(sink->role(), QAccessible::EditableText);
        EXPECT_TRUE(sink->state().readOnly);
        EXPECT_EQ(sink->text(QAccessible::Name), "Display");
        // The end offset comes from the interface itself, so a wrong character count shows up as a
        // cut text; after the clear key the range is 0 to 0.
        EXPECT_EQ(sink->textInterface()->text(0, sink->textInterface()->characterCount()),
                  QString::fromUtf8(step.shown));
        EXPECT_EQ(display(), QString::fromUtf8(step.shown));
    }
}

}  // namespace
}  // namespace quil::window::test
