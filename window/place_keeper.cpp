// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
#include "window/desktop/place_correction.h"
#include "window/desktop/shown_window_watch.h"
#include "window/drag.h"
#include "window/wording.h"

namespace quil::window {

PlaceKeeper::PlaceKeeper(QWidget& window, face::Dpi dpi, std::string stateDirectory,
                         const desktop::ShownWindowWatch& watch)
    : window_(window),
      dpi_(dpi),
      watch_(watch),
      stateDirectory_(std::move(stateDirectory)),
      placesItself_(placesItself(QGuiApplication::platformName())) {}

// Where the compositor places the window, the program never learns where it is; the file
// keeps the last place from a platform where the window places itself.
std::optional<StoredPlace> PlaceKeeper::loadPlace() {
    if (!placesItself_) {
        return std::nullopt;
    }
    positionPath_ = position::positionPath(stateDirectory_);
    StoredPlace stored;
    if (!position::loadPosition(positionPath_, stored.left, stored.top)) {
        return std::nullopt;
    }
    if (isReachable(stored)) {
        window_.move(face::toPixels(stored.left, dpi_.x), face::toPixels(stored.top, dpi_.y));
        desktop::PlaceCorrection::keepAskedPlace(
            window_, QPointF(face::toPixelsExactly(stored.left, dpi_.x),
                             face::toPixelsExactly(stored.top, dpi_.y)));
    }
    return stored;
}

bool PlaceKeeper::isReachable(StoredPlace place) const {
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
    return position::isReachable(place.left, place.top, strip, screens);
}

std::optional<StoredPlace> PlaceKeeper::saveAtClose() {
    if (!placesItself_) {
        return std::nullopt;
    }
    const std::optional<QPointF> corner = watch_.placeNow();
    if (!corner) {
        return std::nullopt;  // the file keeps the place of the last start
    }
    const StoredPlace place{static_cast<float>(face::toTwips(corner->x(), dpi_.x)),
                            static_cast<float>(face::toTwips(corner->y(), dpi_.y))};
    writePosition(place);
    return place;
}

void PlaceKeeper::saveLastPlace() {
    if (placesItself_ && watch_.placeKnown() && placeUnsaved_) {
        writePosition(lastPlace_);
    }
}

void PlaceKeeper::moved() {
    const QRect frame = window_.frameGeometry();
    lastPlace_ = {static_cast<float>(face::toTwips(frame.x(), dpi_.x)),
                  static_cast<float>(face::toTwips(frame.y(), dpi_.y))};
    placeUnsaved_ = true;
}

void PlaceKeeper::writePosition(StoredPlace place) {
    placeUnsaved_ = false;
    if (const auto saved = position::savePosition(positionPath_, place.left, place.top); !saved) {
        std::fputs(position::saveFailureLine(positionPath_, saved, inTheUsersLanguage).c_str(),
                   stderr);
    }
}

}  // namespace quil::window
