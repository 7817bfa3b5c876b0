#pragma once

#include <cstring>
#include <span>

/// True when the window should run on X11 (xcb) although Qt might pick its native Wayland
/// platform: the user chose no platform (QT_QPA_PLATFORM or -platform) and an X display, such as
/// XWayland's, is there. Qt 6.4 on Wayland can neither centre the window nor sound the bell.
inline bool PrefersXcb(
    const char *chosenPlatform, const char *display, std::span<char *const> arguments)
{
    const auto isSet = [](const char *value) { return value && *value; };
    for (const char *argument : arguments) {
        if (std::strcmp(argument, "-platform") == 0 || std::strcmp(argument, "--platform") == 0)
            return false;
    }
    return !isSet(chosenPlatform) && isSet(display);
}
