#include "platform/frameextents.h"

#include <QWindow>

// Windows draws the frame from the window's style, and tells it as soon as the window exists,
// before it is shown.
std::optional<QMargins> FrameExtents(QWindow *window)
{
    return window->frameMargins();
}
