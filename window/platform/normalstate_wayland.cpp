#include "platform/normalstate.h"

#include "platform/eventwatch.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>
#include <qpa/qplatformwindow.h>

#include <wayland-client-core.h>

#include <cstdint>

namespace {

// xdg_toplevel's requests, by their number in the xdg-shell protocol.
constexpr std::uint32_t SetMaxSize = 7;
constexpr std::uint32_t SetMinSize = 8;
constexpr std::uint32_t UnsetMaximized = 10;
constexpr std::uint32_t UnsetFullscreen = 12;

wl_proxy *Toplevel(QWindow *window)
{
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    return static_cast<wl_proxy *>(native->nativeResourceForWindow("xdg_toplevel", window));
}

template <typename... Arguments>
void Request(wl_proxy *toplevel, std::uint32_t opcode, Arguments... arguments)
{
    const std::uint32_t version = wl_proxy_get_version(toplevel);
    wl_proxy_marshal_flags(toplevel, opcode, nullptr, version, 0, arguments...);
}

// The limits are those of what the compositor is told the window is, Qt's frame included;
// some Qt versions send the client area's alone.
void LimitToFrame(QWindow *window)
{
    wl_proxy *toplevel = Toplevel(window);
    if (!toplevel)
        return;
    const QPlatformWindow *platformWindow = window->handle();
    const QSize size = platformWindow->geometry().size().grownBy(platformWindow->frameMargins());
    Request(toplevel, SetMinSize, size.width(), size.height());
    Request(toplevel, SetMaxSize, size.width(), size.height());
}

} // namespace

void TakeBackMaximiseRequests(QWindow *window)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    // The limits once the compositor has the window, when it is first shown.
    WatchEvents(window, [window](QEvent *event) {
        if (event->type() != QEvent::Expose || !window->isExposed())
            return true;
        LimitToFrame(window);
        return false;
    });
    // Emitted as soon as the window's state is set, before Qt flushes the request it sent.
    QObject::connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
        if (state != Qt::WindowMaximized && state != Qt::WindowFullScreen)
            return;
        wl_proxy *toplevel = Toplevel(window);
        if (!toplevel)
            return;
        Request(toplevel, UnsetMaximized);
        Request(toplevel, UnsetFullscreen);
        // And Qt's own idea of the state, which its title bar draws and toggles, before the
        // bar is drawn again.
        window->setWindowStates(Qt::WindowNoState);
    });
}
