#pragma once

#include "platformchoice.h"

#include <optional>

/// What the compositor that WAYLAND_DISPLAY names offers, asked of it before Qt starts; nothing
/// where no Wayland display is named or none answers. A socket handed down in WAYLAND_SOCKET is
/// left for Qt, which can take it only once.
std::optional<WaylandOffers> AskWaylandCompositor();
