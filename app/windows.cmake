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
# longer names them as CMake targets by default, and the styles that Qt's version has. Their
# symbols and debugging information stay out of the zip: a third of its size.
set(qt_plugins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_PLUGINS})
file(GLOB qt_styles ${qt_plugins}/styles/*.dll)
set(shipped_dlls "platforms:${qt_plugins}/platforms/qwindows.dll")
foreach(library Core Gui Widgets)
  list(APPEND shipped_dlls "qt:${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS}/Qt6${library}.dll")
endforeach()
foreach(style ${qt_styles})
  list(APPEND shipped_dlls "styles:${style}")
endforeach()
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND shipped_dlls "runtime:${found}")
endforeach()
set(stripped)
foreach(entry ${shipped_dlls})
  string(REGEX MATCH "^[^:]+" folder "${entry}")
  string(REGEX REPLACE "^[^:]+:" "" dll "${entry}")
  get_filename_component(name "${dll}" NAME)
  # The Windows tests find the runtime in app/runtime, beside Qt's own DLLs.
  add_custom_command(OUTPUT ${folder}/${name}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
                     COMMAND ${CMAKE_STRIP} --strip-all -o ${folder}/${name} ${dll}
                     DEPENDS ${dll})
  list(APPEND stripped ${CMAKE_CURRENT_BINARY_DIR}/${folder}/${name})
  # Qt's libraries and the runtime go beside the program.
  string(REGEX REPLACE "^(qt|runtime)$" "." destination "${folder}")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${folder}/${name} DESTINATION ${destination})
endforeach()
add_custom_target(shipped_dlls ALL DEPENDS ${stripped})
