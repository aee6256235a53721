// SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/desktop/wayland_activation.h"

#include <wayland-client.h>

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QWindow>
#include <cstring>

#include "xdg-activation-v1-client-protocol.h"

namespace quil::desktop {

namespace {

// Passes a launcher's activation token to the Wayland compositor over Qt's own connection.
// activateWithToken() gets the display and surface from Qt and creates a separate event queue;
// bindOnQueue() makes one round trip on it, during which bindActivation() stores the compositor's
// activation global. The registry and the activation object are destroyed before their queue.
void bindActivation(void* data, wl_registry* registry, uint32_t name, const char* interface,
                    uint32_t /*version*/) {
    auto* activation = static_cast<xdg_activation_v1**>(data);
    // The first match is kept; overwriting it with a second would leak the first proxy.
    if (*activation == nullptr && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        *activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    }
}

// libwayland needs a function for each event that arrives, even where there is nothing to do.
void ignoreRemoval(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

constexpr wl_registry_listener kActivationListener{bindActivation, ignoreRemoval};

// Qt's connection and the window's surface, both null when Qt is not on Wayland.
struct WaylandHandles {
    wl_display* display = nullptr;
    wl_surface* surface = nullptr;
};

WaylandHandles waylandHandles(QWindow& window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    // The name may carry a suffix, as in "wayland-egl", so only its start is compared.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        native == nullptr) {
        return {};
    }
    return {static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display")),
            static_cast<wl_surface*>(native->nativeResourceForWindow("surface", &window))};
}

// A registry of our own on the queue, and the compositor's activation global bound on it: null
// when the compositor has none.
xdg_activation_v1* bindOnQueue(wl_display* display, wl_event_queue* queue) {
    // The wrapper carries the queue, so Qt's own display proxy keeps its queue. The registry
    // inherits the queue at creation, which leaves no moment when its events could land on Qt's.
    auto* wrapped = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(wrapped), queue);
    wl_registry* registry = wl_display_get_registry(wrapped);
    wl_proxy_wrapper_destroy(wrapped);
    xdg_activation_v1* activation = nullptr;
    wl_registry_add_listener(registry, &kActivationListener, &activation);
    // Once the round trip returns, the existing globals have been announced, so a null here means
    // there is none to bind. On failure a proxy already bound is released.
    if (wl_display_roundtrip_queue(display, queue) < 0 && activation != nullptr) {
        xdg_activation_v1_destroy(activation);
        activation = nullptr;
    }
    // The listener holds the address of a local variable, so the registry must go before this
    // function returns.
    wl_registry_destroy(registry);
    return activation;
}

}  // namespace

bool activateWithToken(QWindow& window, const QByteArray& token) {
    const WaylandHandles handles = waylandHandles(window);
    if (handles.display == nullptr || handles.surface == nullptr) {
        return false;
    }
    wl_event_queue* queue = wl_display_create_queue(handles.display);
    xdg_activation_v1* activation = bindOnQueue(handles.display, queue);
    // True means that the request was sent, not that the compositor granted it.
    const bool asked = activation != nullptr;
    if (asked) {
        xdg_activation_v1_activate(activation, token.constData(), handles.surface);
        xdg_activation_v1_destroy(activation);
        wl_display_flush(handles.display);
    }
    // The queue goes last, after the proxies attached to it.
    wl_event_queue_destroy(queue);
    return asked;
}

}  // namespace quil::desktop
