#pragma once

#include <cstring>
#include <optional>
#include <span>
#include <string_view>

/// True when the user chose Qt's platform (QT_QPA_PLATFORM or -platform): that choice stands.
inline bool UserChosePlatform(const char *chosenPlatform, std::span<char *const> arguments)
{
    for (const char *argument : arguments) {
        if (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0)
            return true;
    }
    return chosenPlatform && *chosenPlatform;
}

/// True where the environment names a display for the window: an X display, a Wayland display,
/// or the Wayland socket a compositor hands a program it starts.
inline bool DisplayNamed(const char *display, const char *waylandDisplay, const char *waylandSocket)
{
    for (const char *named : { display, waylandDisplay, waylandSocket }) {
        if (named && *named)
            return true;
    }
    return false;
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
/// choice. Natively on Wayland the window is sharp at any scale, but centred only where the
/// compositor frames and places it; elsewhere X11 (XWayland on a Wayland desktop) centres it.
/// Each list ends with the other platform, so that a display that cannot be reached is not the
/// end.
inline const char *PlatformsToTry(
    const std::optional<WaylandOffers> &compositor, const char *display)
{
    if (compositor && compositor->serverSideDecorations)
        return "wayland;xcb";
    if (display && *display)
        return "xcb;wayland";
    return nullptr;
}

/// What sounds the window's beep.
enum class Bell {
    /// QApplication::beep(): the X bell, or the Wayland compositor's.
    Qt,
    /// The desktop's sound theme, where Qt on Wayland has no bell to ring.
    SoundTheme,
};

/// Qt rings a Wayland compositor's bell only from 6.11, and only where the compositor offers one.
inline Bell BellFor(std::string_view platform, const std::optional<WaylandOffers> &compositor,
    bool qtRingsWaylandBell)
{
    if (!platform.starts_with("wayland"))
        return Bell::Qt;
    return compositor && compositor->systemBell && qtRingsWaylandBell ? Bell::Qt : Bell::SoundTheme;
}
