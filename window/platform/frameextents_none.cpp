#include "platform/frameextents.h"

// Built where X11 is absent: no window manager can be asked, so the window is placed as if it
// had no frame, as it is on Wayland.
std::optional<QMargins> FrameExtents(QWindow *)
{
    return QMargins();
}
