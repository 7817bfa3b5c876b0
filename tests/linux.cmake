# A program of the build as a test script starts it: where the build is for another machine,
# through the emulator that CTest runs the tests themselves under.
function(zandrik_program variable target)
  if(CMAKE_CROSSCOMPILING_EMULATOR)
    set(emulated ${CMAKE_CURRENT_BINARY_DIR}/emulated/${target})
    file(GENERATE OUTPUT ${emulated}
         CONTENT "#!/bin/sh\nexec ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:${target}> \"$@\"\n"
         FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                          WORLD_READ WORLD_EXECUTE)
    set(${variable} ${emulated} PARENT_SCOPE)
  else()
    set(${variable} $<TARGET_FILE:${target}> PARENT_SCOPE)
  endif()
endfunction()
zandrik_program(zandrik zandrik)

# The code page against the system's iconv, the desktop's hinting through fontconfig, how the
# platform is chosen, the digits as espeak-ng speaks them, the real window on X11 and Wayland,
# screen readers and the package.
zandrik_test(tst_codepage numtext)
# The user's number format is the C library's: the window tests set it with locales made into the
# build's own LOCPATH, so that none has to be installed on the machine.
zandrik_test(tst_numberformat window)
set(locales ${CMAKE_CURRENT_BINARY_DIR}/locales)
add_test(NAME locales COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/makelocales.sh ${locales}
                              nl_NL en_US de_DE de_CH fr_FR fr_CA pt_BR hi_IN ar_EG fa_IR he_IL ja_JP)
set_tests_properties(locales PROPERTIES FIXTURES_SETUP locales LABELS offscreen)
foreach(test tst_frmmain tst_session tst_numberformat)
  target_sources(${test} PRIVATE numberformat.h numberformat_posix.cpp)
endforeach()
zandrik_test(tst_spokendigits window)
# The window on a desktop set to full hinting, which rounds each glyph's width to whole pixels.
add_test(NAME tst_frmmain-full-hinting
         COMMAND tst_frmmain valuesShowWhole figuresStandNoLowerThanCaptions)
set_tests_properties(tst_frmmain-full-hinting PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/fullhinting.conf"
                     LABELS offscreen)
# Where the figures' narrow face is missing: "########" squeezed into the face standing in.
add_test(NAME tst_frmmain-without-the-figures-face
         COMMAND tst_frmmain sizesStayWholeFromValueToValue)
set_tests_properties(tst_frmmain-without-the-figures-face PROPERTIES
                     ENVIRONMENT "QT_QPA_PLATFORM=offscreen;FONTCONFIG_FILE=${CMAKE_CURRENT_SOURCE_DIR}/nofigureface.conf"
                     LABELS offscreen)
zandrik_test(tst_platformchoice desktop)

# The real window on its own Xvfb, its bells heard through Xlib. A build without X11 has no
# frame to place the window by, and nothing here to hear the bell with.
find_package(X11)
if(X11_FOUND)
  add_executable(bellwatch bellwatch.cpp)
  target_link_libraries(bellwatch PRIVATE X11::X11 zandrik_options)
  add_executable(dragsource dragsource.cpp)
  target_link_libraries(dragsource PRIVATE Qt6::Widgets zandrik_options)
  zandrik_program(bellwatch bellwatch)
  zandrik_program(dragsource dragsource)
  add_test(NAME realwindow COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/realwindow.sh
                                   ${zandrik} ${bellwatch} ${dragsource})
  set_tests_properties(realwindow PROPERTIES TIMEOUT 120)
  # Under KWin, which places the window itself, frame included.
  add_test(NAME kwin COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/kwin.sh ${zandrik})
  set_tests_properties(kwin PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
  # On two monitors: the window opens on the one the pointer is on.
  add_test(NAME twoscreens COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/twoscreens.sh ${zandrik})
  set_tests_properties(twoscreens PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
endif()

# Where no display is named: one line and status 1, not Qt's abort.
add_test(NAME nodisplay COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/nodisplay.sh ${zandrik})

# On Wayland compositors that frame and place the window, at scale 1.5: natively.
add_test(NAME wayland COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/wayland.sh ${zandrik})
set_tests_properties(wayland PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
add_test(NAME kwinwayland COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/kwinwayland.sh ${zandrik})
set_tests_properties(kwinwayland PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
# On a compositor that leaves the frame to Qt.
add_test(NAME weston COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/weston.sh ${zandrik})
set_tests_properties(weston PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)

zandrik_program(tst_frmmain tst_frmmain)
# What the window tells screen readers, where Qt's accessibility is on: the focus before any
# rewrite of the field entered, and each put-back. Offscreen these tests are skipped.
add_test(NAME frmmain-screen-reader-events
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/screenreaderbus.sh ${tst_frmmain}
                 enteredFieldIsAnnouncedBeforeAnyChange putBacksAreAnnounced)
set_tests_properties(frmmain-screen-reader-events PROPERTIES TIMEOUT 120)

# The real window with Orca, from keystrokes to what Orca says, in English and in Dutch.
foreach(language en nl)
  add_test(NAME screenreader-${language}
           COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/screenreaderbus.sh
                   ${CMAKE_CURRENT_SOURCE_DIR}/screenreader.sh ${zandrik} ${language})
  set_tests_properties(screenreader-${language} PROPERTIES TIMEOUT 300 SKIP_RETURN_CODE 77
                                                           RESOURCE_LOCK orca)
endforeach()
# Heard from the start where the accessibility bus answers only after the window has the focus.
add_test(NAME screenreader-late-bus
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/screenreaderbus.sh
                 ${CMAKE_CURRENT_SOURCE_DIR}/screenreader.sh ${zandrik} en late-bus)
# Orca runs once per user: the tests that start it take turns.
set_tests_properties(screenreader-late-bus PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77
                                                      RESOURCE_LOCK orca)

# The installed desktop files pass their validators, and the package holds what it should.
# Without the validator the test is skipped, saying so.
find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
set(desktop_entry ${PROJECT_SOURCE_DIR}/packaging/linux/org.zandrik.Zandrik.desktop)
if(DESKTOP_FILE_VALIDATE)
  add_test(NAME desktop-entry COMMAND ${DESKTOP_FILE_VALIDATE} ${desktop_entry})
else()
  add_test(NAME desktop-entry COMMAND ${CMAKE_COMMAND} -E echo
                                      "SKIP: no desktop-file-validate (desktop-file-utils)")
  set_tests_properties(desktop-entry PROPERTIES SKIP_REGULAR_EXPRESSION "^SKIP: ")
endif()
add_test(NAME metainfo
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/metainfo.sh
                 ${PROJECT_SOURCE_DIR}/packaging/linux/org.zandrik.Zandrik.metainfo.xml)
set_tests_properties(metainfo PROPERTIES SKIP_RETURN_CODE 77)
# One version wherever a version is named.
add_test(NAME version COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/version.sh ${PROJECT_SOURCE_DIR}
                              ${PROJECT_BINARY_DIR})
# The changelog steps of a release: no package from an entry not yet released. Every Files:
# pattern of the copyright file names files that exist. The package itself is built and checked
# in clean chroots by scripts/debian.
add_test(NAME release-check COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/releasecheck.sh ${PROJECT_SOURCE_DIR})
add_test(NAME copyright COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/copyright.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(copyright PROPERTIES SKIP_RETURN_CODE 77)

# Qt's Windows build into a cache that two runs share, with stubs in place of the build.
add_test(NAME qt-windows-cache COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/qtwindowscache.sh
                                       ${PROJECT_SOURCE_DIR}/scripts/qt-windows)

# The layout .clang-format asks for, in every C++ file git knows: the quick loop checks it too.
find_program(CLANG_FORMAT clang-format)
add_test(NAME format COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/format.sh ${PROJECT_SOURCE_DIR}
                             ${CLANG_FORMAT})
set_tests_properties(format PROPERTIES LABELS format SKIP_RETURN_CODE 77)

# What the set-up script hands to apt-get, with stubs in place of sudo and apt-get.
add_test(NAME install-deps COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/installdeps.sh
                                   ${PROJECT_SOURCE_DIR}/scripts/install-deps
                                   ${PROJECT_SOURCE_DIR}/README.md
                                   ${PROJECT_SOURCE_DIR}/debian/control)

# The same commit gives the same .deb, whatever a build must not depend on.
add_test(NAME reproducible COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/reproducible.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(reproducible PROPERTIES TIMEOUT 1200)

# Every test that sets the number format, or runs one that does.
set(in_number_formats tst_frmmain tst_frmmain-whole-values-at-1.25 tst_frmmain-whole-values-at-1.5
                      tst_frmmain-whole-values-at-2 tst_frmmain-full-hinting
                      tst_frmmain-without-the-figures-face tst_session
                      tst_numberformat frmmain-screen-reader-events)
set_tests_properties(${in_number_formats} PROPERTIES FIXTURES_REQUIRED locales)
set_property(TEST ${in_number_formats} APPEND PROPERTY ENVIRONMENT LOCPATH=${locales})
