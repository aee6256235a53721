#include "window/face/pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <utility>

#include "window/face/device_pixels.h"

namespace quil::window {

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
        return QRect(QPoint(at(left), at(top)), QPoint(at(right) - 1, at(bottom) - 1));
    }
    QPointF point(qreal x, qreal y) const { return {x * scale(), y * scale()}; }
    int line() const { return std::max(1, static_cast<int>(std::lround(pixels / 32.0))); }
};

QImage blankImage(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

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

// Logo: a document window under a large check mark.

void drawDocumentWindow(QPainter& painter, const Grid& grid) {
    const QRect frame = grid.rect(0.5, 1, 12, 15);
    const int line = grid.line();
    painter.fillRect(frame, QColor(0x40, 0x40, 0x40));
    const QRect inside = frame.adjusted(line, line, -line, -line);
    painter.fillRect(inside, Qt::white);
    QRect title = inside;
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
    const qreal width = std::max(2.0, 2.8 * grid.scale() - 1);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kCheckEdge), width + 2 * grid.line(), Qt::SolidLine, Qt::RoundCap,
                        Qt::RoundJoin));
    painter.drawPolyline(mark);
    painter.setPen(QPen(QColor(kCheckGreen), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(mark);
}

// Window icon: a certificate with a seal, drawn without smoothing so that it keeps its palette.

void drawSheet(QPainter& painter, const Grid& grid) {
    const int line = grid.line();
    const QRect sheet = grid.rect(0, 2, 15, 13);
    painter.fillRect(sheet.translated(line, line), QColor(kGrey));
    painter.fillRect(sheet, QColor(kBlack));
    painter.fillRect(sheet.adjusted(line, line, -line, -line), QColor(kWhite));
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
    painter.drawPolygon(QPolygonF({grid.point(13, 11), grid.point(11.2, 12), grid.point(12.6, 15.6),
                                   grid.point(13.6, 14.6), grid.point(14.8, 15)}));
}

void drawSeal(QPainter& painter, const Grid& grid) {
    const QPointF centre = grid.point(11.5, 10.5);
    const qreal radius = 3.5 * grid.scale();
    const std::array<std::pair<qreal, QRgb>, 3> rings{
        {{radius, kOlive}, {radius - grid.line(), kYellow}, {radius * 0.45, kRed}}};
    for (const auto& [ringRadius, colour] : rings) {
        QPainterPath disk;
        disk.addEllipse(centre, ringRadius, ringRadius);
        painter.fillPath(disk, QColor(colour));
    }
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

QImage logoImage(int pixels) {
    const Grid grid{pixels};
    QImage image = blankImage(QSize(pixels, pixels));
    QPainter painter(&image);
    drawDocumentWindow(painter, grid);
    painter.setRenderHint(QPainter::Antialiasing);
    drawCheckMark(painter, grid);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

void paintIcon(QPainter& painter, int pixels) {
    const Grid grid{pixels};
    drawSheet(painter, grid);
    drawRibbons(painter, grid);
    drawSeal(painter, grid);
}

QImage iconImage(int pixels) {
    QImage image = blankImage(QSize(pixels, pixels));
    QPainter painter(&image);
    paintIcon(painter, pixels);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QIcon windowIcon() {
    QIcon icon;
    for (const int pixels : {16, 32, 48}) {
        icon.addPixmap(QPixmap::fromImage(iconImage(pixels)));
    }
    return icon;
}

}  // namespace quil::window
