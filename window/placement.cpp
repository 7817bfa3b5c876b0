/*
 * Works out where a window goes so that it is centred with its frame, and on which monitor.
 */
#include "placement.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

QPoint CentredClientPosition(const QRect &workArea, const QSize &client, const QMargins &frame)
{
    const QSize framed = client.grownBy(frame);
    // A client 400 wide with 5 of frame each side, in 1920 from 0: frame at 755, client at 760.
    const QPoint frameTopLeft(workArea.x() + (workArea.width() - framed.width()) / 2,
        workArea.y() + (workArea.height() - framed.height()) / 2);
    return frameTopLeft + QPoint(frame.left(), frame.top());
}

QScreen *ScreenInUse()
{
    QScreen *pointers = QGuiApplication::screenAt(QCursor::pos());
    return pointers ? pointers : QGuiApplication::primaryScreen();
}
