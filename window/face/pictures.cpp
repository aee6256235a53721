// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/face/pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "window/face/device_pixels.h"

namespace quil::face {

namespace {

constexpr QSize kKeySize{30, 22};
constexpr QSize kCloseSize{12, 12};
constexpr int kLogoShown = 20;

constexpr QRgb kKeyGround = 0xFFD5D5D5;

constexpr QRgb kCloseGround = 0xFFBFB065;
constexpr QRgb kNearWhite = 0xFFFEFEFC;
constexpr QRgb kNearBlack = 0xFF151423;
constexpr QRgb kSlate = 0xFF44446F;
// From the centre of the cross out to its ends, one for each pixel of the 12 x 12 picture; the
// cross reaches four pixels out from the centre.
constexpr std::array<QRgb, 4> kCrossShades{0xFF18146F, 0xFF2E2A85, 0xFF49459D, 0xFF6864B6};
constexpr qreal kCrossReach = 4;

QPixmap toPixmap(QImage image, qreal devicePixelRatio) {
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(devicePixelRatio);
    return pixmap;
}

// Key glyphs, in the 30 x 22 logical pixels of a key picture. Bars are two pixels thick and
// centred on the picture, so they fall on whole pixels at every whole ratio.

void drawComma(QPainter& painter) {
    painter.drawEllipse(QPointF(15, 9.5), 2.5, 2.5);
    QPainterPath tail;
    tail.moveTo(17.5, 9.5);
    tail.cubicTo(17.5, 12.8, 16.2, 14.9, 12.9, 16.4);
    tail.lineTo(12.3, 15.3);
    tail.cubicTo(14.3, 14.2, 15.0, 13.2, 15.0, 11.5);
    tail.closeSubpath();
    painter.drawPath(tail);
}

void drawLeftArrow(QPainter& painter) {
    painter.drawPolygon(QPolygonF({QPointF(7, 11), QPointF(14, 4.5), QPointF(14, 17.5)}));
    painter.drawRect(QRectF(14, 10, 9, 2));
}

void drawAsterisk(QPainter& painter) {
    painter.drawRect(QRectF(14, 5, 2, 12));
    painter.setPen(QPen(Qt::black, 2.3, Qt::SolidLine, Qt::FlatCap));
    const qreal dx = 6 * std::sin(std::numbers::pi / 3);
    const qreal dy = 6 * std::cos(std::numbers::pi / 3);
    painter.drawLine(QPointF(15 - dx, 11 - dy), QPointF(15 + dx, 11 + dy));
    painter.drawLine(QPointF(15 - dx, 11 + dy), QPointF(15 + dx, 11 - dy));
}

void drawMinus(QPainter& painter) {
    painter.drawRect(QRectF(8, 10, 14, 2));
}

void drawPlus(QPainter& painter) {
    painter.drawRect(QRectF(8, 10, 14, 2));
    painter.drawRect(QRectF(14, 4, 2, 14));
}

void drawGlyph(QPainter& painter, KeyGlyph glyph) {
    switch (glyph) {
        case KeyGlyph::Comma:
            return drawComma(painter);
        case KeyGlyph::LeftArrow:
            return drawLeftArrow(painter);
        case KeyGlyph::Asterisk:
            return drawAsterisk(painter);
        case KeyGlyph::Minus:
            return drawMinus(painter);
        case KeyGlyph::Plus:
            return drawPlus(painter);
    }
}

// Close picture, pixel by pixel at the size it is shown in device pixels: the edges a line wide,
// the cross along both diagonals, shaded by how far each pixel lies from the centre in the
// 12 x 12 picture.

enum class Edge { TopLeft, BottomRight };

void drawEdge(QImage& image, Edge edge, int line, QRgb colour) {
    const int last = image.width() - 1;
    for (int depth = 0; depth < line; ++depth) {
        const int fixed = edge == Edge::TopLeft ? depth : last - depth;
        for (int i = 0; i <= last; ++i) {
            image.setPixel(i, fixed, colour);
            image.setPixel(fixed, i, colour);
        }
    }
}

// The cross is one device pixel wide below ratio 2 and widens by two pixels at each step of 2 in
// the ratio, so that both diagonals stay symmetric.
void drawCross(QImage& image) {
    const int last = image.width() - 1;
    const qreal unit = image.width() / static_cast<qreal>(kCloseSize.width());
    const int spread = static_cast<int>(unit / 2);
    for (int x = 0; x <= last; ++x) {
        const qreal fromCentre = std::abs((x + 0.5) / unit - kCloseSize.width() / 2.0);
        if (fromCentre >= kCrossReach) {
            continue;
        }
        const QRgb shade = kCrossShades[static_cast<std::size_t>(fromCentre)];
        for (int d = -spread; d <= spread; ++d) {
            for (const int y : {x + d, last - x + d}) {
                image.setPixel(x, std::clamp(y, 0, last), shade);
            }
        }
    }
}

// The edge drawn second takes the two corners where the edges meet.
QImage closeImage(bool pressed, int pixels, int line) {
    QImage image(pixels, pixels, QImage::Format_RGB32);
    image.fill(kCloseGround);
    if (pressed) {
        drawEdge(image, Edge::TopLeft, line, kSlate);
        drawEdge(image, Edge::BottomRight, line, kNearWhite);
    } else {
        drawEdge(image, Edge::BottomRight, line, kNearBlack);
        drawEdge(image, Edge::TopLeft, line, kNearWhite);
    }
    drawCross(image);
    return image;
}

}  // namespace

QPixmap keyPicture(KeyGlyph glyph, qreal devicePixelRatio) {
    QImage image(kKeySize * devicePixelRatio, QImage::Format_RGB32);
    image.fill(kKeyGround);
    image.setDevicePixelRatio(devicePixelRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    drawGlyph(painter, glyph);
    painter.end();
    return toPixmap(std::move(image), devicePixelRatio);
}

QPixmap closePicture(bool pressed, qreal devicePixelRatio) {
    const int pixels = qRound(kCloseSize.width() * devicePixelRatio);
    return toPixmap(closeImage(pressed, pixels, lineWidth(devicePixelRatio)), devicePixelRatio);
}

QPixmap logoPicture(qreal devicePixelRatio) {
    const int pixels = static_cast<int>(std::lround(kLogoShown * devicePixelRatio));
    return toPixmap(logoImage(pixels), devicePixelRatio);
}

}  // namespace quil::face
