#include "window/place_keeper.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

#include "position/position_file.h"
#include "window/controls/form_layout.h"
#include "window/desktop/device_place.h"
#include "window/desktop/native_window_watch.h"
#include "window/desktop/place_correction.h"
#include "window/desktop/x11_connection.h"
#include "window/wording.h"

namespace quil::window {

PlaceKeeper::PlaceKeeper(QWidget& window, face::Dpi dpi, std::string stateDirectory,
                         DragAnchor& anchor)
    : window_(window),
      dpi_(dpi),
      anchor_(anchor),
      stateDirectory_(std::move(stateDirectory)),
      placesItself_(placesItself(QGuiApplication::platformName())) {}

// Where the compositor places the window, the program never learns where it is; the file
// keeps the last place from a platform where the window places itself.
void PlaceKeeper::loadPlace() {
    if (placesItself_ && moveToStoredPlace()) {
        desktop::PlaceCorrection::keepAskedPlace(window_,
                                                 QPointF(face::toPixelsExactly(anchor_.x, dpi_.x),
                                                         face::toPixelsExactly(anchor_.y, dpi_.y)));
    }
}

bool PlaceKeeper::moveToStoredPlace() {
    positionPath_ = position::positionPath(stateDirectory_);
    if (!position::loadPosition(positionPath_, anchor_.x, anchor_.y)) {
        return false;
    }
    // Only the screens of the window's own X screen can show it.
    std::vector<position::ScreenArea> screens;
    for (const QScreen* screen : desktop::windowScreen(window_).virtualSiblings()) {
        const QRect area = screen->availableGeometry();
        screens.push_back({face::toTwips(area.x(), dpi_.x), face::toTwips(area.y(), dpi_.y),
                           face::toTwips(area.width(), dpi_.x),
                           face::toTwips(area.height(), dpi_.y)});
    }
    // The title strip reaches from the window's top edge, across the frame, down to the bottom of
    // the title; 32 pixels of it give a grip.
    const position::TitleStrip strip{
        face::toTwips(window_.frameGeometry().width(), dpi_.x),
        controls::kFrameTwips + controls::kLabel1Place.top + controls::kLabel1Place.height,
        face::toTwips(32, dpi_.x)};
    if (!position::isReachable(anchor_.x, anchor_.y, strip, screens)) {
        return false;
    }
    window_.move(face::toPixels(anchor_.x, dpi_.x), face::toPixels(anchor_.y, dpi_.y));
    return true;
}

void PlaceKeeper::watchWindow() {
    if (!placesItself_ || desktop::x11Connection() == nullptr) {
        return;
    }
    placeKnown_ = false;
    nativeWatch_ = new desktop::NativeWindowWatch(window_.winId(), &window_);
    connect(nativeWatch_, &desktop::NativeWindowWatch::windowConfigured, this,
            [this] { placeKnown_ = true; });
    // Nothing of the window may be touched any more.
    connect(nativeWatch_, &desktop::NativeWindowWatch::windowDestroyed, this, [this] {
        saveLastPlace();
        emit windowGone();
    });
}

void PlaceKeeper::saveAtClose() {
    if (!placesItself_) {
        return;
    }
    const std::optional<QPointF> corner = placeAtClose();
    if (!corner) {
        return;  // the file keeps the place of the last start
    }
    anchor_.x = static_cast<float>(face::toTwips(corner->x(), dpi_.x));
    anchor_.y = static_cast<float>(face::toTwips(corner->y(), dpi_.y));
    writePosition(anchor_.x, anchor_.y);
}

// The place the X server reports, in device pixels, is exact where Qt's is rounded to whole
// device-independent pixels, which at 125 % or 150 % can lie a device pixel off. Qt's place is
// the newer one while a move it asked for has not been made yet.
std::optional<QPointF> PlaceKeeper::placeAtClose() const {
    const QRect frame = window_.frameGeometry();
    const std::optional<QPoint> mapped =
        nativeWatch_ != nullptr ? nativeWatch_->placeWhenMapped() : std::nullopt;
    if (!mapped) {
        return placeKnown_ ? std::optional<QPointF>(frame.topLeft()) : std::nullopt;
    }
    const QPointF exact = desktop::toIndependentPixels(*mapped, desktop::desktopScales(window_));
    if (!placeKnown_) {
        return exact;
    }
    const QPoint client = window_.geometry().topLeft();
    if (exact.toPoint() != client) {
        return QPointF(frame.topLeft());
    }
    return exact + QPointF(frame.topLeft() - client);
}

void PlaceKeeper::saveLastPlace() {
    if (placesItself_ && placeKnown_ && placeUnsaved_) {
        writePosition(lastLeft_, lastTop_);
    }
}

void PlaceKeeper::moved() {
    const QRect frame = window_.frameGeometry();
    lastLeft_ = static_cast<float>(face::toTwips(frame.x(), dpi_.x));
    lastTop_ = static_cast<float>(face::toTwips(frame.y(), dpi_.y));
    placeUnsaved_ = true;
}

bool PlaceKeeper::unmappedSinceShown() const {
    return nativeWatch_ != nullptr && nativeWatch_->unmappedSinceShown();
}

void PlaceKeeper::writePosition(float left, float top) {
    placeUnsaved_ = false;
    if (const auto saved = position::savePosition(positionPath_, left, top); !saved) {
        std::fputs(position::saveFailureLine(positionPath_, saved, inTheUsersLanguage).c_str(),
                   stderr);
    }
}

}  // namespace quil::window
