#pragma once

#include <QMargins>

#include <optional>

class QWindow;

/// The frame the window manager will draw around window, asked of it before the window is shown
/// (_NET_REQUEST_FRAME_EXTENTS), so that the window can be placed once, frame included, without
/// moving after it appears. No margins in a build without X11, on a platform other than X11,
/// without a window manager, or when the answer does not come within a fifth of a second.
/// Nothing where the window manager cannot be asked beforehand (KWin): it is then to place the
/// window itself, frame included.
std::optional<QMargins> FrameExtents(QWindow *window);
