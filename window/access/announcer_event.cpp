#include "access/announcer.h"

#include <QAccessible>

// Qt 6.8 and later carry the text in an event of its own, which screen readers speak: a UI
// Automation notification on Windows, an AT-SPI announcement on Linux. Told as the window's,
// which they follow, and politely, so that it waits for what they are saying, such as the name
// of the field just entered. The announcer itself stays hidden.
void Announcer::announce(const QString &message)
{
    QAccessibleAnnouncementEvent event(window(), message);
    event.setPoliteness(QAccessible::AnnouncementPoliteness::Polite);
    QAccessible::updateAccessibility(&event);
}
