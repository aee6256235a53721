// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "window/face/twips.h"

class QWidget;

namespace quil::desktop {
class ShownWindowWatch;
}  // namespace quil::desktop

namespace quil::window {

// The window's outer upper-left corner in twips, as the position file keeps it.
struct StoredPlace {
    float left = 0;
    float top = 0;
};

// Keeps the window's place in the position file: loads it at the start, saves it at the close
// and, from the window's last move, at the end of a session or when the window is gone. Where
// the window cannot place itself (Wayland), the file is neither read nor written. A close saves
// the place the watch knows now, and nothing while it knows none; the other saves write nothing
// before the window manager has said where the window is.
class PlaceKeeper {
  public:
    PlaceKeeper(QWidget& window, face::Dpi dpi, std::string stateDirectory,
                const desktop::ShownWindowWatch& watch);

    // Before the window is first shown: moves it to the stored place when that can be reached.
    // Returns the place read from the file, reachable or not; nothing without one.
    std::optional<StoredPlace> loadPlace();
    // At the close: saves where the window is now, and returns that place; nothing when no
    // place was saved.
    std::optional<StoredPlace> saveAtClose();
    // Saves the window's last known place, taken from its moves, unless it is saved already:
    // for the end of a session, when the display may be gone. Asks the display nothing.
    void saveLastPlace();
    // The window has moved.
    void moved();

  private:
    // Whether the window can be shown at the place without losing its title strip.
    bool isReachable(StoredPlace place) const;
    void writePosition(StoredPlace place);

    QWidget& window_;
    face::Dpi dpi_;
    const desktop::ShownWindowWatch& watch_;
    std::string positionPath_;
    std::string stateDirectory_;
    bool placesItself_;          // false: the compositor moves the window
    StoredPlace lastPlace_;      // the window's place at its last move
    bool placeUnsaved_ = false;  // the window has moved since the last save
};

}  // namespace quil::window
