#include "platform/normalstate.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

class BackToNormal : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        if (event->type() == QEvent::WindowStateChange
            && window->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))
            QTimer::singleShot(0, window, [window] {
                window->showNormal();
                window->resize(window->minimumSize());
            });
        return false;
    }
};

} // namespace

void KeepNormalState(QWidget *window)
{
    window->installEventFilter(new BackToNormal(window));
    TakeBackMaximiseRequests(window->windowHandle());
}
