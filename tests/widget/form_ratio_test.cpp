// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <cmath>
#include <functional>
#include <string>

#include "form_fixture.h"
#include "window/face/pictures.h"

namespace quil::window::test {
namespace {

// Compares the window's device pixels with what should be drawn at the current device pixel ratio.
// One group of checks reads the edge lines of boxed controls; another draws each picture afresh
// for the ratio and looks for it, pixel for pixel, in a grab of the window. The last test moves
// the form between screens of ratio 1 and 2 and repeats the picture check after each move. Logical
// places are turned into device pixels first, so the same expectations serve whole and fractional
// ratios.
constexpr QRgb kBackground = 0xFFFFE0C0;
constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kNearWhite = 0xFFFEFEFC;
constexpr QRgb kNearBlack = 0xFF151423;

// Drops the alpha byte and pads to six digits, so black reads 000000 and not 0.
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
        // Only the corner is converted. The picture already has one pixel for each device pixel,
        // so its own offsets are added unscaled.
        const QPoint origin = toDevice(placeInWindow(name).topLeft() + at);
        const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb wanted = image.pixel(x, y);
                const QPoint device = origin + QPoint(x, y);
                // Transparent pixels show whatever lies beneath, and parts under another control
                // aren't visible, such as the logo's corner below the display; neither can be
                // compared.
                if (qAlpha(wanted) != 255 || form_->childAt(fromDevice(device)) != &shown) {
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

    // The window's pixel that a device pixel shows.
    QPoint fromDevice(QPoint device) const {
        // Takes the centre of the device pixel, and a centre right on a border goes to the lower
        // pixel. At ratio 1.5, device pixels 0 and 1 give (0.5 / 1.5) and (1.5 / 1.5), both pixel
        // 0, while 2 gives 2.5 / 1.5 = 1.67, pixel 1.
        const auto logical = [this](int d) {
            return static_cast<int>(std::ceil((d + 0.5) / ratio())) - 1;
        };
        return {logical(device.x()), logical(device.y())};
    }
};

// A boxed control's edge, checked across the middle of each side: the background on the device
// pixel before the control's place, then its outer colour a line wide, then the colour inside it a
// line wide. A line is a whole number of device pixels, the same on every side.
struct EdgeCase {
    const char* control;
    QRgb outerTopLeft;
    QRgb innerTopLeft;
    QRgb outerBottomRight;
    QRgb innerBottomRight;
};

constexpr QRgb kLight = 0xFFDFDFDF;
constexpr QRgb kCloseGround = 0xFFBFB065;
// Light above and to the left, dark below and to the right makes a key look raised; the display's
// row has the dark colours first, which makes it look sunken.
constexpr EdgeCase kRaisedKey(const char* name) {
    return {name, kWhite, kLight, kBlack, kGrey};
}

TEST_F(FormRatioTest, BoxedControlsHaveEvenEdgesOnTheDevicePixelsOfTheirPlace) {
    const EdgeCase cases[] = {
        kRaisedKey("Command1_0"),
        kRaisedKey("Command1_1"),
        kRaisedKey("Command1_2"),
        kRaisedKey("Command1_3"),
        kRaisedKey("Command1_4"),
        kRaisedKey("Command1_5"),
        kRaisedKey("Command1_6"),
        kRaisedKey("Command1_7"),
        kRaisedKey("Command1_8"),
        kRaisedKey("Command1_9"),
        kRaisedKey("Command2"),
        kRaisedKey("Command3_1"),
        kRaisedKey("Command3_2"),
        kRaisedKey("Command3_3"),
        kRaisedKey("Command3_4"),
        kRaisedKey("Command7"),
        kRaisedKey("Command8"),
        kRaisedKey("Command9"),
        {"Text1", kGrey, kBlack, kWhite, kLight},
        {"zam", kNearWhite, kCloseGround, kNearBlack, kCloseGround},
    };
    const QImage window = grabbed();
    // Fatal, because every position read below counts in device pixels of the whole window.
    ASSERT_EQ(window.size(), form_->size() * ratio());
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(c.control);
        const QRect device = devicePlace(c.control);
        // The corners belong to two sides at once, so the middle is the only place where each side
        // is read unmixed.
        const QPoint middle = device.center();
        const struct {
            const char* side;
            QPoint edge;
            QPoint in;
            QRgb outer;
            QRgb inner;
        } sides[] = {
            {"top", {middle.x(), device.top()}, {0, 1}, c.outerTopLeft, c.innerTopLeft},
            {"left", {device.left(), middle.y()}, {1, 0}, c.outerTopLeft, c.innerTopLeft},
            {"bottom",
             {middle.x(), device.bottom()},
             {0, -1},
             c.outerBottomRight,
             c.innerBottomRight},
            {"right",
             {device.right(), middle.y()},
             {-1, 0},
             c.outerBottomRight,
             c.innerBottomRight},
        };
        for (const auto& side : sides) {
            SCOPED_TRACE(side.side);
            // One step against the inward direction lands just outside the control. An edge drawn
            // one pixel too far out would replace the background here.
            std::string across = hex(window.pixel(side.edge - side.in));
            std::string wanted = hex(kBackground);
            // Covers both lines in full. With a line of 2, the top of a key should read FFE0C0
            // FFFFFF FFFFFF DFDFDF DFDFDF; joining the pixels into one string shows the whole run
            // when it fails.
            for (int i = 0; i < 2 * line(); ++i) {
                across.append(" ").append(hex(window.pixel(side.edge + side.in * i)));
                wanted.append(" ").append(hex(i < line() ? side.outer : side.inner));
            }
            EXPECT_EQ(across, wanted);
        }
    }
}

struct PictureCase {
    const char* control;
    QPoint at;  // where the picture lies in the control
    // Takes the device pixel ratio, so the expected picture is drawn at its final size and not
    // scaled afterwards.
    std::function<QPixmap(qreal)> draw;
};

// The expected pictures come from the program's own drawing functions. The checks therefore prove
// that the window shows them unscaled and in the right place, not that the drawings themselves
// look right.
const PictureCase kPictures[] = {
    {"Command8", {3, 3}, [](qreal r) { return face::keyPicture(face::KeyGlyph::Comma, r); }},
    {"Command2", {3, 3}, [](qreal r) { return face::keyPicture(face::KeyGlyph::LeftArrow, r); }},
    {"Command3_2", {3, 3}, [](qreal r) { return face::keyPicture(face::KeyGlyph::Asterisk, r); }},
    {"Command3_3", {3, 3}, [](qreal r) { return face::keyPicture(face::KeyGlyph::Minus, r); }},
    {"Command3_4", {3, 3}, [](qreal r) { return face::keyPicture(face::KeyGlyph::Plus, r); }},
    {"zam", {0, 0}, [](qreal r) { return face::closePicture(false, r); }},
    {"Image1", {0, 0}, [](qreal r) { return face::logoPicture(r); }},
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

// Gives the first screen with that ratio, or null when there is none, which the caller must check.
QScreen* screenAtRatio(qreal ratio) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->devicePixelRatio() == ratio) {
            return screen;
        }
    }
    return nullptr;
}

// Fast transformation repeats pixels without blending, so each becomes a square block. This is
// what a window would show if its drawing for ratio 1 were merely stretched.
QImage blownUp(const QImage& image, int ratio) {
    return image.scaled(image.size() * ratio, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

TEST_F(FormScreenChangeTest, OnAScreenOfAnotherRatioPicturesAndTextsAreDrawnForIt) {
    QScreen* const single = screenAtRatio(1);
    QScreen* const twice = screenAtRatio(2);
    if (single == nullptr || twice == nullptr) {
        GTEST_SKIP() << "needs QT_QPA_PLATFORM=offscreen:configfile=two_screens.json";
    }
    // Puts a text in the display, so that its box has glyphs to compare later.
    clickAll({"Command1_8", "Command1_8"});
    // Must be grabbed before the first move, while the form is still on the screen of ratio 1.
    const QImage atOne = grabbed();
    // The second visit to the finer screen shows that coming back from ratio 1 redraws everything
    // too, and doesn't leave the coarse drawing in place.
    for (QScreen* screen : {twice, single, twice}) {
        SCOPED_TRACE(screen->name().toStdString());
        form_->move(screen->geometry().topLeft() + QPoint(100, 100));
        // A move to another screen may take effect only once events are handled, so the test waits
        // before it reads the ratio or grabs the window.
        ASSERT_TRUE(QTest::qWaitFor([&] { return form_->screen() == screen; }));
        ASSERT_EQ(form_->devicePixelRatioF(), screen->devicePixelRatio());
        const QImage window = grabbed();
        for (const PictureCase& c : kPictures) {
            SCOPED_TRACE(c.control);
            EXPECT_EQ(differenceFromPicture(window, c.control, c.at, c.draw(ratio())), "");
        }
        // With lines one pixel wide there is no finer detail to look for, and a stretched copy
        // would equal the original.
        if (line() == 1) {
            continue;
        }
        // Texts, and glyphs with slanted or round edges, have detail finer than a pixel at 1.
        for (const char* name :
             {"Label1", "Text1", "Command1_8", "Command8", "Command2", "Command3_2"}) {
            SCOPED_TRACE(name);
            const QRect place = placeInWindow(name);
            // The earlier grab has ratio 1, so logical places index it directly, while the new one
            // needs device places. A 36 by 29 key becomes 72 by 58 in both when the line is 2,
            // which leaves the drawing itself to make the difference.
            EXPECT_NE(window.copy(devicePlace(name)), blownUp(atOne.copy(place), line()));
        }
    }
}

}  // namespace
}  // namespace quil::window::test
