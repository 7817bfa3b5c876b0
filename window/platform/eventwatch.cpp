/*
 * A filter object, child of the object it watches and so deleted with it, passes events to a
 * callback.
 */
#include "platform/eventwatch.h"

#include <QObject>

#include <utility>

namespace {

class EventWatch : public QObject
{
public:
    EventWatch(QObject *watched, std::function<bool(QEvent *)> react)
        : QObject(watched)
        , react(std::move(react))
    {
        watched->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!react(event)) {
            watched->removeEventFilter(this);
            // Deferred, because this object's own eventFilter is still running and must not lose
            // its members under it.
            deleteLater();
        }
        return false;
    }

private:
    std::function<bool(QEvent *)> react;
};

} // namespace

void WatchEvents(QObject *watched, std::function<bool(QEvent *event)> react)
{
    new EventWatch(watched, std::move(react));
}
