#pragma once

class QWidget;
class QWindow;

/// Keeps window, whose size is fixed, in its normal state: a maximise or full screen that a
/// window manager or compositor puts in force all the same is undone as soon as it is, size
/// included, which not every platform gives back by itself.
void KeepNormalState(QWidget *window);

/// This system's own part of that, which KeepNormalState calls. Where Qt draws the title bar
/// itself (Wayland without the compositor's frame), that bar offers maximise whatever the
/// window's size limits say, and asks the compositor before the program hears of it. On Wayland
/// this takes such a request back at once, in the same message to the compositor, so that no
/// maximised or full-screen state is ever configured: a fixed-size window cannot fill it, which
/// some compositors treat as a fatal protocol error. Elsewhere it does nothing.
void TakeBackMaximiseRequests(QWindow *window);
