/*
 * Works with the X server directly, through the application's XCB connection. syncWindowPosition
 * asks the server where a window's origin really is on its root window, and writes that into the
 * QWindow's position, in logical pixels, when the two differ. keepInAboveBand asks the window
 * manager to add the above state to a visible window. Both return without acting when there is no
 * X11 connection or native window, or when the window is not visible.
 */
#include "ui/common/window_position.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace nuvar {

namespace {

// XCB replies are allocated with malloc and belong to the caller, so the unique_ptrs release them
// with free.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};

} // namespace

void syncWindowPosition(QWidget* window) {
    if (!window || !window->isVisible() || window->isMinimized())
        return;
    QWindow* handle = window->windowHandle();
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!handle || !x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const auto id = static_cast<xcb_window_t>(window->winId());
    // The root the window lives on: its own tree's root, whatever screen it is.
    const std::unique_ptr<xcb_get_geometry_reply_t, FreeReply> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr));
    if (!geometry)
        return;
    const std::unique_ptr<xcb_translate_coordinates_reply_t, FreeReply> origin(
        xcb_translate_coordinates_reply(
            connection, xcb_translate_coordinates(connection, id, geometry->root, 0, 0), nullptr));
    // Translating the window's point (0, 0) to the root gives the window's absolute origin,
    // without its frame.
    if (!origin)
        return;
    // The server counts device pixels; dividing by the ratio gives Qt's logical ones. For example,
    // 301 at ratio 2 is 150.5, which rounds to 151.
    const qreal ratio = handle->devicePixelRatio();
    const QPoint truth(int(std::lround(origin->dst_x / ratio)), int(std::lround(origin->dst_y / ratio)));
    // The position is written only when it differs, so a window already in step is left unchanged.
    if (truth != handle->position())
        handle->setPosition(truth);
}

void keepInAboveBand(QWidget* window) {
    QWindow* handle = window ? window->windowHandle() : nullptr;
    if (!handle || !window->isVisible())
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    xcb_connection_t* connection = x11->connection();
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    if (!screens.rem)
        return;
    // Each name is interned with only_if_exists set to 0, so the server creates the atom if it has
    // to; a failed request gives XCB_ATOM_NONE.
    const auto atom = [connection](const char* name) {
        const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    };
    // The state change as the window-manager conventions ask it: a client message to the root.
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = static_cast<xcb_window_t>(handle->winId());
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = 1; // add
    message.data.data32[1] = atom("_NET_WM_STATE_ABOVE");
    message.data.data32[3] = 1; // from an application
    // Sent to the first screen's root with the substructure masks, the event goes to the window
    // manager rather than to the window. data32[2], the slot for a second property, stays zero.
    xcb_send_event(connection, 0, screens.data->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    // The flush sends the request at once, since no reply is awaited here that would send it.
    xcb_flush(connection);
}

} // namespace nuvar
