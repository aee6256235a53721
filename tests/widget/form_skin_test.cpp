// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QAbstractButton>
#include <QImage>
#include <QTest>

#include "form_fixture.h"

namespace quil::window::test {
namespace {

std::string hex(QRgb colour) {
    return QString::number(colour & 0xFFFFFF, 16).rightJustified(6, '0').toUpper().toStdString();
}

class FormSkinTest : public FormTest {
  protected:
    void SetUp() override {
        FormTest::SetUp();
        openForm();
    }

    // The colour of the device pixels that show one of a control's own pixels, or the first two
    // colours that differ among them.
    std::string colourAt(const QImage& image, const char* name, QPoint inControl) const {
        const QPoint inWindow = placeInWindow(name).topLeft() + inControl;
        const QPoint corner = toDevice(inWindow);
        const QPoint end = toDevice(inWindow + QPoint(1, 1));
        const std::string colour = hex(image.pixel(corner));
        for (int y = corner.y(); y < end.y(); ++y) {
            for (int x = corner.x(); x < end.x(); ++x) {
                const std::string other = hex(image.pixel(x, y));
                if (other != colour) {
                    return colour + " and " + other;
                }
            }
        }
        return colour;
    }

    // The colour of the close picture's device pixels at its centre, where the arms of the cross
    // meet: one pixel, or four when the picture is an even number of pixels wide. Or the first two
    // colours that differ among them.
    std::string crossCentre(const QImage& image) const {
        const QRect place = devicePlace("zam");
        const QPoint centre = place.center();
        const std::string colour = hex(image.pixel(centre));
        const int beside = place.width() % 2 == 0 ? 1 : 0;
        for (const QPoint next : {QPoint(beside, 0), QPoint(0, beside), QPoint(beside, beside)}) {
            const std::string other = hex(image.pixel(centre + next));
            if (other != colour) {
                return colour + " and " + other;
            }
        }
        return colour;
    }

    // Whether the colour shows inside the control's edge (a key's is black at its bottom right,
    // as a black caption is).
    bool controlShows(const char* name, QRgb colour) const {
        const QImage image = grabbed();
        const int edge = 2 * line();
        const QRect area = devicePlace(name).adjusted(edge, edge, -edge, -edge);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                if ((image.pixel(x, y) & 0xFFFFFF) == colour) {
                    return true;
                }
            }
        }
        return false;
    }
};

TEST_F(FormSkinTest, ColoursOfTheFace) {
    const struct {
        const char* what;
        const char* control;
        QPoint at;
        QRgb colour;
    } cases[] = {
        {"background by the top-left corner", "ClientArea", {0, 0}, 0xFFE0C0},
        {"background between display and keys", "ClientArea", {140, 60}, 0xFFE0C0},
        {"background under the keypad", "ClientArea", {274, 174}, 0xFFE0C0},
        {"background right of the close picture", "ClientArea", {272, 8}, 0xFFE0C0},
        {"background above the logo", "ClientArea", {10, 1}, 0xFFE0C0},
        {"background behind the title", "Label1", {160, 7}, 0xFFE0C0},
        {"digit key fill", "Command1_1", {4, 4}, 0x80FF80},
        {"digit key fill by the edge", "Command1_0", {31, 24}, 0x80FF80},
        {"caption key fill", "Command7", {4, 4}, 0xD5D5D5},
        {"picture key fill", "Command2", {3, 24}, 0xD5D5D5},
        {"picture key picture ground", "Command3_4", {8, 5}, 0xD5D5D5},
        {"equals key fill", "Command9", {4, 4}, 0xFFC080},
        {"display", "Text1", {20, 10}, 0xFFFFFF},
        {"close picture top edge", "zam", {5, 0}, 0xFEFEFC},
        {"close picture left edge", "zam", {0, 6}, 0xFEFEFC},
        {"close picture corner shared at the top right", "zam", {11, 0}, 0xFEFEFC},
        {"close picture bottom edge", "zam", {5, 11}, 0x151423},
        {"close picture right edge", "zam", {11, 6}, 0x151423},
        {"close picture ground", "zam", {5, 1}, 0xBFB065},
    };
    const QImage image = grabbed();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(colourAt(image, c.control, c.at), hex(c.colour));
    }
    EXPECT_EQ(crossCentre(image), hex(0x18146F));
}

// Across each side of the frame in its middle, from the window's edge in: the two lines of the
// raised edge, the frame's face up to the client area, then the client area's ground.
TEST_F(FormSkinTest, FrameIsARaisedDialogEdgeAroundTheClientArea) {
    const QImage image = grabbed();
    const QRect window = image.rect();
    const QRect client = devicePlace("ClientArea");
    const int line = FormTest::line();
    const struct {
        const char* side;
        QPoint edge;  // the window's outermost pixel
        QPoint in;
        int frame;  // device pixels from the edge to the client area
        QRgb outer;
        QRgb inner;
    } sides[] = {
        {"top", {window.center().x(), 0}, {0, 1}, client.top(), 0xDFDFDF, 0xFFFFFF},
        {"left", {0, window.center().y()}, {1, 0}, client.left(), 0xDFDFDF, 0xFFFFFF},
        {"bottom",
         {window.center().x(), window.bottom()},
         {0, -1},
         window.bottom() - client.bottom(),
         0x000000,
         0x808080},
        {"right",
         {window.right(), window.center().y()},
         {-1, 0},
         window.right() - client.right(),
         0x000000,
         0x808080},
    };
    for (const auto& side : sides) {
        SCOPED_TRACE(side.side);
        std::string across;
        std::string wanted;
        for (int i = 0; i <= side.frame; ++i) {
            across += hex(image.pixel(side.edge + side.in * i)) + " ";
            const QRgb colour = i < line         ? side.outer
                                : i < 2 * line   ? side.inner
                                : i < side.frame ? 0xC0C0C0
                                                 : 0xFFE0C0;
            wanted += hex(colour) + " ";
        }
        EXPECT_EQ(across, wanted);
    }
}

TEST_F(FormSkinTest, PressedClosePictureIsSunkenWithTheCrossInPlace) {
    QTest::mousePress(&control("zam"), Qt::LeftButton, {}, QPoint(6, 6));
    const struct {
        const char* what;
        QPoint at;
        QRgb colour;
    } cases[] = {
        {"top edge", {5, 0}, 0x44446F},
        {"left edge", {0, 6}, 0x44446F},
        {"corner shared at the top right", {11, 0}, 0xFEFEFC},
        {"bottom edge", {5, 11}, 0xFEFEFC},
        {"right edge", {11, 6}, 0xFEFEFC},
    };
    const QImage image = grabbed();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(colourAt(image, "zam", c.at), hex(c.colour));
    }
    EXPECT_EQ(crossCentre(image), hex(0x18146F));
    QTest::mouseRelease(&control("zam"), Qt::LeftButton, {}, QPoint(6, 6));
}

TEST_F(FormSkinTest, TextsHaveTheirColours) {
    clickAll({"Command1_8", "Command1_8"});
    const struct {
        const char* control;
        QRgb colour;
    } cases[] = {
        {"Text1", 0x000040},      {"Label1", 0x000080},   {"Command1_8", 0x000000},
        {"Command3_1", 0x000000}, {"Command7", 0x000000}, {"Command9", 0x000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_TRUE(controlShows(c.control, c.colour)) << hex(c.colour);
    }
}

// The box around the dark pixels of a key's caption or picture, inside its focus frame. The frame
// lies 4 pixels in; its pen, a pixel wide, reaches up to a pixel further in at higher ratios.
QRect inkBox(const QImage& key, qreal ratio) {
    const int frame = static_cast<int>(std::ceil(6 * ratio));
    QRect box;
    for (int y = frame; y < key.height() - frame; ++y) {
        for (int x = frame; x < key.width() - frame; ++x) {
            if (qGray(key.pixel(x, y)) < 100) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

TEST_F(FormSkinTest, KeySinksWhilePressedAndItsFaceShiftsOnePixel) {
    for (const char* name : {"Command1_5", "Command7", "Command3_4", "Command9"}) {
        SCOPED_TRACE(name);
        auto& key = control<QAbstractButton>(name);
        const QImage up = key.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::mousePress(&key, Qt::LeftButton);
        ASSERT_TRUE(key.isDown());
        const QImage down = key.grab().toImage().convertToFormat(QImage::Format_RGB32);
        QTest::mouseRelease(&key, Qt::LeftButton);

        ASSERT_FALSE(inkBox(up, ratio()).isEmpty());
        EXPECT_EQ(inkBox(down, ratio()), inkBox(up, ratio()).translated(line(), line()));
        const QPoint topLeft(0, 0);
        const QPoint bottomRight(up.width() - 1, up.height() - 1);
        EXPECT_GT(qGray(up.pixel(topLeft)), qGray(up.pixel(bottomRight)));      // raised
        EXPECT_LT(qGray(down.pixel(topLeft)), qGray(down.pixel(bottomRight)));  // sunken
    }
}

}  // namespace
}  // namespace quil::window::test
