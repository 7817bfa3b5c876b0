#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

/// Where a client area of the given size goes so that the window, with the frame the window
/// manager puts around it, has its centre at the centre of the work area.
QPoint CentredClientPosition(const QRect &workArea, const QSize &client, const QMargins &frame);
