# Linux: the Wayland compositor asked before Qt starts, Qt's start watched for a platform it
# cannot open, and the sound theme's bell.
target_sources(desktop PRIVATE desktop_linux.cpp qtstartwatch.cpp qtstartwatch.h
                               soundthemebell.cpp soundthemebell.h waylandoffers.cpp waylandoffers.h)
target_link_libraries(desktop PRIVATE PkgConfig::WaylandClient)
# libcanberra is loaded at run time, so that the program runs without it: only its header here.
pkg_check_modules(Canberra REQUIRED IMPORTED_TARGET libcanberra)
target_include_directories(desktop PRIVATE ${Canberra_INCLUDE_DIRS})
target_link_libraries(desktop PRIVATE ${CMAKE_DL_LIBS})
