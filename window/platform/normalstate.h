#pragma once

class QWindow;

/// Where Qt draws the title bar itself (Wayland without the compositor's frame), that bar
/// offers maximise whatever the window's size limits say, and asks the compositor before the
/// program hears of it. On Wayland this takes such a request back at once, in the same message
/// to the compositor, so that no maximised or full-screen state is ever configured: a fixed-size
/// window cannot fill it, which some compositors treat as a fatal protocol error. Elsewhere it
/// does nothing.
void KeepNormalState(QWindow *window);
