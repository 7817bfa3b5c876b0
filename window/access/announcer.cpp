/*
 * Starts hidden and without area, so showing it later paints nothing.
 */
#include "access/announcer.h"

Announcer::Announcer(QWidget *window)
    : QWidget(window)
{
    setGeometry(0, 0, 0, 0);
    hide();
}
