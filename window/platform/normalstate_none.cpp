#include "platform/normalstate.h"

// Built where there is no Wayland: the system's own title bar offers no maximise to a window of
// fixed size.
void TakeBackMaximiseRequests(QWindow *) { }
