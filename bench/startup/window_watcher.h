// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <sys/types.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>

namespace quil::bench {

// What became of a started program's window; an empty time did not come in time.
struct WindowTimes {
    std::optional<std::chrono::steady_clock::time_point> mapped;
    std::optional<std::chrono::steady_clock::time_point> firstFrame;  // its first damage
    std::optional<std::chrono::steady_clock::time_point> painted;     // its last before idle
};

// Our own client on the display: it hears about every top-level window through
// SubstructureNotify on the root and puts a damage object on each new one as soon as it is
// created, so no frame can be painted before it is watched. Times are taken when an event is
// read, which happens at once since the watcher blocks in poll() on the connection.
//
// The first damage after the map is the first frame as the screen shows it. For a window with a
// background (xcalc, any Xt program) that is the server filling blank boxes while it maps, for
// Qt's windows (background None) the program's own first picture. The last damage before the
// window went quiet is when its complete first picture stood, for both kinds alike.
class WindowWatcher {
  public:
    explicit WindowWatcher(const std::string& display);  // throws std::runtime_error
    WindowWatcher(const WindowWatcher&) = delete;
    WindowWatcher& operator=(const WindowWatcher&) = delete;
    ~WindowWatcher();

    // Forgets the windows seen so far: call right before the candidate is started.
    void arm();
    // Waits for the first top-level window created since arm() that gets mapped and belongs to
    // the process (by _NET_WM_PID; a window without one counts as its own), then for its first
    // damage, then until it has had no damage for `quiet`. The timeout is for the first damage.
    WindowTimes watch(pid_t pid, std::chrono::milliseconds timeout,
                      std::chrono::milliseconds quiet);

  private:
    struct Progress;

    void handle(const xcb_generic_event_t& event, std::chrono::steady_clock::time_point at,
                Progress& progress);
    void onMap(const xcb_map_notify_event_t& mapped, std::chrono::steady_clock::time_point at,
               Progress& progress);
    void onDamage(const xcb_damage_notify_event_t& damaged,
                  std::chrono::steady_clock::time_point at, Progress& progress);
    void track(xcb_window_t window);
    bool belongsTo(xcb_window_t window, pid_t pid);
    // The next event, or nothing when none came before the deadline.
    xcb_generic_event_t* nextEvent(std::chrono::steady_clock::time_point deadline);

    xcb_connection_t* connection_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    xcb_atom_t netWmPid_ = XCB_NONE;
    std::uint8_t damageNotify_ = 0;
    std::unordered_set<xcb_window_t> windows_;  // new top-level windows, each with a damage object
};

}  // namespace quil::bench
