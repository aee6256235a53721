/*
 * Feeds hand-built X events to a StateEchoFilter and checks which ones it keeps from Qt, which
 * nativeEventFilter reports by returning true. offer() turns a Notice into the raw bytes of an
 * event. The table test passes the notices of a case through one filter in order, because the
 * answer depends on what came before: how many echoes were already kept and whether the window has
 * been mapped.
 */
#include "window/desktop/state_echo_filter.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <cstring>
#include <vector>

namespace quil::window {
namespace {

constexpr xcb_window_t kWindow = 0x1200007;
constexpr xcb_window_t kOtherWindow = 0x1400003;
constexpr xcb_atom_t kState = 321;
constexpr xcb_atom_t kOtherProperty = 39;  // WM_NAME

// The defaults describe an ordinary event for the filtered window, so a case spells out the window
// or the sent flag just where it matters.
struct Notice {
    enum Kind { StateWritten, StateDeleted, OtherPropertyWritten, Mapped } kind;
    xcb_window_t window = kWindow;
    bool sent = false;  // came through SendEvent
};

// The event as the X server sends it: every event is 32 bytes (and xcb adds a sequence number).
bool offer(StateEchoFilter& filter, const Notice& notice) {
    // Has the size and alignment of the generic event and starts as zeros, so the bytes after the
    // shorter specific event copied into it are defined.
    alignas(xcb_generic_event_t) unsigned char event[sizeof(xcb_generic_event_t)] = {};
    if (notice.kind == Notice::Mapped) {
        xcb_map_notify_event_t map{};
        map.response_type = XCB_MAP_NOTIFY;
        map.window = notice.window;
        std::memcpy(event, &map, sizeof map);
    } else {
        xcb_property_notify_event_t property{};
        property.response_type = XCB_PROPERTY_NOTIFY;
        property.window = notice.window;
        property.atom = notice.kind == Notice::OtherPropertyWritten ? kOtherProperty : kState;
        property.state =
            notice.kind == Notice::StateDeleted ? XCB_PROPERTY_DELETE : XCB_PROPERTY_NEW_VALUE;
        std::memcpy(event, &property, sizeof property);
    }
    if (notice.sent) {
        // The top bit of the response type marks an event that came through SendEvent: a property
        // notice, type 28, arrives as 156, and the filter has to ignore the bit to recognise it.
        event[0] |= 0x80;
    }
    qintptr result = 0;
    return filter.nativeEventFilter(QByteArrayLiteral("xcb_generic_event_t"), event, &result);
}

TEST(StateEchoFilterTest, KeepsTheEchoesOfTheStateFromQtUntilTheFirstMap) {
    using N = Notice;
    const struct {
        const char* name;
        std::vector<Notice> notices;
        std::vector<bool> kept;
    } cases[] = {
        {"the two echoes, then a change of the window manager's",
         {{N::StateWritten}, {N::StateWritten}, {N::StateWritten}},
         {true, true, false}},
        {"another window's state", {{N::StateWritten, kOtherWindow}}, {false}},
        {"another property", {{N::OtherPropertyWritten}, {N::StateWritten}}, {false, true}},
        {"a deletion of the state", {{N::StateDeleted}, {N::StateWritten}}, {false, true}},
        {"the window's first map ends it",
         {{N::StateWritten}, {N::Mapped}, {N::StateWritten}},
         {true, false, false}},
        {"another window's map does not",
         {{N::Mapped, kOtherWindow}, {N::StateWritten}},
         {false, true}},
        {"a notice sent by a client counts as well", {{N::StateWritten, kWindow, true}}, {true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new filter for each case, as its state must not carry over. It is told to expect 2
        // echoes, so the third write of the first case reaches Qt.
        StateEchoFilter filter(kWindow, kState, 2);
        std::vector<bool> kept;
        for (const Notice& notice : c.notices) {
            kept.push_back(offer(filter, notice));
        }
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(StateEchoFilterTest, LeavesMessagesOfAnotherWindowSystemAlone) {
    StateEchoFilter filter(kWindow, kState, 2);
    // The state field left at zero means XCB_PROPERTY_NEW_VALUE, so under the xcb name this event
    // would be kept; the type name alone makes the difference.
    xcb_property_notify_event_t event{};
    event.response_type = XCB_PROPERTY_NOTIFY;
    event.window = kWindow;
    event.atom = kState;
    qintptr result = 0;
    EXPECT_FALSE(
        filter.nativeEventFilter(QByteArrayLiteral("windows_generic_MSG"), &event, &result));
}

}  // namespace
}  // namespace quil::window
