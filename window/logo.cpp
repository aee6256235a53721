/*
 * Paints the logo across the whole widget, fetching the picture for the current ratio at each
 * paint.
 */
#include "window/logo.h"

#include <QPainter>

#include "window/device_pixels.h"
#include "window/pictures.h"

namespace quil::window {

Logo::Logo(QWidget* parent) : QWidget(parent), picture_(&logoPicture) {}

void Logo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Matters only when the picture's pixels and the target rectangle differ in size.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const DevicePixels device(painter);
    painter.drawPixmap(device.place(rect()), picture_.at(devicePixelRatioF()));
}

}  // namespace quil::window
