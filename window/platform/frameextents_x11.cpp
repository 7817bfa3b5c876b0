/*
 * Asks an X11 window manager for the frame it will draw and waits briefly for the answer. It looks
 * first for a connection, then for a window manager that lists the request as supported; only then
 * is the message sent and the window's property polled. Every reply is waited for, so the calling
 * thread is blocked throughout.
 */
#include "platform/frameextents.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QThread>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>

namespace {

// xcb hands over each reply as malloc'd memory that the caller must free.
template <typename Reply> using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    const auto cookie = xcb_intern_atom(connection, false, std::strlen(name), name);
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

Owned<xcb_get_property_reply_t> property(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // The length is counted in units of four bytes, so at most 1024 atoms or numbers come back.
    const auto cookie = xcb_get_property(connection, false, window, name, type, 0, 1024);
    return { xcb_get_property_reply(connection, cookie, nullptr), &std::free };
}

xcb_window_t rootOf(xcb_connection_t *connection, xcb_window_t window)
{
    const Owned<xcb_query_tree_reply_t> reply(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr), &std::free);
    return reply ? reply->root : xcb_window_t(XCB_WINDOW_NONE);
}

// Whether the window manager lists feature in _NET_SUPPORTED; nothing without a window manager.
std::optional<bool> windowManagerSupports(
    xcb_connection_t *connection, xcb_window_t root, xcb_atom_t feature)
{
    const auto reply
        = property(connection, root, atom(connection, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    // A property that is not set still brings a reply, but with format 0, so the format has to be
    // checked as well as the pointer.
    if (!reply || reply->format != 32)
        return std::nullopt;
    const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply.get()));
    const auto *end = atoms + reply->value_len;
    return std::find(atoms, end, feature) != end;
}

// _NET_FRAME_EXTENTS: left, right, top, bottom.
std::optional<QMargins> frameExtents(
    xcb_connection_t *connection, xcb_window_t window, xcb_atom_t name)
{
    const auto reply = property(connection, window, name, XCB_ATOM_CARDINAL);
    if (!reply || reply->format != 32 || reply->value_len != 4)
        return std::nullopt;
    const auto *v = static_cast<const std::uint32_t *>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so the middle two change places: 4, 6, 30, 5 in the
    // property becomes left 4, top 30, right 6, bottom 5.
    return QMargins(int(v[0]), int(v[2]), int(v[1]), int(v[3]));
}

} // namespace

std::optional<QMargins> FrameExtents(QWindow *window)
{
    // The offscreen platform has this interface too, without a connection.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return QMargins();
    // winId() creates the native window if there is none yet, so the request has a window to name
    // before anything is shown.
    const auto id = xcb_window_t(window->winId());
    const xcb_window_t root = rootOf(connection, id);
    const xcb_atom_t request = atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
    // Three outcomes: empty gives no margins, false leaves the placing to the window manager, true
    // goes on to ask.
    const std::optional<bool> canAsk
        = root == XCB_WINDOW_NONE ? std::nullopt : windowManagerSupports(connection, root, request);
    if (!canAsk)
        return QMargins();
    if (!*canAsk)
        return std::nullopt;

    xcb_client_message_event_t message {};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = id;
    message.type = request;
    // It goes to the root window with the substructure masks, because that is where a window
    // manager listens for client messages.
    xcb_send_event(connection, false, root,
        XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&message));
    xcb_flush(connection);

    // The window manager answers by setting the property, within milliseconds.
    const xcb_atom_t extents = atom(connection, "_NET_FRAME_EXTENTS");
    const QDeadlineTimer deadline(200);
    do {
        // Read before the first sleep, so a quick answer costs no wait. At a ratio of 2, a top of
        // 60 becomes 30.
        if (const auto margins = frameExtents(connection, id, extents)) {
            // The frame is measured in device pixels; the window is placed in logical ones.
            return (QMarginsF(*margins) / window->devicePixelRatio()).toMargins();
        }
        QThread::msleep(2);
    } while (!deadline.hasExpired());
    return QMargins();
}
