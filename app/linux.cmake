# Linux: the Wayland compositor asked before Qt starts, the sound theme's bell, and the files a
# desktop finds the program by.
target_sources(zandrik PRIVATE desktop_linux.cpp platformchoice.h soundthemebell.cpp
                               soundthemebell.h waylandoffers.cpp waylandoffers.h)
target_link_libraries(zandrik PRIVATE PkgConfig::WaylandClient)
# libcanberra is loaded at run time, so that the program runs without it: only its header here.
pkg_check_modules(Canberra REQUIRED IMPORTED_TARGET libcanberra)
target_include_directories(zandrik PRIVATE ${Canberra_INCLUDE_DIRS})
target_link_libraries(zandrik PRIVATE ${CMAKE_DL_LIBS})

include(GNUInstallDirs)
set(app_id org.zandrik.Zandrik)
install(TARGETS zandrik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/icons/zandrik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/zandrik-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${app_id}.png)
endforeach()

# The manual page and the changelog go in compressed, as Debian's policy has it; -n keeps the
# name and time out of the archive, so that a rebuild gives the same bytes.
configure_file(zandrik.1.in zandrik.1 @ONLY)
set(compressed)
foreach(file ${CMAKE_CURRENT_BINARY_DIR}/zandrik.1 ${CMAKE_CURRENT_SOURCE_DIR}/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${name}.gz
                     COMMAND gzip -9nc ${file} > ${name}.gz
                     DEPENDS ${file})
  list(APPEND compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/zandrik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.gz copyright
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
