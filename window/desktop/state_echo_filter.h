#pragma once

#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>

namespace quil::window {

// Qt reads a window's _NET_WM_STATE back from the X server at every notice that it changed. The
// state written while the window waits for its first map, first by TaskbarState and then again by
// Qt's own merge as it maps the window, comes back as notices that tell Qt nothing new; each
// would cost a wait for the server before the first frame. This filter keeps that many notices
// from Qt and stands aside at the window's first map, so that no later change goes unseen.
class StateEchoFilter : public QAbstractNativeEventFilter {
  public:
    StateEchoFilter(xcb_window_t window, xcb_atom_t state, int echoes);

    // Takes an xcb event; true for a notice that is one of the echoes.
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    xcb_window_t window_;
    xcb_atom_t state_;
    int echoes_;
};

}  // namespace quil::window
