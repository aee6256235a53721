// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/window_visual.h"

#include <QCoreApplication>
#include <QWindow>
#include <memory>

#include "window/desktop/x11_connection.h"

namespace quil::desktop {

namespace {

// Finds out whether Qt can paint in the X visual of a native window, and words the message for
// when it cannot. The setup data that xcb keeps from connecting is walked first, by screen, depth
// and visual. If it lists a visual that qtDrawsIn rejects, the server is asked which visual the
// window has, and a second walk looks that id up. Visual gathers what the test needs, since xcb's
// own visual record holds neither the depth nor the bits per pixel.
struct Visual {
    int depth = 0;
    int bitsPerPixel = 0;
    uint8_t visualClass = 0;
};

// The server lists pixel sizes by depth, apart from the visuals. A depth without a format gives 0,
// which passes neither size test in qtDrawsIn, so such a visual counts as undrawable unless its
// depth is 8.
int bitsPerPixel(const xcb_setup_t* setup, int depth) {
    for (auto format = xcb_setup_pixmap_formats_iterator(setup); format.rem;
         xcb_format_next(&format)) {
        if (format.data->depth == depth) {
            return format.data->bits_per_pixel;
        }
    }
    return 0;
}

// Calls found(visual) for each visual of every screen until it returns true; whether one did.
template <typename Found>
bool anyVisual(const xcb_setup_t* setup, Found found) {
    for (auto screen = xcb_setup_roots_iterator(setup); screen.rem; xcb_screen_next(&screen)) {
        for (auto depth = xcb_screen_allowed_depths_iterator(screen.data); depth.rem;
             xcb_depth_next(&depth)) {
            for (auto visual = xcb_depth_visuals_iterator(depth.data); visual.rem;
                 xcb_visualtype_next(&visual)) {
                if (found(*visual.data,
                          Visual{depth.data->depth, bitsPerPixel(setup, depth.data->depth),
                                 visual.data->_class})) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool qtDrawsIn(const Visual& visual) {
    if (visual.depth == 8) {
        return visual.visualClass == XCB_VISUAL_CLASS_GRAY_SCALE;
    }
    const bool trueColour = visual.visualClass == XCB_VISUAL_CLASS_TRUE_COLOR ||
                            visual.visualClass == XCB_VISUAL_CLASS_DIRECT_COLOR;
    // Depth and pixel size must both fit: depth 24 stored in 32 bits passes, depth 24 packed in 24
    // bits does not.
    const bool wordPixels = visual.bitsPerPixel == 32 &&
                            (visual.depth == 24 || visual.depth == 30 || visual.depth == 32);
    const bool shortPixels =
        visual.bitsPerPixel == 16 && (visual.depth == 15 || visual.depth == 16);
    return trueColour && (wordPixels || shortPixels);
}

}  // namespace

std::optional<int> undrawableDepth(const QWindow& window) {
    xcb_connection_t* connection = x11Connection();
    const xcb_setup_t* setup = connection != nullptr ? xcb_get_setup(connection) : nullptr;
    // Nearly every server offers only visuals Qt draws in: then nothing need be asked.
    if (setup == nullptr || !anyVisual(setup, [](const xcb_visualtype_t&, const Visual& visual) {
            return !qtDrawsIn(visual);
        })) {
        return std::nullopt;
    }
    const std::unique_ptr<xcb_get_window_attributes_reply_t, FreeDeleter> attributes(
        xcb_get_window_attributes_reply(
            connection,
            xcb_get_window_attributes(connection, static_cast<xcb_window_t>(window.winId())),
            nullptr));
    // Stays empty, as if Qt could draw, when the server returns no attributes or the setup lists
    // no visual with the window's id.
    std::optional<int> undrawable;
    if (attributes) {
        anyVisual(setup, [&](const xcb_visualtype_t& type, const Visual& visual) {
            if (type.visual_id != attributes->visual) {
                return false;
            }
            if (!qtDrawsIn(visual)) {
                undrawable = visual.depth;
            }
            // The id is found, so the walk ends here whether or not Qt can draw in it.
            return true;
        });
    }
    return undrawable;
}

std::string undrawableDepthLine(int depth) {
    return QCoreApplication::translate(
               "WindowVisual",
               "sevrondale-quilnorth: cannot draw in the colours of a screen of depth %1; Qt "
               "draws in true colour at depths 15 to 32, and in grey at depth 8")
               .arg(depth)
               .toStdString() +
           "\n";
}

}  // namespace quil::desktop
