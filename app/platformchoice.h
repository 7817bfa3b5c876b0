#pragma once

#include <cstring>
#include <optional>
#include <span>

/// True when the user chose Qt's platform (QT_QPA_PLATFORM or -platform): that choice stands.
inline bool UserChosePlatform(const char *chosenPlatform, std::span<char *const> arguments)
{
    for (const char *argument : arguments) {
        if (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0)
            return true;
    }
    return chosenPlatform && *chosenPlatform;
}

/// What a Wayland compositor offers that decides where the window is best run.
struct WaylandOffers
{
    /// It draws the window's frame itself, and places the window, so Qt draws no frame of its own.
    bool serverSideDecorations = false;
    /// It sounds the desktop's bell when a program asks (xdg_system_bell_v1).
    bool systemBell = false;
};

/// The platforms for Qt to try, in order (QT_QPA_PLATFORM's list), or nullptr for Qt's own
/// choice. Natively on Wayland the window is sharp at any scale, but it is centred only where
/// the compositor frames and places it, and beeps only where Qt can ring the compositor's bell;
/// elsewhere X11 (XWayland on a Wayland desktop) centres it and carries the beep. Each list ends
/// with the other platform, so that a display that cannot be reached is not the end.
inline const char *PlatformsToTry(
    const std::optional<WaylandOffers> &compositor, bool qtRingsWaylandBell, const char *display)
{
    if (compositor && compositor->serverSideDecorations && compositor->systemBell
        && qtRingsWaylandBell)
        return "wayland;xcb";
    if (display && *display)
        return "xcb;wayland";
    return nullptr;
}
