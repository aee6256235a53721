#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <functional>
#include <string>

#include "form_fixture.h"
#include "window/pictures.h"

namespace quil::window::test {
namespace {

constexpr QRgb kBackground = 0xFFFFE0C0;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kNearWhite = 0xFFFEFEFC;
constexpr QRgb kNearBlack = 0xFF151423;

std::string hex(QRgb colour) {
    return QString::number(colour & 0xFFFFFF, 16).rightJustified(6, '0').toUpper().toStdString();
}

class FormRatioTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        openForm();
    }

    // Where the window shows something other than the picture laid at a place in a control, as
    // far as the control is on top there and the picture is opaque; empty when nowhere.
    std::string differenceFromPicture(const QImage& window, const char* name, QPoint at,
                                      const QPixmap& picture) const {
        const QWidget& shown = control(name);
        const QPoint origin = shown.mapTo(form_.get(), at);
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb wanted = image.pixel(x, y);
                const QPoint device = origin * ratio() + QPoint(x, y);
                const QPoint logical(device.x() / ratio(), device.y() / ratio());
                if (qAlpha(wanted) != 255 || form_->childAt(logical) != &shown) {
                    continue;
                }
                if (window.pixel(device) != wanted) {
                    return "device pixel " + std::to_string(x) + ", " + std::to_string(y) +
                           " of the picture: " + hex(window.pixel(device)) + " for " + hex(wanted);
                }
            }
        }
        return {};
    }
};

// A boxed control's outer edge, checked in the middle of each side: its colour on the first or
// last device pixels of the control's place, the background on the next ones out.
struct EdgeCase {
    const char* control;
    QRgb topLeft;
    QRgb bottomRight;
};

TEST_F(FormRatioTest, BoxedControlsHaveTheirEdgesOnTheDevicePixelsOfTheirPlace) {
    const EdgeCase cases[] = {
        {"Command1_0", kWhite, kBlack}, {"Command1_1", kWhite, kBlack},
        {"Command1_2", kWhite, kBlack}, {"Command1_3", kWhite, kBlack},
        {"Command1_4", kWhite, kBlack}, {"Command1_5", kWhite, kBlack},
        {"Command1_6", kWhite, kBlack}, {"Command1_7", kWhite, kBlack},
        {"Command1_8", kWhite, kBlack}, {"Command1_9", kWhite, kBlack},
        {"Command2", kWhite, kBlack},   {"Command3_1", kWhite, kBlack},
        {"Command3_2", kWhite, kBlack}, {"Command3_3", kWhite, kBlack},
        {"Command3_4", kWhite, kBlack}, {"Command7", kWhite, kBlack},
        {"Command8", kWhite, kBlack},   {"Command9", kWhite, kBlack},
        {"Text1", kGrey, kWhite},       {"zam", kNearWhite, kNearBlack},
    };
    const QImage window = grabbed();
    ASSERT_EQ(window.size(), form_->size() * ratio());
    const int r = ratio();
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.control);
        const QRect place = placeInWindow(c.control);
        const QRect device(place.topLeft() * r, place.size() * r);
        const QPoint middle = device.center();
        const struct {
            const char* side;
            QPoint edge;
            QPoint out;
            QRgb colour;
        } sides[] = {
            {"top", {middle.x(), device.top()}, {0, -1}, c.topLeft},
            {"left", {device.left(), middle.y()}, {-1, 0}, c.topLeft},
            {"bottom", {middle.x(), device.bottom()}, {0, 1}, c.bottomRight},
            {"right", {device.right(), middle.y()}, {1, 0}, c.bottomRight},
        };
        for (const auto& side : sides) {
            SCOPED_TRACE(side.side);
            EXPECT_EQ(hex(window.pixel(side.edge)), hex(side.colour));
            EXPECT_EQ(hex(window.pixel(side.edge + side.out)), hex(kBackground));
        }
    }
}

struct PictureCase {
    const char* control;
    QPoint at;  // where the picture lies in the control
    std::function<QPixmap(qreal)> draw;
};

const PictureCase kPictures[] = {
    {"Command8", {3, 3}, [](qreal r) { return keyPicture(KeyGlyph::Comma, r); }},
    {"Command2", {3, 3}, [](qreal r) { return keyPicture(KeyGlyph::LeftArrow, r); }},
    {"Command3_2", {3, 3}, [](qreal r) { return keyPicture(KeyGlyph::Asterisk, r); }},
    {"Command3_3", {3, 3}, [](qreal r) { return keyPicture(KeyGlyph::Minus, r); }},
    {"Command3_4", {3, 3}, [](qreal r) { return keyPicture(KeyGlyph::Plus, r); }},
    {"zam", {0, 0}, [](qreal r) { return closePicture(false, r); }},
    {"Image1", {0, 0}, [](qreal r) { return logoPicture(r); }},
};

TEST_F(FormRatioTest, PicturesAreDrawnForTheRatioPixelForPixel) {
    const QImage window = grabbed();
    for (const PictureCase& c : kPictures) {
        SCOPED_TRACE(c.control);
        EXPECT_EQ(differenceFromPicture(window, c.control, c.at, c.draw(ratio())), "");
    }
}

// Run with the screens of two_screens.json: the primary one at ratio 1, where the form starts, and
// one at ratio 2 beside it.
using FormScreenChangeTest = FormRatioTest;

QScreen* screenAtRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) {
            return screen;
        }
    }
    return nullptr;
}

QImage blownUp(const QImage& image, int ratio) {
    return image.scaled(image.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST_F(FormScreenChangeTest, OnAScreenOfAnotherRatioPicturesAndTextsAreDrawnForIt) {
    QScreen* const single = screenAtRatio(1);
    QScreen* const twice = screenAtRatio(2);
    if (single == nullptr || twice == nullptr) {
        GTEST_SKIP() << "needs QT_QPA_PLATFORM=offscreen:configfile=two_screens.json";
    }
    clickAll({"Command1_8", "Command1_8"});
    const QImage atOne = grabbed();
    for (QScreen* screen : {twice, single, twice}) {
        SCOPED_TRACE(screen->name().toStdString());
        form_->move(screen->geometry().topLeft() + QPoint(100, 100));
        ASSERT_TRUE(QTest::qWaitFor([&] { return form_->screen() == screen; }));
        ASSERT_EQ(form_->devicePixelRatioF(), screen->devicePixelRatio());
        const QImage window = grabbed();
        for (const PictureCase& c : kPictures) {
            SCOPED_TRACE(c.control);
            EXPECT_EQ(differenceFromPicture(window, c.control, c.at, c.draw(ratio())), "");
        }
        if (ratio() == 1) {
            continue;
        }
        // Texts, and glyphs with slanted or round edges, have detail finer than a pixel at 1.
        for (const char* name :
             {"Label1", "Text1", "Command1_8", "Command8", "Command2", "Command3_2"}) {
            SCOPED_TRACE(name);
            const QRect place = placeInWindow(name);
            EXPECT_NE(window.copy(QRect(place.topLeft() * ratio(), place.size() * ratio())),
                      blownUp(atOne.copy(place), ratio()));
        }
    }
}

}  // namespace
}  // namespace quil::window::test
