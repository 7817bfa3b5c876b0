#include "access/announcer.h"

// Screen readers speak a notification as it appears. Before 6.8 Qt has no event that carries a
// text to be spoken, and tells of a changed name or description without the text.
void Announcer::announce(const QString &message)
{
    hide();
    setAccessibleName(message);
    show();
}
