# Windows: a program with a window and no console, with its icon, version and manifest, unpacked
# from a zip with everything it needs beside it.
configure_file(zandrik.manifest zandrik.manifest @ONLY)
configure_file(zandrik.rc.in zandrik.rc @ONLY)
target_sources(zandrik PRIVATE desktop_windows.cpp ${CMAKE_CURRENT_BINARY_DIR}/zandrik.rc)
set_target_properties(zandrik PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS zandrik RUNTIME DESTINATION .)
install(FILES copyright DESTINATION . RENAME copyright.txt)

# Qt's libraries as DLLs beside the program, as its LGPL allows whatever licence the program
# takes; the plugins by file, since Qt 6.8 no longer names them as CMake targets by default.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION platforms)
install(DIRECTORY ${qt_plugins}/styles/ DESTINATION styles FILES_MATCHING PATTERN "*.dll")
install(DIRECTORY ${QT6_INSTALL_PREFIX}/licenses/ DESTINATION licenses/qt)

# The compiler's runtime, which Qt's DLLs need too; Debian's carry debugging symbols, which the
# zip goes without.
set(runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  add_custom_command(OUTPUT runtime/${dll}
                     COMMAND ${CMAKE_STRIP} --strip-debug -o runtime/${dll} ${found}
                     DEPENDS ${found})
  list(APPEND runtime ${CMAKE_CURRENT_BINARY_DIR}/runtime/${dll})
endforeach()
add_custom_target(runtime ALL DEPENDS ${runtime})
install(FILES ${runtime} DESTINATION .)
