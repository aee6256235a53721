#pragma once

class QWindow;

namespace quil::window {

// Marks the native window as kept out of the taskbar and the pager. Call it before every show,
// while the window is not mapped; it does nothing on platforms other than X11.
void keepOffTaskbar(QWindow& window);

}  // namespace quil::window
