// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/startup/window_watcher.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace quil::bench {

namespace {

using Clock = std::chrono::steady_clock;

// Turns the X server's events into the times at which a started program's window was mapped, first
// damaged and last damaged. One connection serves many starts: arm() clears what an earlier start
// left and must run before the program is spawned, then watch() reads events until the window goes
// quiet or time runs out. New top-level windows get a damage object on creation and are kept in
// windows_; the first of them to be mapped that passes the pid check is the one timed. Times are
// taken from the steady clock as events are read.
struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// Creates the atom if no client has used the name yet; without a reply the result is XCB_NONE.
xcb_atom_t internAtom(xcb_connection_t* connection, const std::string& name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection,
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str()),
        nullptr));
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_NONE);
}

std::uint8_t damageFirstEvent(xcb_connection_t* connection) {
    // Owned by xcb's cache and must not be freed, hence no Reply around it.
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    if (extension == nullptr || extension->present == 0) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    // The extension requires a client to negotiate the version before its other requests.
    Reply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    if (!version) {
        throw std::runtime_error("DAMAGE did not answer its version query");
    }
    // The server assigns extension event codes at run time, so the code is a base plus an offset.
    return static_cast<std::uint8_t>(extension->first_event + XCB_DAMAGE_NOTIFY);
}

}  // namespace

struct WindowWatcher::Progress {
    pid_t pid = 0;
    // XCB_NONE until onMap picks a window; that choice then holds for the whole watch.
    xcb_window_t window = XCB_NONE;
    WindowTimes times;
};

WindowWatcher::WindowWatcher(const std::string& display) {
    int screenNumber = 0;
    connection_ = xcb_connect(display.c_str(), &screenNumber);
    if (xcb_connection_has_error(connection_) != 0) {
        // xcb_connect returns an object even on failure, and that too has to be released.
        xcb_disconnect(connection_);
        throw std::runtime_error("cannot connect to display " + display);
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    root_ = screens.data->root;
    try {
        damageNotify_ = damageFirstEvent(connection_);
    } catch (...) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        xcb_disconnect(connection_);
        throw;
    }
    netWmPid_ = internAtom(connection_, "_NET_WM_PID");
    // Reports creation, mapping and destruction of the root's direct children.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
}

WindowWatcher::~WindowWatcher() {
    xcb_disconnect(connection_);
}

void WindowWatcher::arm() {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        std::free(event);
    }
    windows_.clear();
}

WindowTimes WindowWatcher::watch(pid_t pid, std::chrono::milliseconds timeout,
                                 std::chrono::milliseconds quiet) {
    // Holds until the first damage; being mapped does not extend it. With a timeout of 20000 ms
    // and a quiet time of 300 ms, damage at 500 and last at 620 makes watch return at 920 with
    // painted at 620.
    const Clock::time_point giveUp = Clock::now() + timeout;
    Progress progress;
    progress.pid = pid;
    while (true) {
        // A window that never goes quiet is taken as it is one timeout after its first damage.
        const Clock::time_point deadline =
            progress.times.painted
                ? std::min(*progress.times.painted + quiet, *progress.times.firstFrame + timeout)
                : giveUp;
        Reply<xcb_generic_event_t> event(nextEvent(deadline));
        if (!event) {
            // Fields left empty tell the caller how far the window got.
            return progress.times;
        }
        handle(*event, Clock::now(), progress);
    }
}

void WindowWatcher::handle(const xcb_generic_event_t& event, Clock::time_point at,
                           Progress& progress) {
    // The top bit marks events sent by another client. Errors arrive as type 0 and match no
    // branch, so a window that vanished before its damage object was made is ignored.
    const std::uint8_t type = event.response_type & 0x7F;
    if (type == XCB_CREATE_NOTIFY) {
        const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        // Override-redirect windows, such as menus and tooltips, are not candidates.
        if (created.parent == root_ && created.override_redirect == 0) {
            track(created.window);
        }
    } else if (type == XCB_DESTROY_NOTIFY) {
        windows_.erase(reinterpret_cast<const xcb_destroy_notify_event_t&>(event).window);
    } else if (type == XCB_MAP_NOTIFY) {
        onMap(reinterpret_cast<const xcb_map_notify_event_t&>(event), at, progress);
    } else if (type == damageNotify_) {
        onDamage(reinterpret_cast<const xcb_damage_notify_event_t&>(event), at, progress);
    }
}

void WindowWatcher::onMap(const xcb_map_notify_event_t& mapped, Clock::time_point at,
                          Progress& progress) {
    // The pid check comes last because it waits for a server reply.
    if (progress.window != XCB_NONE || mapped.event != root_ || !windows_.contains(mapped.window) ||
        !belongsTo(mapped.window, progress.pid)) {
        return;
    }
    progress.window = mapped.window;
    progress.times.mapped = at;
}

void WindowWatcher::onDamage(const xcb_damage_notify_event_t& damaged, Clock::time_point at,
                             Progress& progress) {
    if (progress.window == XCB_NONE || damaged.drawable != progress.window) {
        return;
    }
    // Set together with painted on the first damage, so watch may read firstFrame whenever painted
    // is set.
    if (!progress.times.firstFrame) {
        progress.times.firstFrame = at;
    }
    progress.times.painted = at;
}

// The server frees the damage object with its window.
void WindowWatcher::track(xcb_window_t window) {
    const xcb_damage_damage_t damage = xcb_generate_id(connection_);
    // Raw rectangles report each drawing without the client having to clear the damage region in
    // between.
    xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // Waiting in nextEvent does not send buffered requests, so without this the first paint could
    // be missed.
    xcb_flush(connection_);
    windows_.insert(window);
}

bool WindowWatcher::belongsTo(xcb_window_t window, pid_t pid) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, window, netWmPid_, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    // A program that sets no usable pid property is accepted; only a different pid rules a window
    // out.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4) {
        return true;
    }
    return *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) ==
           static_cast<std::uint32_t>(pid);
}

xcb_generic_event_t* WindowWatcher::nextEvent(Clock::time_point deadline) {
    while (true) {
        // Checked before waiting, since xcb may have queued events while reading a reply, and the
        // socket would then not become readable for them.
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            return event;
        }
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("lost the connection to the X server");
        }
        // Rounded up, so 0.4 ms left still waits 1 ms instead of ending early.
        const auto left =
            std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) {
            return nullptr;
        }
        pollfd watched{xcb_get_file_descriptor(connection_), POLLIN, 0};
        // The result is not needed: data, a timeout or a signal all lead back to the checks above.
        poll(&watched, 1, static_cast<int>(left));
    }
}

}  // namespace quil::bench
