# The system's packages bring both faces; the number format is the C library's.
target_sources(window PRIVATE platform/bundledfaces_none.cpp platform/normalstate_wayland.cpp
                              platform/numbersymbols_posix.cpp)

# Qt's platform interface hands out the window's Wayland objects. Before Qt 6.10 its target
# comes with Gui; since, it is a package of its own.
if(NOT TARGET Qt6::GuiPrivate)
  find_package(Qt6 REQUIRED COMPONENTS GuiPrivate)
endif()
target_link_libraries(window PRIVATE Qt6::GuiPrivate PkgConfig::WaylandClient)

# Only X11 can be asked for the frame before the window is shown; elsewhere there is no frame
# to ask for.
find_package(X11)
if(X11_xcb_FOUND)
  target_sources(window PRIVATE platform/frameextents_x11.cpp)
  target_link_libraries(window PRIVATE X11::xcb)
else()
  target_sources(window PRIVATE platform/frameextents_none.cpp)
endif()
