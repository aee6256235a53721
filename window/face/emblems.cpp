// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QIcon>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "window/face/pictures.h"

// The logo and the window icon, both designed on a 16 x 16 grid.
namespace quil::face {

namespace {

// Paints the logo and the window icon from shapes given in grid units, so that one design serves
// any pixel size. Grid turns units into pixels: rectangles and text lines are rounded to whole
// pixels, while polygons and circles keep their fractions. Both pictures are built from back to
// front, later shapes covering parts of earlier ones, so the order of the drawing calls matters.
// Images are painted premultiplied, and logoImage and iconImage convert them to plain ARGB at the
// end.
constexpr QRgb kCheckGreen = 0xFFB9E700;
constexpr QRgb kCheckEdge = 0xFF3E5A00;

// The window icon keeps to the classic 16-colour palette.
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kMaroon = 0xFF800000;
constexpr QRgb kOlive = 0xFF808000;
constexpr QRgb kNavy = 0xFF000080;
constexpr QRgb kGrey = 0xFF808080;
constexpr QRgb kSilver = 0xFFC0C0C0;
constexpr QRgb kRed = 0xFFFF0000;
constexpr QRgb kYellow = 0xFFFFFF00;
constexpr QRgb kWhite = 0xFFFFFFFF;

// Places a design made on a 16 x 16 grid onto a square of the given pixels, on whole pixels.
struct Grid {
    int pixels;

    qreal scale() const { return pixels / 16.0; }
    int at(qreal units) const { return static_cast<int>(std::lround(units * scale())); }
    QRect rect(qreal left, qreal top, qreal right, qreal bottom) const {
        // This QRect constructor includes both corners, so 1 is taken off the far one; rectangles
        // that share a grid edge then do not overlap.
        return QRect(QPoint(at(left), at(top)), QPoint(at(right) - 1, at(bottom) - 1));
    }
    QPointF point(qreal x, qreal y) const { return {x * scale(), y * scale()}; }
    // Half a grid unit, but at least one pixel: 1 at 16 and 32 pixels, 2 at 48, where 1.5 rounds
    // up.
    int line() const { return std::max(1, static_cast<int>(std::lround(pixels / 32.0))); }
};

QImage blankImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Logo: a document window under a large check mark.

void drawDocumentWindow(QPainter& painter, const Grid& grid) {
    const QRect frame = grid.rect(0.5, 1, 12, 15);
    const int line = grid.line();
    painter.fillRect(frame, QColor(0x40, 0x40, 0x40));
    const QRect inside = frame.adjusted(line, line, -line, -line);
    painter.fillRect(inside, Qt::white);
    QRect title = inside;
    // Ends the title strip just above grid row 4; at 16 pixels it fills rows 2 and 3, below the
    // frame's line.
    title.setBottom(grid.at(4) - 1);
    QLinearGradient strip(title.topLeft(), title.topRight());
    strip.setColorAt(0, QColor(0x00, 0x00, 0x80));
    strip.setColorAt(1, QColor(0x10, 0x84, 0xD0));
    painter.fillRect(title, strip);
    const std::array<qreal, 4> lineEnds{10, 9, 10, 7};
    for (std::size_t i = 0; i < lineEnds.size(); ++i) {
        const int top = grid.at(6 + 2 * static_cast<qreal>(i));
        const QRect text(QPoint(grid.at(2), top), QPoint(grid.at(lineEnds[i]) - 1, top + line - 1));
        painter.fillRect(text, QColor(0x70, 0x70, 0x70));
    }
}

void drawCheckMark(QPainter& painter, const Grid& grid) {
    const QPolygonF mark({grid.point(5.2, 9.0), grid.point(8.2, 12.4), grid.point(14.5, 3.3)});
    // The floor of 2 holds at small sizes: 16 pixels would give 1.8, while 32 give 4.6.
    const qreal width = std::max(2.0, 2.8 * grid.scale() - 1);
    painter.setBrush(Qt::NoBrush);
    // The edge is the same stroke, wider by one line on either side. The green stroke drawn over
    // it leaves that rim showing.
    painter.setPen(QPen(QColor(kCheckEdge), width + 2 * grid.line(), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPolyline(mark);
    painter.setPen(QPen(QColor(kCheckGreen), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(mark);
}

// Window icon: a certificate with a seal, drawn without smoothing so that it keeps its palette.

void drawSheet(QPainter& painter, const Grid& grid) {
    const int line = grid.line();
    // The sheet stops a unit short of the grid's right edge, which leaves room for the shadow.
    const QRect sheet = grid.rect(0, 2, 15, 13);
    painter.fillRect(sheet.translated(line, line), QColor(kGrey));
    painter.fillRect(sheet, QColor(kBlack));
    painter.fillRect(sheet.adjusted(line, line, -line, -line), QColor(kWhite));
    // The second value is a width, not an end: from 2, 11 units reach 13, where the longest text
    // line ends too.
    painter.fillRect(QRect(QPoint(grid.at(2), grid.at(4)), QSize(grid.at(11), line)),
                     QColor(kNavy));
    const std::array<qreal, 3> lineEnds{13, 11, 8};
    for (std::size_t i = 0; i < lineEnds.size(); ++i) {
        const int top = grid.at(6.5 + 2 * static_cast<qreal>(i));
        const QRect text(QPoint(grid.at(2), top), QPoint(grid.at(lineEnds[i]) - 1, top + line - 1));
        painter.fillRect(text, QColor(kSilver));
    }
}

void drawRibbons(QPainter& painter, const Grid& grid) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(kMaroon));
    painter.drawPolygon(QPolygonF({grid.point(10, 11), grid.point(11.8, 12), grid.point(10.4, 15.6),
                                   grid.point(9.4, 14.6), grid.point(8.2, 15)}));
    // The first ribbon mirrored about x = 11.5, the centre of the seal, which is drawn later and
    // hides the upper ends of both.
    painter.drawPolygon(QPolygonF({grid.point(13, 11), grid.point(11.2, 12), grid.point(12.6, 15.6),
                                   grid.point(13.6, 14.6), grid.point(14.8, 15)}));
}

void drawSeal(QPainter& painter, const Grid& grid) {
    const QPointF centre = grid.point(11.5, 10.5);
    const qreal radius = 3.5 * grid.scale();
    // Largest disk first, so that each smaller one leaves a ring of the one before. At 16 pixels
    // the radii are 3.5, 2.5 and 1.575.
    const std::array<std::pair<qreal, QRgb>, 3> rings{
        {{radius, kOlive}, {radius - grid.line(), kYellow}, {radius * 0.45, kRed}}};
    for (const auto& [ringRadius, colour] : rings) {
        QPainterPath disk;
        disk.addEllipse(centre, ringRadius, ringRadius);
        painter.fillPath(disk, QColor(colour));
    }
}

// In the painter's own format, premultiplied, as a pixmap keeps it.
QImage paintedIcon(int pixels) {
    QImage image = blankImage(QSize(pixels, pixels));
    QPainter painter(&image);
    paintIcon(painter, pixels);
    painter.end();
    return image;
}

}  // namespace

QImage logoImage(int pixels) {
    const Grid grid{pixels};
    QImage image = blankImage(QSize(pixels, pixels));
    QPainter painter(&image);
    drawDocumentWindow(painter, grid);
    // Set after the document window, whose edges lie on whole pixels; the slanted check mark needs
    // the smoothing.
    painter.setRenderHint(QPainter::Antialiasing);
    drawCheckMark(painter, grid);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Paints from the painter's origin without clearing what is there, and sets no render hint, so
// smoothing stays as the caller has it. The painter is left with no pen and a maroon brush.
void paintIcon(QPainter& painter, int pixels) {
    const Grid grid{pixels};
    drawSheet(painter, grid);
    drawRibbons(painter, grid);
    drawSeal(painter, grid);
}

QImage iconImage(int pixels) {
    return paintedIcon(pixels).convertToFormat(QImage::Format_ARGB32);
}

QIcon windowIcon() {
    QIcon icon;
    // Each size is painted afresh, not scaled from another, so its lines fall on whole pixels.
    for (const int pixels : {16, 32, 48}) {
        icon.addPixmap(QPixmap::fromImage(paintedIcon(pixels)));
    }
    return icon;
}

}  // namespace quil::face
