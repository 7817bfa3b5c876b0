# What the zip and the installer hold (pack, beside it, packs both from the installed files): a
# program with a window and no console, with its icon, version and manifest, and everything it
# needs beside it.
set(here ${CMAKE_CURRENT_LIST_DIR})

# From Qt 6.8 on, the window tells Windows screen readers of each put-back (a UI Automation
# notification); with an older Qt they hear none, so such a build is never a release's.
if(Qt6_VERSION VERSION_LESS 6.8)
  message(WARNING "Qt ${Qt6_VERSION} tells Windows screen readers of no put-back: UI Automation "
                  "notifications come with Qt 6.8. This is no release build; releases are built "
                  "on Debian 13 (docs/releasing.md).")
endif()
set(made ${PROJECT_BINARY_DIR}/packaging)
set(zip_name zandrik-${PROJECT_VERSION}-windows-x64)

# The compiler's runtime DLLs, which the program, Qt and the tests need beside them.
set(zandrik_runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll libssp-0.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND zandrik_runtime ${found})
endforeach()

# The text file source as a Windows reader opens it, with CRLF line ends, written to target.
function(zandrik_windows_text source target)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${target} "${text}")
endfunction()

# Installs the text file source as name in destination, as a Windows reader opens it.
function(zandrik_install_text source name destination)
  zandrik_windows_text(${source} ${made}/texts/${destination}/${name})
  install(FILES ${made}/texts/${destination}/${name} DESTINATION ${destination})
endfunction()

configure_file(${here}/zandrik.manifest ${made}/zandrik.manifest @ONLY)
configure_file(${here}/zandrik.rc.in ${made}/zandrik.rc @ONLY)
target_sources(zandrik PRIVATE ${made}/zandrik.rc)
install(TARGETS zandrik RUNTIME DESTINATION .)

# The zip's read-me; the installer puts its own in its place (pack).
set(how_it_is_kept "Nothing is installed and nothing is written: run zandrik.exe from wherever
this folder is, and delete the folder to remove it. The program keeps no
settings and reads no files but its own.")
configure_file(${here}/readme.txt.in ${made}/readme.txt @ONLY)
zandrik_install_text(${made}/readme.txt README.txt .)
set(how_it_is_kept "Zandrik is installed in this folder, with its entry in the Start menu.
Remove it in Settings, Apps (Apps & Features), or with its product code:
  msiexec /x {ProductCode} /qn
and repair it with msiexec /fa {ProductCode} (/qn asks nothing). A later
version's installer replaces it, here in this folder; to move it elsewhere,
remove it and install it again with INSTALLDIR naming the new folder. The
program keeps no settings and reads no files but its own.")
configure_file(${here}/readme.txt.in ${made}/installed-readme.txt @ONLY)
zandrik_windows_text(${made}/installed-readme.txt ${made}/texts/installed/README.txt)
configure_file(${here}/licence.txt ${made}/licence.txt @ONLY)
zandrik_install_text(${made}/licence.txt LICENSE.txt .)
set(qt_licenses ${QT6_INSTALL_PREFIX}/licenses)
zandrik_install_text(${qt_licenses}/qt6-base.copyright qt6-base-copyright.txt licenses/qt)
foreach(licence LGPL-3.0-only GPL-3.0-only)
  zandrik_install_text(${qt_licenses}/${licence}.txt ${licence}.txt licenses/qt)
endforeach()

# The two faces the window is drawn in, as the build puts them beside the program, each with its
# licence.
install(DIRECTORY ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/fonts/ DESTINATION fonts)
zandrik_install_text(/usr/share/doc/fonts-dejavu-extra/copyright
                     DejaVuSansCondensed-copyright.txt fonts)
zandrik_install_text(/usr/share/doc/fonts-urw-base35/copyright NimbusSansNarrow-copyright.txt
                     fonts)

# Qt's libraries as DLLs beside the program, as its LGPL allows whatever licence the program
# takes, and the compiler's runtime, which they need too; the plugins by file, since Qt 6.8 no
# longer names them as CMake targets by default, and the styles that Qt's version has.
# pack strips them all of their symbols.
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
  set(script ${here}/lineedit-translation.sh)
  add_custom_command(OUTPUT ${made}/translations/${name}
                     COMMAND ${CMAKE_COMMAND} -E make_directory ${made}/translations
                     COMMAND ${script} ${LCONVERT} ${qm} ${made}/translations/${name}
                     DEPENDS ${qm} ${script})
  list(APPEND translations ${made}/translations/${name})
endforeach()
add_custom_target(translations ALL DEPENDS ${translations})
install(FILES ${translations} DESTINATION translations)
