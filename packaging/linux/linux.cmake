# What the .deb installs (cpack in the build folder makes it): the program, the files a desktop
# finds it by, its manual page and its documents.
include(${CMAKE_CURRENT_LIST_DIR}/deb.cmake)

set(app_id org.zandrik.Zandrik)
set(here ${CMAKE_CURRENT_LIST_DIR})
set(made ${PROJECT_BINARY_DIR}/packaging)
install(TARGETS zandrik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Stripped as Debian strips its own packages' programs: of the compilers' notes too.
install(CODE "
  if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND ${CMAKE_STRIP} --remove-section=.comment --remove-section=.note
                            \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/zandrik
                    COMMAND_ERROR_IS_FATAL ANY)
  endif()")
install(FILES ${here}/${app_id}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${here}/${app_id}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/icons/zandrik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${app_id}.svg)
foreach(size 16 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/zandrik-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${app_id}.png)
endforeach()

# The manual page and the changelog go in compressed, as Debian's policy has it; -n keeps the
# name and time out of the archive, so that a rebuild gives the same bytes.
configure_file(${here}/zandrik.1.in ${made}/zandrik.1 @ONLY)
set(compressed)
foreach(file ${made}/zandrik.1 ${here}/changelog)
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT ${made}/${name}.gz
                     COMMAND gzip -9nc ${file} > ${made}/${name}.gz
                     DEPENDS ${file})
  list(APPEND compressed ${made}/${name}.gz)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${compressed})
install(FILES ${made}/zandrik.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${made}/changelog.gz ${here}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(CPack)
