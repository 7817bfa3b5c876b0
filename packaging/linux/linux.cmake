# What the program installs: the program, the files a desktop finds it by, and its manual page.
# debian/ packs them, with the changelog and the copyright.
set(app_id org.zandrik.Zandrik)
set(here ${CMAKE_CURRENT_LIST_DIR})
install(TARGETS zandrik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${here}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${here}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/icons/zandrik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/zandrik-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${app_id}.png)
endforeach()
configure_file(${here}/zandrik.1.in ${PROJECT_BINARY_DIR}/packaging/zandrik.1 @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/packaging/zandrik.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
