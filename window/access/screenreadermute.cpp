#include "access/screenreadermute.h"

#include <QAccessible>

namespace {

const QObject *mutedObject = nullptr;
QAccessible::UpdateHandler handOn = nullptr;

void dropMuted(QAccessibleEvent *event)
{
    if (event->object() == mutedObject)
        return;
    // Qt hands an event to the platform only while no handler is installed.
    QAccessible::installUpdateHandler(handOn);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(dropMuted);
}

} // namespace

MutedForScreenReaders::MutedForScreenReaders(const QObject *muted)
{
    mutedObject = muted;
    handOn = QAccessible::installUpdateHandler(dropMuted);
}

MutedForScreenReaders::~MutedForScreenReaders()
{
    QAccessible::installUpdateHandler(handOn);
    mutedObject = nullptr;
}
