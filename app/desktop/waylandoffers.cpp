/*
 * Opens a short connection of its own to the compositor, lets it announce its interfaces to
 * global, which notes the two that matter in a WaylandOffers, and closes the connection again
 * before returning.
 */
#include "waylandoffers.h"

#include <wayland-client.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

void global(void *data, wl_registry *, std::uint32_t, const char *interface, std::uint32_t)
{
    auto &offers = *static_cast<WaylandOffers *>(data);
    // The frame through the same protocol that Qt asks for it.
    if (std::strcmp(interface, "zxdg_decoration_manager_v1") == 0)
        offers.serverSideDecorations = true;
    else if (std::strcmp(interface, "xdg_system_bell_v1") == 0)
        offers.systemBell = true;
}

void globalRemoved(void *, wl_registry *, std::uint32_t) { }

} // namespace

std::optional<WaylandOffers> AskWaylandCompositor()
{
    const char *name = std::getenv("WAYLAND_DISPLAY");
    if (!name || !*name || std::getenv("WAYLAND_SOCKET"))
        return std::nullopt;
    const std::unique_ptr<wl_display, decltype(&wl_display_disconnect)> display(
        wl_display_connect(name), &wl_display_disconnect);
    if (!display)
        return std::nullopt;
    WaylandOffers offers;
    static const wl_registry_listener listener { &global, &globalRemoved };
    wl_registry *registry = wl_display_get_registry(display.get());
    wl_registry_add_listener(registry, &listener, &offers);
    // The roundtrip returns once the compositor has handled the registry request, so global has
    // run for every interface announced by then. A negative result means the connection failed,
    // and whatever was noted is dropped.
    const bool answered = wl_display_roundtrip(display.get()) >= 0;
    wl_registry_destroy(registry);
    if (!answered)
        return std::nullopt;
    return offers;
}
