#pragma once

#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The platforms the user chose for Qt, which stand: the -platform given, else QT_QPA_PLATFORM;
/// nullptr where the user chose none.
inline const char *UserPlatforms(const char *chosenPlatforms, std::span<char *const> arguments)
{
    for (std::size_t i = 0; i + 1 < arguments.size(); ++i) {
        if (std::strcmp(arguments[i], "-platform") == 0
            || std::strcmp(arguments[i], "--platform") == 0)
            return arguments[i + 1];
    }
    return chosenPlatforms && *chosenPlatforms ? chosenPlatforms : nullptr;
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

/// What Qt tried to open the window on and could not, in words for the terminal: each platform
/// of platforms (QT_QPA_PLATFORM's list, or the -platform given) with the display it needs, in
/// the order tried. Where platforms is empty, Qt chose among Wayland and X11 itself: only the
/// displays named are told.
inline std::string WhereQtFailed(const char *platforms, const char *display,
    const char *waylandDisplay, const char *waylandSocket)
{
    const auto named = [](const char *value) { return value && *value; };
    const std::string_view list = named(platforms) ? platforms : "wayland;xcb";
    std::string told;
    for (std::size_t start = 0; start <= list.size();) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        const std::string_view platform = list.substr(start, end - start);
        start = end + 1;
        std::string clause;
        if (platform == "xcb") {
            if (named(display))
                clause = std::string("the X display ") + display + " (DISPLAY) does not answer";
            else if (named(platforms))
                clause = "DISPLAY is not set";
        } else if (platform.starts_with("wayland")) {
            if (named(waylandSocket))
                clause = "the Wayland socket handed over (WAYLAND_SOCKET) does not answer";
            else if (named(waylandDisplay))
                clause = std::string("the Wayland display ") + waylandDisplay
                    + " (WAYLAND_DISPLAY) does not answer";
            else if (named(platforms))
                clause = "WAYLAND_DISPLAY is not set, and no Wayland display answers";
        } else if (!platform.empty()) {
            clause = "Qt has no platform " + std::string(platform) + " that starts here";
        }
        if (!clause.empty())
            told += (told.empty() ? "" : "; ") + clause;
    }
    return told;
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
