# Windows has one platform, and Qt sounds its default beep.
target_sources(desktop PRIVATE desktop_windows.cpp)
