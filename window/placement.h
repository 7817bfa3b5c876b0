#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScreen;

/// Where a client area of the given size goes so that the window, with the frame the window
/// manager puts around it, has its centre at the centre of the work area.
QPoint CentredClientPosition(const QRect &workArea, const QSize &client, const QMargins &frame);

/// The monitor the user is working on: the one the pointer is on, else the primary one.
QScreen *ScreenInUse();
