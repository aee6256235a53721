#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTranslator>
#include <QWindow>
#include <vector>

#include "form_fixture.h"
#include "window/qt_translations.h"

namespace quil::window::test {
namespace {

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

TEST_F(FormDisplayTest, RightClickOpensTheReadOnlyTextMenu) {
    const struct {
        const char* what;
        bool selectAll;
        std::vector<MenuEntry> entries;
    } cases[] = {
        {"nothing selected", false, {{"Copy", false}, {"Select All", true}}},
        {"all selected", true, {{"Copy", true}, {"Select All", false}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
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

TEST_F(FormDisplayTest, MenuReadsInTheLanguageOfQtsTranslations) {
    QTranslator* polish =
        installQtTranslations(*QCoreApplication::instance(), QLocale(QStringLiteral("pl_PL")),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    ASSERT_NE(polish, nullptr);
    QMenu* menu = rightClick();
    ASSERT_NE(menu, nullptr);
    const std::vector<MenuEntry> entries{{"Skopiuj", false}, {"Zaznacz wszystko", true}};
    EXPECT_EQ(entriesOf(*menu), entries);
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

}  // namespace
}  // namespace quil::window::test
