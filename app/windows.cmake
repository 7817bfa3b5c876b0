# Windows: a program with a window and no console, with its icon, version and manifest, unpacked
# from a zip with everything it needs beside it.
configure_file(zandrik.manifest zandrik.manifest @ONLY)
configure_file(zandrik.rc.in zandrik.rc @ONLY)
target_sources(zandrik PRIVATE desktop_windows.cpp ${CMAKE_CURRENT_BINARY_DIR}/zandrik.rc)
set_target_properties(zandrik PROPERTIES WIN32_EXECUTABLE ON)
install(TARGETS zandrik RUNTIME DESTINATION .)

configure_file(windows-readme.txt readme.txt @ONLY)
configure_file(windows-licence.txt licence.txt @ONLY)
zandrik_install_text(${CMAKE_CURRENT_BINARY_DIR}/readme.txt README.txt .)
zandrik_install_text(${CMAKE_CURRENT_BINARY_DIR}/licence.txt LICENSE.txt .)
set(qt_licenses ${QT6_INSTALL_PREFIX}/licenses)
zandrik_install_text(${qt_licenses}/qt6-base.copyright qt6-base-copyright.txt licenses/qt)
foreach(licence LGPL-3.0-only GPL-3.0-only)
  zandrik_install_text(${qt_licenses}/${licence}.txt ${licence}.txt licenses/qt)
endforeach()

# Qt's libraries as DLLs beside the program, as its LGPL allows whatever licence the program
# takes, and the compiler's runtime, which they need too; the plugins by file, since Qt 6.8 no
# longer names them as CMake targets by default, and the styles that Qt's version has.
# scripts/windows strips them all of their symbols as it packs them.
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        ${zandrik_runtime} DESTINATION .)
install(FILES ${qt_plugins}/platforms/qwindows.dll DESTINATION platforms)
install(DIRECTORY ${qt_plugins}/styles/ DESTINATION styles FILES_MATCHING PATTERN "*.dll")

# Qt's own texts in the user's language, as on Linux: of each of Qt's translations (the same
# files on every system) only what the window shows, the fields' context menu.
find_program(LCONVERT lconvert HINTS ${QT_HOST_PATH}/lib/qt6/bin REQUIRED)
file(GLOB qt_translations ${QT_HOST_PATH}/share/qt6/translations/qtbase_*.qm)
set(translations)
foreach(qm ${qt_translations})
  get_filename_component(name ${qm} NAME)
  set(script ${PROJECT_SOURCE_DIR}/cmake/lineedit-translation.sh)
  add_custom_command(OUTPUT translations/${name}
                     COMMAND ${CMAKE_COMMAND} -E make_directory translations
                     COMMAND ${script} ${LCONVERT} ${qm} translations/${name}
                     DEPENDS ${qm} ${script})
  list(APPEND translations ${CMAKE_CURRENT_BINARY_DIR}/translations/${name})
endforeach()
add_custom_target(translations ALL DEPENDS ${translations})
install(FILES ${translations} DESTINATION translations)
