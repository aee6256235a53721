#pragma once

#include <QObject>
#include <QPointF>
#include <optional>
#include <string>

#include "window/drag.h"
#include "window/face/twips.h"

class QWidget;

namespace quil::desktop {
class NativeWindowWatch;
}  // namespace quil::desktop

namespace quil::window {

// Keeps the window's place in the position file: loads it at the start, saves it at the close,
// at the end of a session and when another client destroys the window. Where the window cannot
// place itself (Wayland), the file is neither read nor written. Until the window manager has said
// where the window is, a close saves the place the X server reports for it, and while it is not
// even mapped, nothing; the other saves write nothing before the place is known.
class PlaceKeeper : public QObject {
    Q_OBJECT

  public:
    PlaceKeeper(QWidget& window, face::Dpi dpi, std::string stateDirectory, DragAnchor& anchor);

    // Before the window is first shown: moves it to the stored place when that can be reached.
    void loadPlace();
    // Once the window is shown: follows what the X server says of it (X11 only).
    void watchWindow();
    // At the close: saves where the window is now.
    void saveAtClose();
    // Saves the window's last known place, taken from its moves, unless it is saved already:
    // for the end of a session, when the display may be gone. Asks the display nothing.
    void saveLastPlace();
    // The window has moved.
    void moved();
    // Whether the window, once mapped, has since been unmapped, as another client may do without
    // Qt knowing (X11 only; false elsewhere).
    bool unmappedSinceShown() const;

  signals:
    // Another client destroyed the window; its last known place is saved.
    void windowGone();

  private:
    // Whether the window was moved to a stored place.
    bool moveToStoredPlace();
    // The window's upper-left corner at the close, nothing while no place is known.
    std::optional<QPointF> placeAtClose() const;
    void writePosition(float left, float top);

    QWidget& window_;
    face::Dpi dpi_;
    DragAnchor& anchor_;
    std::string positionPath_;
    std::string stateDirectory_;
    bool placesItself_;   // false: the compositor moves the window
    float lastLeft_ = 0;  // the window's place at its last move, twips
    float lastTop_ = 0;
    bool placeUnsaved_ = false;  // the window has moved since the last save
    bool placeKnown_ = true;     // false: the window manager has not yet told where it is
    desktop::NativeWindowWatch* nativeWatch_ = nullptr;  // X11 only
};

}  // namespace quil::window
