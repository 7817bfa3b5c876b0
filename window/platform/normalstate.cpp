/*
 * Reverts maximised or full-screen states through an event watch that never ends itself.
 */
#include "platform/normalstate.h"

#include "platform/eventwatch.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

void KeepNormalState(QWidget *window)
{
    WatchEvents(window, [window](QEvent *event) {
        // Left to the event loop, as the filter runs before window handles the change.
        if (event->type() == QEvent::WindowStateChange
            && window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            QTimer::singleShot(0, window, [window] {
                window->showNormal();
                window->resize(window->minimumSize());
            });
        return true;
    });
    // windowHandle() is null until the native window exists.
    TakeBackMaximiseRequests(window->windowHandle());
}
