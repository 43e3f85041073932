#include "ui/common/window_position.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <memory>

namespace nuvar {

namespace {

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
    if (!origin)
        return;
    const qreal ratio = handle->devicePixelRatio();
    const QPoint truth(int(std::lround(origin->dst_x / ratio)), int(std::lround(origin->dst_y / ratio)));
    if (truth != handle->position())
        handle->setPosition(truth);
}

} // namespace nuvar
