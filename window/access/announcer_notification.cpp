#include "access/announcer.h"

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setGeometry(0, 0, 0, 0);
    hide();
}

// Screen readers speak a notification as it appears. Qt 6.4 has no event that carries a text to
// be spoken, and tells of a changed name or description without the text.
void Announcer::announce(const QString &message)
{
    hide();
    setAccessibleName(message);
    show();
}
