// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <QWindow>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/number_texts.h"
#include "form_fixture.h"
#include "program_language.h"
#include "translations/qt_translations.h"

namespace quil::window::test {
namespace {

using translations::installQtTranslations;

constexpr QRgb kNavy = 0x000080;
constexpr QRgb kWhite = 0xFFFFFF;

// Drives the display through the form's native window, as the platform does, so that the focus
// step and the context menu come about as they would for a user.
class FormDisplayTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        openForm();
        clickAll({"Command1_1", "Command1_2", "Command8", "Command1_3", "Command1_4"});
        ASSERT_EQ(display(), "12,34");
    }

    QLineEdit& box() const { return control<QLineEdit>("Text1"); }
    QPoint inWindow(QPoint inDisplay) const {
        return box().mapTo(form_.get(), inDisplay) + form_->geometry().topLeft() -
               form_->windowHandle()->position();
    }

    // A left drag across the display from one place to another.
    void dragAcross(QPoint from, QPoint to) const {
        QWindow* window = form_->windowHandle();
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(from));
        QTest::mouseMove(window, inWindow((from + to) / 2));
        QTest::mouseMove(window, inWindow(to));
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(to));
    }

    // Right-clicks the display and returns the menu that opened, if any.
    QMenu* rightClick() const {
        QWindow* window = form_->windowHandle();
        QTest::mouseClick(window, Qt::RightButton, {}, inWindow({120, 17}));
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }

    // The display's pixels of the colour, in device pixels.
    int pixelsOf(QRgb colour) const {
        const QImage image = box().grab().toImage().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                count += (image.pixel(x, y) & 0xFFFFFF) == colour ? 1 : 0;
            }
        }
        return count;
    }
};

struct MenuEntry {
    QString text;  // without its mnemonic and shortcut
    bool enabled;
    bool operator==(const MenuEntry&) const = default;
};

void PrintTo(const MenuEntry& entry, std::ostream* out) {
    *out << entry.text.toStdString() << (entry.enabled ? "" : " (disabled)");
}

std::vector<MenuEntry> entriesOf(const QMenu& menu) {
    std::vector<MenuEntry> entries;
    for (const QAction* action : menu.actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            QString text = action->text().section(QLatin1Char('\t'), 0, 0);
            entries.push_back({text.remove(QLatin1Char('&')), action->isEnabled()});
        }
    }
    return entries;
}

// Copy is Copy All while nothing is selected; Paste can be chosen while the clipboard holds a text.
TEST_F(FormDisplayTest, RightClickOpensTheReadOnlyTextMenu) {
    const struct {
        const char* what;
        bool selectAll;
        const char* clipboard;
        std::vector<MenuEntry> entries;
    } cases[] = {
        {"nothing selected, empty clipboard",
         false,
         "",
         {{"Copy All", true}, {"Paste", false}, {"Select All", true}}},
        {"all selected, a text on the clipboard",
         true,
         "5",
         {{"Copy", true}, {"Paste", true}, {"Select All", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QApplication::clipboard()->setText(QString::fromLatin1(c.clipboard));
        if (c.selectAll) {
            box().selectAll();
        }
        QMenu* menu = rightClick();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(entriesOf(*menu), c.entries);
        menu->close();
        EXPECT_EQ(display(), "12,34");
    }
}

// Qt's own entries in Qt's words, the entries the calculator adds in its own.
TEST_F(FormDisplayTest, MenuReadsInTheLanguageOfQtsTranslations) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(folder + QStringLiteral("/qtbase_pl.qm"))) {
        GTEST_SKIP() << "needs qt6-translations-l10n (qtbase_pl.qm)";
    }
    QTranslator* polish = installQtTranslations(*QCoreApplication::instance(),
                                                QLocale(QStringLiteral("pl_PL")), folder);
    ASSERT_NE(polish, nullptr);
    const ProgramLanguage program("pl_PL");
    ASSERT_TRUE(program.ready());
    QApplication::clipboard()->setText(QStringLiteral("5"));
    QMenu* menu = rightClick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(entriesOf(*menu),
              (std::vector<MenuEntry>{
                  {"Skopiuj wszystko", true}, {"Wklej", true}, {"Zaznacz wszystko", true}}));
    menu->close();
    box().selectAll();
    menu = rightClick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(
        entriesOf(*menu),
        (std::vector<MenuEntry>{{"Skopiuj", true}, {"Wklej", true}, {"Zaznacz wszystko", false}}));
    menu->close();
    delete polish;
}

TEST_F(FormDisplayTest, MenuCopiesTheSelectionAndSelectsAll) {
    QApplication::clipboard()->setText(QStringLiteral("old"));
    dragAcross({236, 17}, {200, 17});
    const QString selected = box().selectedText();
    ASSERT_FALSE(selected.isEmpty());
    ASSERT_NE(selected, "12,34");

    QMenu* menu = rightClick();
    ASSERT_NE(menu, nullptr);
    menu->actions().front()->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), selected);

    menu = rightClick();
    ASSERT_NE(menu, nullptr);
    menu->actions().back()->trigger();
    menu->close();
    EXPECT_EQ(box().selectedText(), "12,34");
    EXPECT_EQ(display(), "12,34");
}

// The menu shows Ctrl+C and Ctrl+A; they work on the display with the focus on the display or on
// the sink behind it, where a click leaves it, and nowhere else.
TEST_F(FormDisplayTest, CopyAndSelectAllKeysWorkAsTheMenuShows) {
    QMenu* menu = rightClick();
    ASSERT_NE(menu, nullptr);
    QStringList shortcuts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator() && action->isVisible()) {
            shortcuts.append(action->text().section(QLatin1Char('\t'), 1));
        }
    }
    menu->close();
    EXPECT_EQ(shortcuts, QStringList({"Ctrl+C", "Ctrl+V", "Ctrl+A"}));

    const struct {
        const char* focus;
        bool works;
    } cases[] = {{"Text2", true}, {"Text1", true}, {"Command1_5", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.focus);
        QApplication::clipboard()->setText(QStringLiteral("old"));
        dragAcross({236, 17}, {200, 17});
        const QString selected = box().selectedText();
        ASSERT_FALSE(selected.isEmpty());
        ASSERT_NE(selected, "12,34");
        control(c.focus).setFocus();
        ASSERT_EQ(focusName(), c.focus);

        QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), c.works ? selected : "old");
        QTest::keyClick(form_->windowHandle(), Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box().selectedText(), c.works ? "12,34" : selected);
        QTest::keyClick(form_->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(QApplication::clipboard()->text(), c.works ? "12,34" : "old");
        EXPECT_EQ(display(), "12,34");
        EXPECT_EQ(focusName(), c.focus);
    }
}

TEST_F(FormDisplayTest, SelectionOutlivesTheFocusStepAndShowsWhileTheMenuIsOpen) {
    const int navyBefore = pixelsOf(kNavy);
    dragAcross({236, 17}, {120, 17});
    EXPECT_EQ(focusName(), "Text2");  // the drag was a click: the focus step ran
    EXPECT_EQ(box().selectedText(), "12,34");
    EXPECT_GT(pixelsOf(kNavy), navyBefore);

    QMenu* menu = rightClick();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(box().selectedText(), "12,34");
    const int navyMeanwhile = pixelsOf(kNavy);
    EXPECT_GT(navyMeanwhile, navyBefore);
    EXPECT_GT(pixelsOf(kWhite), 0);
    menu->close();
}

// The text of the menu's active entry, without its mnemonic and shortcut; "" for none.
QString activeEntry(const QMenu& menu) {
    const QAction* active = menu.activeAction();
    return active == nullptr
               ? QString()
               : active->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// A keyboard user opens the display's menu from the sink, where the focus rests, with Shift+F10 or
// the Menu key; the first entry that can be chosen is active, the keys work in the menu, and
// Escape closes it with the focus back on the sink.
TEST_F(FormDisplayTest, MenuOpensFromTheKeyboardAtTheSink) {
    QWindow* window = form_->windowHandle();
    const auto openWith = [window](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(window, key, modifiers);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    };
    const struct {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } openers[] = {{"Shift+F10", Qt::Key_F10, Qt::ShiftModifier},
                   {"Menu", Qt::Key_Menu, Qt::NoModifier}};
    QApplication::clipboard()->clear();
    for (const auto& opener : openers) {
        SCOPED_TRACE(opener.what);
        ASSERT_EQ(focusName(), "Text2");
        QMenu* menu = openWith(opener.key, opener.modifiers);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(
            entriesOf(*menu),
            (std::vector<MenuEntry>{{"Copy All", true}, {"Paste", false}, {"Select All", true}}));
        EXPECT_EQ(activeEntry(*menu), "Copy All");
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_EQ(focusName(), "Text2");
        EXPECT_EQ(box().selectedText(), "");
    }

    // Enter chooses the active entry; with a part selected, Copy comes first, the arrows move.
    ASSERT_NE(openWith(Qt::Key_F10, Qt::ShiftModifier), nullptr);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), "12,34");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    box().setSelection(0, 2);
    QApplication::clipboard()->setText(QStringLiteral("old"));
    QMenu* menu = openWith(Qt::Key_Menu, Qt::NoModifier);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(activeEntry(*menu), "Copy");
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(activeEntry(*menu), "Paste");
    QTest::keyClick(window, Qt::Key_Down);
    EXPECT_EQ(activeEntry(*menu), "Select All");
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Up);
    QTest::keyClick(window, Qt::Key_Return);
    EXPECT_EQ(QApplication::clipboard()->text(), "12");
    EXPECT_EQ(focusName(), "Text2");
    EXPECT_EQ(display(), "12,34");
}

// The keys keep to the mouse, Tab and Space: neither key opens a menu from them.
TEST_F(FormDisplayTest, MenuKeysOpenNothingFromAKey) {
    control("Command1_5").setFocus();
    ASSERT_EQ(focusName(), "Command1_5");
    QTest::keyClick(form_->windowHandle(), Qt::Key_F10, Qt::ShiftModifier);
    QTest::keyClick(form_->windowHandle(), Qt::Key_Menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(focusName(), "Command1_5");
    EXPECT_EQ(display(), "12,34");
}

// Where the display's text leaves ink, in device pixels of the display: the first and last
// column with a dark pixel inside the sunken edge.
struct Ink {
    int left = -1;
    int right = -1;
};

Ink inkOf(QWidget& box) {
    const QImage image = box.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int edge = 2 * std::max(1, qRound(box.devicePixelRatioF()));
    Ink ink;
    for (int x = edge; x < image.width() - edge; ++x) {
        for (int y = edge; y < image.height() - edge; ++y) {
            if (qGray(image.pixel(x, y)) < 128) {
                ink.left = ink.left < 0 ? x : ink.left;
                ink.right = x;
                break;
            }
        }
    }
    return ink;
}

using DisplayFitTest = FormTest;

// The display's edge, Qt's margin and one pixel of ground, in device pixels.
int leftGround(const QWidget& box) {
    return static_cast<int>(std::ceil(5 * box.devicePixelRatioF()));
}

TEST_F(DisplayFitTest, EveryResultShowsWholeAndAShortTextKeepsTheFacesSize) {
    openForm();
    constexpr double kMax = std::numeric_limits<double>::max();
    const struct {
        const char* what;
        std::string text;
        bool keepsSize;
    } cases[] = {
        {"one digit", "8", true},
        {"fifteen digits", "123456789012345", true},
        {"small exponent", engine::numberToText(-1.5e-7, ","), true},
        {"long exponent", engine::numberToText(9.99999840000011E+127, ","), false},
        {"negative", engine::numberToText(-1.23456789123457E+16, ","), false},
        {"widest with a comma", engine::numberToText(-kMax, ","), false},
        {"widest with a point", engine::numberToText(-kMax, "."), false},
        {"smallest", engine::numberToText(-std::numeric_limits<double>::denorm_min(), ","), false},
    };
    auto& box = control<QLineEdit>("Text1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what + std::string(": ") + c.text);
        box.setText(QString::fromStdString(c.text));
        const double points = box.font().pointSizeF();
        if (c.keepsSize) {
            EXPECT_EQ(points, 17.25);
        } else {
            EXPECT_LT(points, 17.25);
            EXPECT_GE(points, 14.25);
        }
        EXPECT_GE(inkOf(box).left, leftGround(box));
    }
    box.setText(QStringLiteral("7"));
    EXPECT_EQ(box.font().pointSizeF(), 17.25);
}

// Typed digit by digit, an entry takes the largest quarter point at which its text and the
// cursor's pixel fit the 234 pixels between the grounds. The digits are all as wide: at 16
// points twenty of them take 233.4 pixels, which leaves no pixel for the cursor, and at 15.25
// points twenty-one take 233.3; nineteen at 16.75 and twenty-two at 14.5 leave it just one.
TEST_F(DisplayFitTest, TypedEntryTakesTheLargestQuarterPointThatLeavesTheCursorAPixel) {
    const struct {
        const char* typed;
        double points;
    } cases[] = {
        {"123456789012345678", 17.25},    {"1234567890123456789", 16.75},
        {"12345678901234567890", 15.25},  {"123456789012345678901", 14.5},
        {"1234567890123456789012", 14.5}, {"12345678901234567890123", 14.25},
        {"1234567890,123456789", 16},     {"1234567890,1234567890", 15.25},
    };
    openForm();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        click("Command7");
        for (const char* digit = c.typed; *digit != '\0'; ++digit) {
            const std::string key =
                *digit == ',' ? std::string("Command8") : std::string("Command1_") + *digit;
            click(key.c_str());
        }
        ASSERT_EQ(display(), QString::fromLatin1(c.typed));
        EXPECT_EQ(control<QLineEdit>("Text1").font().pointSizeF(), c.points);
    }
}

QImage shown(QWidget& box) {
    return box.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Over-long entries that end alike look alike at the right, whatever their start.
TEST_F(DisplayFitTest, AnEntryTooLongForTheFloorShowsItsEnd) {
    openForm();
    auto& box = control<QLineEdit>("Text1");
    const auto rightHalf = [&](const QString& text) {
        box.setText(text);
        const QImage image = shown(box);
        return image.copy(image.width() / 2, 0, image.width() / 2, image.height());
    };
    const QString end = QStringLiteral("1234567890123");
    const QImage fives = rightHalf(QString(30, QLatin1Char('5')) + end);
    EXPECT_EQ(box.font().pointSizeF(), 14.25);
    EXPECT_EQ(rightHalf(QString(30, QLatin1Char('9')) + end), fives);
    EXPECT_NE(rightHalf(QString(30, QLatin1Char('5')) + end + QStringLiteral("4")), fives);
}

// The display after the key shows what it shows for the same text set anew.
TEST_F(DisplayFitTest, AfterScrollingOrSelectingTheNextTextShowsItsEnd) {
    openForm();
    auto& box = control<QLineEdit>("Text1");
    for (int i = 0; i < 30; ++i) {
        click(i % 2 == 0 ? "Command1_1" : "Command1_2");
    }
    const struct {
        const char* what;
        std::function<void()> move;
    } cases[] = {
        {"scrolled to the start", [&] { box.setCursorPosition(0); }},
        {"selected from the end to the start", [&] { box.setSelection(box.text().size(), -25); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QImage atTheEnd = shown(box);
        c.move();
        ASSERT_NE(shown(box), atTheEnd);
        click("Command1_7");
        const QImage after = shown(box);
        box.setText(box.text());
        EXPECT_EQ(after, shown(box));
    }
}

}  // namespace
}  // namespace quil::window::test
