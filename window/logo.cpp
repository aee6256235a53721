#include "window/logo.h"

#include <QPainter>

#include "window/pictures.h"

namespace quil::window {

Logo::Logo(QWidget* parent) : QWidget(parent), picture_(&logoPicture) {}

void Logo::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), picture_.at(devicePixelRatioF()));
}

}  // namespace quil::window
