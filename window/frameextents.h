#pragma once

#include <QMargins>

class QWindow;

/// The frame the window manager will draw around window, asked of it before the window is shown
/// (_NET_REQUEST_FRAME_EXTENTS), so that the window can be placed once, frame included, without
/// moving after it appears. No margins in a build without X11, on a platform other than X11,
/// without a window manager that answers such requests, or when the answer does not come within
/// a fifth of a second.
QMargins FrameExtents(QWindow *window);
