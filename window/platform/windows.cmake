# Windows tells the frame before the window is shown, offers no maximise to a window of fixed
# size, has neither face (they go in the fonts folder beside the program), and keeps the number
# format in the regional settings.
target_sources(window PRIVATE platform/bundledfaces_windows.cpp platform/frameextents_windows.cpp
                              platform/normalstate_none.cpp platform/numbersymbols_windows.cpp)

# Beside the program and the tests in the build, as the zip has them.
file(COPY /usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
          /usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-Regular.otf
     DESTINATION ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts)
