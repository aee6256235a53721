// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/face/pictures.h"
#include "tests/harness/printed_row.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace quil::face {
namespace {

// Draws the key, close, logo and window icon pictures and checks the pixels that come out. Most
// suites take a table of cases, draw a picture at one or more device pixel ratios, convert it to
// ARGB32, and then compare single pixels, count those that pass a test or measure a shape. The
// PrintTo overloads describe a row when a test reports it. The main function creates the
// QGuiApplication before the tests run, because QPixmap cannot be used without one.
constexpr QRgb kKeyGround = 0xFFD5D5D5;
constexpr QRgb kCloseGround = 0xFFBFB065;
constexpr QRgb kNearWhite = 0xFFFEFEFC;
constexpr QRgb kNearBlack = 0xFF151423;
constexpr QRgb kSlate = 0xFF44446F;
constexpr QRgb kCrossCentre = 0xFF18146F;
constexpr QRgb kCheckGreen = 0xFFB9E700;
// Index of the last row and column of the 12 x 12 close picture at ratio 1, so the mirror image of
// column x is kCloseLast - x.
constexpr int kCloseLast = 11;

// Whole ratios only, so tests that use them can turn a ratio into an int number of device pixels
// without rounding.
constexpr std::array<qreal, 2> kRatios{1.0, 2.0};

// Brings a pixmap into one fixed, unpremultiplied format, so that pixels compare directly with the
// 0xAARRGGBB constants and whole images compare with each other.
QImage imageOf(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Colours are compared as text so that a failure shows FFD5D5D5 and not a decimal number. Leading
// zeros are dropped, so a fully transparent black gives "0"; equal colours still give equal
// strings.
std::string hex(QRgb colour) {
    return QString::number(colour, 16).toUpper().toStdString();
}

// Plain sum of the channels, 0 to 765, with alpha ignored. kCrossCentre gives 24 + 20 + 111 = 155.
int brightness(QRgb colour) {
    return qRed(colour) + qGreen(colour) + qBlue(colour);
}

// True only for opaque pixels whose three channels each lie within the tolerance, bounds included.
// For kCheckGreen and 8, red may run from 0xB1 to 0xC1 and blue from 0 to 8.
bool near(QRgb colour, QRgb wanted, int tolerance) {
    return qAlpha(colour) == 255 && std::abs(qRed(colour) - qRed(wanted)) <= tolerance &&
           std::abs(qGreen(colour) - qGreen(wanted)) <= tolerance &&
           std::abs(qBlue(colour) - qBlue(wanted)) <= tolerance;
}

int countPixels(const QImage& image, const std::function<bool(QRgb)>& test) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += test(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// Names the table rows in test output instead of their bytes.
template <typename Case>
requires requires(const Case& c) {
    c.name;
}
// A PrintTo that is not a template wins over this one for its own row type, so such rows can print
// more than their name.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

// ---- Sizes and device pixel ratio of every picture ----

struct PixmapCase {
    const char* name;
    // Takes the device pixel ratio, so one row serves every ratio the test tries.
    std::function<QPixmap(qreal)> draw;
    // Size in logical pixels, the same at every ratio.
    QSize logical;
};

void PrintTo(const PixmapCase& c, std::ostream* out) {
    *out << c.name << ", " << c.logical.width() << " x " << c.logical.height();
}

class PictureSizeTest : public testing::TestWithParam<PixmapCase> {};

TEST_P(PictureSizeTest, HasItsLogicalSizeAtEveryRatio) {
    const PixmapCase& c = GetParam();
    for (const qreal ratio : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const QPixmap pixmap = c.draw(ratio);
        // The pixmap itself is in device pixels: a 30 x 22 key at ratio 1.5 must be 45 x 33.
        EXPECT_EQ(pixmap.size(), c.logical * ratio);
        EXPECT_DOUBLE_EQ(pixmap.devicePixelRatio(), ratio);
        // Dividing by the stored ratio has to lead back to the logical size, 45 x 33 at 1.5 to 30
        // x 22. A pixmap of the right size with the wrong ratio fails here.
        EXPECT_EQ(pixmap.deviceIndependentSize().toSize(), c.logical);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureSizeTest,
    testing::Values(
        PixmapCase{"KeyComma", [](qreal r) { return keyPicture(KeyGlyph::Comma, r); }, {30, 22}},
        PixmapCase{
            "KeyLeftArrow", [](qreal r) { return keyPicture(KeyGlyph::LeftArrow, r); }, {30, 22}},
        PixmapCase{
            "KeyAsterisk", [](qreal r) { return keyPicture(KeyGlyph::Asterisk, r); }, {30, 22}},
        PixmapCase{"KeyMinus", [](qreal r) { return keyPicture(KeyGlyph::Minus, r); }, {30, 22}},
        PixmapCase{"KeyPlus", [](qreal r) { return keyPicture(KeyGlyph::Plus, r); }, {30, 22}},
        PixmapCase{"CloseNormal", [](qreal r) { return closePicture(false, r); }, {12, 12}},
        PixmapCase{"ClosePressed", [](qreal r) { return closePicture(true, r); }, {12, 12}},
        PixmapCase{"Logo", [](qreal r) { return logoPicture(r); }, {20, 20}}),
    [](const testing::TestParamInfo<PixmapCase>& info) { return info.param.name; });

// ---- Close pictures ----

QImage closeImage(bool pressed) {
    // At ratio 1 a logical pixel is one image pixel, so the tests built on this can use fixed
    // coordinates from 0 to kCloseLast.
    return imageOf(closePicture(pressed, 1.0));
}

// One corner pixel of a close picture. Two edges meet there, so the table has to say which of
// their colours it takes.
struct CornerCase {
    const char* name;
    bool pressed;
    int x;
    int y;
    QRgb colour;
};

void PrintTo(const CornerCase& c, std::ostream* out) {
    using quil::test::exact;
    // The mask drops the alpha byte, leaving a colour that fits the six digits asked for.
    quil::test::printRow(out, {quil::test::literal(c.name), quil::test::boolean(c.pressed),
                               exact(c.x), exact(c.y), quil::test::hex(c.colour & 0xFFFFFF, 6)});
}

class CloseCornerTest : public testing::TestWithParam<CornerCase> {};

TEST_P(CloseCornerTest, BelongsToItsEdge) {
    const CornerCase& c = GetParam();
    EXPECT_EQ(hex(closeImage(c.pressed).pixel(c.x, c.y)), hex(c.colour));
}

// The near-white edge takes both corners it shares with the darker one: the normal picture has
// near-black only at the bottom right, the pressed picture slate only at the top left.
INSTANTIATE_TEST_SUITE_P(
    Corners, CloseCornerTest,
    testing::Values(CornerCase{"NormalTopLeft", false, 0, 0, kNearWhite},
                    CornerCase{"NormalTopRight", false, kCloseLast, 0, kNearWhite},
                    CornerCase{"NormalBottomLeft", false, 0, kCloseLast, kNearWhite},
                    CornerCase{"NormalBottomRight", false, kCloseLast, kCloseLast, kNearBlack},
                    CornerCase{"PressedTopLeft", true, 0, 0, kSlate},
                    CornerCase{"PressedTopRight", true, kCloseLast, 0, kNearWhite},
                    CornerCase{"PressedBottomLeft", true, 0, kCloseLast, kNearWhite},
                    CornerCase{"PressedBottomRight", true, kCloseLast, kCloseLast, kNearWhite}),
    [](const testing::TestParamInfo<CornerCase>& info) { return info.param.name; });

struct EdgeCase {
    const char* name;
    bool pressed;
    // Colour of the top and left edges; bottomRight is that of the other two. Pressing the button
    // changes which side is light.
    QRgb topLeft;
    QRgb bottomRight;
};

// The using declaration hides this file's one-argument hex within the body, so the calls below
// take a digit count as well.
void PrintTo(const EdgeCase& c, std::ostream* out) {
    using quil::test::hex;
    quil::test::printRow(out, {quil::test::literal(c.name), quil::test::boolean(c.pressed),
                               hex(c.topLeft & 0xFFFFFF, 6), hex(c.bottomRight & 0xFFFFFF, 6)});
}

class CloseEdgeTest : public testing::TestWithParam<EdgeCase> {};

TEST_P(CloseEdgeTest, EveryEdgePixelBetweenTheCornersHasItsEdgeColour) {
    const EdgeCase& c = GetParam();
    const QImage image = closeImage(c.pressed);
    // Runs from 1 to 10; the corners at 0 and 11 are left to CloseCornerTest, since they may
    // follow the other edge.
    for (int i = 1; i < kCloseLast; ++i) {
        SCOPED_TRACE("pixel " + std::to_string(i) + " along the edge");
        EXPECT_EQ(hex(image.pixel(i, 0)), hex(c.topLeft)) << "top";
        EXPECT_EQ(hex(image.pixel(0, i)), hex(c.topLeft)) << "left";
        EXPECT_EQ(hex(image.pixel(i, kCloseLast)), hex(c.bottomRight)) << "bottom";
        EXPECT_EQ(hex(image.pixel(kCloseLast, i)), hex(c.bottomRight)) << "right";
    }
}

INSTANTIATE_TEST_SUITE_P(Edges, CloseEdgeTest,
                         testing::Values(EdgeCase{"Normal", false, kNearWhite, kNearBlack},
                                         EdgeCase{"Pressed", true, kSlate, kNearWhite}),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             return info.param.name;
                         });

// Blue must exceed both red and green by more than 40. kCrossCentre passes with 111 against 24 and
// 20, and kCloseGround fails with 101 against 191. The pressed edge colour kSlate also passes, 111
// against 68, so scans for the cross must stay inside the edges.
bool isCross(QRgb colour) {
    return qBlue(colour) > qRed(colour) + 40 && qBlue(colour) > qGreen(colour) + 40;
}

// At every ratio the picture is drawn for the device: edges a whole line wide, the same on all four
// sides, and a cross as wide along its arms as anywhere, the same mirrored and flipped.
class CloseRatioTest : public testing::TestWithParam<bool> {};

TEST_P(CloseRatioTest, IsDrawnForTheDeviceWithEvenEdgesAndAnEvenCross) {
    const bool pressed = GetParam();
    const QRgb topLeft = pressed ? kSlate : kNearWhite;
    const QRgb bottomRight = pressed ? kNearWhite : kNearBlack;
    // The fractional ratios make the rounding matter: 1.25 gives 15 pixels with a line of 1, 1.5
    // gives 18 with a line of 2, and 1.75 gives 21 with a line of 2.
    for (const qreal ratio : {1.25, 1.5, 1.75, 2.0, 3.0}) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const QImage image = imageOf(closePicture(pressed, ratio));
        const int size = image.width();
        ASSERT_EQ(size, std::lround(12 * ratio));
        // Expected edge width in device pixels. lround takes halves away from zero, so 1.5 becomes
        // 2.
        const int line = std::max(1, static_cast<int>(std::lround(ratio)));
        const int last = size - 1;
        for (int i = line; i < size - line; ++i) {
            // Goes one pixel deeper than the edge. Depths below line must have the edge colour and
            // the pixel at depth line must not, so an edge that is too thick fails as well as one
            // that is too thin.
            for (int depth = 0; depth <= line; ++depth) {
                const bool edge = depth < line;
                EXPECT_EQ(image.pixel(i, depth) == topLeft, edge) << "top " << i << ", " << depth;
                EXPECT_EQ(image.pixel(depth, i) == topLeft, edge) << "left " << i << ", " << depth;
                EXPECT_EQ(image.pixel(i, last - depth) == bottomRight, edge) << "bottom " << i;
                EXPECT_EQ(image.pixel(last - depth, i) == bottomRight, edge) << "right " << i;
            }
        }
        // Compares only the inside, because the edges differ in colour from side to side and would
        // never mirror. ASSERT ends the test at the first mismatch and so avoids one message per
        // pixel.
        for (int y = line; y < size - line; ++y) {
            for (int x = line; x < size - line; ++x) {
                ASSERT_EQ(hex(image.pixel(x, y)), hex(image.pixel(last - x, y))) << x << ", " << y;
                ASSERT_EQ(hex(image.pixel(x, y)), hex(image.pixel(x, last - y))) << x << ", " << y;
            }
        }
        // Down each column of the upper-left arm, short of where the arms meet.
        std::vector<int> widths;
        for (int x = line; x < size / 2 - static_cast<int>(ratio) - 1; ++x) {
            int width = 0;
            for (int y = line; y < size / 2; ++y) {
                width += isCross(image.pixel(x, y)) ? 1 : 0;
            }
            // Columns the arm does not reach are left out; a zero would otherwise count as an
            // uneven width.
            if (width > 0) {
                widths.push_back(width);
            }
        }
        // With fewer than two columns there would be nothing to compare, and front() needs at
        // least one.
        ASSERT_GE(widths.size(), 2u);
        // All widths are equal exactly when as many of them match the first as there are columns.
        EXPECT_EQ(std::ranges::count(widths, widths.front()), std::ssize(widths))
            << "the cross is uneven";
    }
}

INSTANTIATE_TEST_SUITE_P(Pictures, CloseRatioTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "Pressed" : "Normal";
                         });

TEST(ClosePictureCross, IsTheSameInBothPictures) {
    for (const qreal ratio : kRatios) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const QImage normal = imageOf(closePicture(false, ratio));
        const QImage pressed = imageOf(closePicture(true, ratio));
        // Cuts off the edges, which differ between the two pictures. At ratio 2 the inset is 2 and
        // a 20 x 20 area of the 24 x 24 picture is left.
        const int inset = static_cast<int>(ratio);
        const QRect inside = normal.rect().adjusted(inset, inset, -inset, -inset);
        EXPECT_EQ(normal.copy(inside), pressed.copy(inside));
    }
}

TEST(ClosePictureCross, IsABlueDiagonalCrossOnKhaki) {
    const QImage image = closeImage(false);
    // Covers the 10 x 10 pixels inside the edges. Each must be the exact ground or pass isCross,
    // so a blend of the two that is not clearly blue fails.
    for (int y = 1; y < kCloseLast; ++y) {
        for (int x = 1; x < kCloseLast; ++x) {
            const QRgb colour = image.pixel(x, y);
            EXPECT_TRUE(colour == kCloseGround || isCross(colour))
                << hex(colour) << " at " << x << ", " << y;
            EXPECT_EQ(hex(colour), hex(image.pixel(kCloseLast - x, y))) << "mirrored " << x;
            EXPECT_EQ(hex(colour), hex(image.pixel(x, kCloseLast - y))) << "flipped " << y;
        }
    }
    // Each diagonal has 10 pixels inside the edges and the two share none, as p never equals 11 -
    // p. At least 12 of these 20 must be blue, which leaves room for arms that end short of the
    // corners.
    int onDiagonals = 0;
    for (int p = 1; p < kCloseLast; ++p) {
        onDiagonals += isCross(image.pixel(p, p)) ? 1 : 0;
        onDiagonals += isCross(image.pixel(p, kCloseLast - p)) ? 1 : 0;
    }
    EXPECT_GE(onDiagonals, 12);
    // The edges have other colours, so these 60 must come from the 100 inside pixels and the cross
    // can cover at most 40.
    EXPECT_GE(countPixels(image, [](QRgb c) { return c == kCloseGround; }), 60);
}

TEST(ClosePictureCross, IsDarkestAtItsCentreAndLightensTowardsItsEnds) {
    const QImage image = closeImage(false);
    // The middle of 12 pixels falls between 5 and 6, so the centre is the 2 x 2 block these two
    // values reach along both diagonals.
    for (const int p : {5, 6}) {
        EXPECT_EQ(hex(image.pixel(p, p)), hex(kCrossCentre));
        EXPECT_EQ(hex(image.pixel(p, kCloseLast - p)), hex(kCrossCentre));
    }
    int previous = brightness(kCrossCentre);
    int lightest = previous;
    // Walks from the centre down the lower-right arm and stops at the first pixel that is no
    // longer cross, which marks the end of the arm.
    for (int p = 6; p < kCloseLast; ++p) {
        const QRgb colour = image.pixel(p, p);
        if (!isCross(colour)) {
            break;
        }
        // Equal neighbours are allowed here; the check after the loop demands that the arm gets
        // lighter somewhere.
        EXPECT_GE(brightness(colour), previous) << "at " << p;
        previous = brightness(colour);
        lightest = std::max(lightest, previous);
    }
    EXPECT_GT(lightest, brightness(kCrossCentre));
}

// ---- Key pictures ----

struct GlyphCase {
    const char* name;
    KeyGlyph glyph;
};

void PrintTo(const GlyphCase& c, std::ostream* out) {
    *out << c.name;
}

class KeyPictureTest : public testing::TestWithParam<GlyphCase> {};

// Counts pixels that are not opaque or whose channels differ, and wants none. The border check
// then keeps the glyph at least two logical pixels away from every side.
TEST_P(KeyPictureTest, IsGreyWithTheGroundAtTheBorder) {
    for (const qreal ratio : kRatios) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const QImage image = imageOf(keyPicture(GetParam().glyph, ratio));
        EXPECT_EQ(countPixels(image,
                              [](QRgb c) {
                                  return qAlpha(c) != 255 || qRed(c) != qGreen(c) ||
                                         qGreen(c) != qBlue(c);
                              }),
                  0);
        const int margin = static_cast<int>(2 * ratio);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const bool border = x < margin || y < margin || x >= image.width() - margin ||
                                    y >= image.height() - margin;
                if (border) {
                    ASSERT_EQ(hex(image.pixel(x, y)), hex(kKeyGround)) << x << ", " << y;
                }
            }
        }
    }
}

TEST_P(KeyPictureTest, HasABlackGlyphCentredOnThePicture) {
    for (const qreal ratio : kRatios) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const QImage image = imageOf(keyPicture(GetParam().glyph, ratio));
        QRect glyph;
        int blackNearCentre = 0;
        // Box of 8 x 6 logical pixels around the middle (15, 11) of the 30 x 22 key, scaled to
        // device pixels.
        const QRectF centre(11 * ratio, 8 * ratio, 8 * ratio, 6 * ratio);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb colour = image.pixel(x, y);
                if (colour != kKeyGround) {
                    // Grows the bounding box of everything that is not ground, faint pixels
                    // included. The null QRect it starts from adds nothing to the union.
                    glyph |= QRect(x, y, 1, 1);
                }
                // Tests the middle of the pixel, hence the 0.5, so that no pixel lies on the
                // border of the box.
                if (qGray(colour) < 0x20 && centre.contains(x + 0.5, y + 0.5)) {
                    ++blackNearCentre;
                }
            }
        }
        EXPECT_GT(blackNearCentre, 0);
        // QRectF gives the true centre, where QRect would round to a whole pixel. Columns 18 to 41
        // at ratio 2 have their centre at 30, which is 15 in logical pixels.
        const QPointF middle = QRectF(glyph).center() / ratio;
        EXPECT_NEAR(middle.x(), 15.0, 1.0);
        EXPECT_NEAR(middle.y(), 11.0, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Glyphs, KeyPictureTest,
                         testing::Values(GlyphCase{"Comma", KeyGlyph::Comma},
                                         GlyphCase{"LeftArrow", KeyGlyph::LeftArrow},
                                         GlyphCase{"Asterisk", KeyGlyph::Asterisk},
                                         GlyphCase{"Minus", KeyGlyph::Minus},
                                         GlyphCase{"Plus", KeyGlyph::Plus}),
                         [](const testing::TestParamInfo<GlyphCase>& info) {
                             return info.param.name;
                         });

// Single logical pixels that tell the glyphs apart: inked (dark) or left as ground.
struct ProbeCase {
    const char* name;
    KeyGlyph glyph;
    // The probe position is in logical pixels and is scaled by the ratio in the test.
    int x;
    int y;
    bool inked;
};

void PrintTo(const ProbeCase& c, std::ostream* out) {
    using quil::test::exact;
    quil::test::printRow(
        out, {quil::test::literal(c.name), exact(c.x), exact(c.y), quil::test::boolean(c.inked)});
}

class KeyGlyphShapeTest : public testing::TestWithParam<ProbeCase> {};

TEST_P(KeyGlyphShapeTest, InksItsOwnShape) {
    const ProbeCase& c = GetParam();
    for (const qreal ratio : kRatios) {
        SCOPED_TRACE("ratio " + std::to_string(ratio));
        const QImage image = imageOf(keyPicture(c.glyph, ratio));
        const int r = static_cast<int>(ratio);
        // Visits every device pixel of the logical one: (9, 11) at ratio 2 covers columns 18 and
        // 19 and rows 22 and 23.
        for (int dy = 0; dy < r; ++dy) {
            for (int dx = 0; dx < r; ++dx) {
                const int grey = qGray(image.pixel(c.x * r + dx, c.y * r + dy));
                // Ink only has to be dark, which allows for some smoothing, while a pixel left as
                // ground must match exactly, so even a faint trace fails.
                if (c.inked) {
                    EXPECT_LT(grey, 0x60);
                } else {
                    EXPECT_EQ(hex(image.pixel(c.x * r + dx, c.y * r + dy)), hex(kKeyGround));
                }
            }
        }
    }
}

// The empty probes sit where another glyph has ink: (15, 5) is in the upright of the plus but
// empty for minus and comma, and (9, 11) is in its left arm but empty for the asterisk.
INSTANTIATE_TEST_SUITE_P(
    Glyphs, KeyGlyphShapeTest,
    testing::Values(ProbeCase{"PlusLeftArm", KeyGlyph::Plus, 9, 11, true},
                    ProbeCase{"PlusTopArm", KeyGlyph::Plus, 15, 5, true},
                    ProbeCase{"PlusBottomArm", KeyGlyph::Plus, 14, 16, true},
                    ProbeCase{"MinusLeftEnd", KeyGlyph::Minus, 9, 10, true},
                    ProbeCase{"MinusRightEnd", KeyGlyph::Minus, 20, 11, true},
                    ProbeCase{"MinusHasNoUpright", KeyGlyph::Minus, 15, 5, false},
                    ProbeCase{"ArrowShaftEnd", KeyGlyph::LeftArrow, 22, 11, true},
                    ProbeCase{"ArrowHeadUpperBarb", KeyGlyph::LeftArrow, 13, 6, true},
                    ProbeCase{"ArrowShaftIsThin", KeyGlyph::LeftArrow, 20, 7, false},
                    ProbeCase{"AsteriskCentre", KeyGlyph::Asterisk, 15, 11, true},
                    ProbeCase{"AsteriskUpright", KeyGlyph::Asterisk, 14, 6, true},
                    ProbeCase{"AsteriskHasNoCrossbar", KeyGlyph::Asterisk, 9, 11, false},
                    ProbeCase{"CommaDot", KeyGlyph::Comma, 15, 9, true},
                    ProbeCase{"CommaTail", KeyGlyph::Comma, 14, 14, true},
                    ProbeCase{"CommaStaysLow", KeyGlyph::Comma, 15, 5, false}),
    [](const testing::TestParamInfo<ProbeCase>& info) { return info.param.name; });

// ---- Logo ----

struct ImageCase {
    const char* name;
    // Called in the test body, so a row holds no picture before its test runs.
    std::function<QImage()> draw;
    // Expected width and height, and also the least number of check mark pixels.
    int pixels;
};

void PrintTo(const ImageCase& c, std::ostream* out) {
    *out << c.name << ", " << c.pixels << " pixels";
}

class LogoTest : public testing::TestWithParam<ImageCase> {};

TEST_P(LogoTest, IsADocumentWindowUnderAYellowGreenCheckMark) {
    const ImageCase& c = GetParam();
    const QImage image = c.draw().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(c.pixels, c.pixels));
    EXPECT_TRUE(image.hasAlphaChannel());
    // The minimum grows with the side: 16 of the 256 pixels at size 16, 40 of the 1600 at size 40.
    // The tolerance lets slightly blended greens count.
    EXPECT_GE(countPixels(image, [](QRgb p) { return near(p, kCheckGreen, 8); }), c.pixels);
    EXPECT_GT(countPixels(image, [](QRgb p) { return p == 0xFFFFFFFF; }), 0) << "window body";
    EXPECT_GT(countPixels(image, [](QRgb p) { return qAlpha(p) == 0; }), 0) << "see-through";
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, LogoTest,
    testing::Values(ImageCase{"Image16", [] { return logoImage(16); }, 16},
                    ImageCase{"Image32", [] { return logoImage(32); }, 32},
                    ImageCase{"Image48", [] { return logoImage(48); }, 48},
                    ImageCase{"Shown", [] { return logoPicture(1.0).toImage(); }, 20},
                    ImageCase{"ShownAtRatio2", [] { return logoPicture(2.0).toImage(); }, 40}),
    [](const testing::TestParamInfo<ImageCase>& info) { return info.param.name; });

// ---- Window icon ----

constexpr std::array<QRgb, 16> kSixteenColours{
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

// The parameter is the side of the square icon in pixels.
class IconImageTest : public testing::TestWithParam<int> {};

TEST_P(IconImageTest, IsACertificateWithASealInSixteenColours) {
    const int pixels = GetParam();
    const QImage image = iconImage(pixels);
    ASSERT_EQ(image.size(), QSize(pixels, pixels));
    // Looks at the image as iconImage returns it; after the conversion below the depth would be 32
    // in any case.
    EXPECT_EQ(image.depth(), 32);
    EXPECT_TRUE(image.hasAlphaChannel());
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // Counts pixels outside the palette, fully transparent ones excepted. As every palette entry
    // is opaque, a half-transparent pixel fails too, so the icon cannot have smoothed edges.
    EXPECT_EQ(countPixels(argb,
                          [](QRgb p) {
                              return qAlpha(p) != 0 &&
                                     std::find(kSixteenColours.begin(), kSixteenColours.end(), p) ==
                                         kSixteenColours.end();
                          }),
              0);
    // The palette check would also pass for an empty image, so these colours must each occur at
    // least once.
    for (const QRgb wanted : {0xFFFFFFFFu, 0xFFFF0000u, 0xFFFFFF00u}) {
        EXPECT_GT(countPixels(argb, [wanted](QRgb p) { return p == wanted; }), 0) << hex(wanted);
    }
    EXPECT_GT(countPixels(argb, [](QRgb p) { return qAlpha(p) == 0; }), 0) << "see-through";
}

INSTANTIATE_TEST_SUITE_P(Sizes, IconImageTest, testing::Values(16, 32, 48),
                         [](const testing::TestParamInfo<int>& info) {
                             return "Pixels" + std::to_string(info.param);
                         });

TEST(WindowIcon, HoldsTheIconImageAtEachSize) {
    const QIcon icon = windowIcon();
    const QList<QSize> sizes = icon.availableSizes();
    for (const int pixels : {16, 32, 48}) {
        SCOPED_TRACE("pixels " + std::to_string(pixels));
        EXPECT_TRUE(sizes.contains(QSize(pixels, pixels)));
        // The explicit ratio of 1.0 asks for exactly this many device pixels, whatever the
        // screen's own ratio.
        const QImage shown = icon.pixmap(QSize(pixels, pixels), 1.0)
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        // Both sides are brought to the same format first, since images in different formats do
        // not compare equal.
        EXPECT_EQ(shown, iconImage(pixels).convertToFormat(QImage::Format_ARGB32));
    }
}

}  // namespace
}  // namespace quil::face

int main(int argc, char** argv) {
    // A platform that is already set is kept. Otherwise offscreen lets the tests run without a
    // display, and it must be set before the application object reads it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt takes its own options out of argc and argv first, and GoogleTest then reads what is left.
    // The object lives until main returns and so outlasts every test.
    QGuiApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
