# The code page against Windows' own, and the zip's program in a real window. Every test runs
# under Wine (wine.sh, CMake's emulator), which finds Qt's DLLs and the compiler's runtime
# through WINEPATH; where this machine has no Wine, each is skipped and says why.
zandrik_test(tst_codepage_ansi numtext)
# The user's number format is Qt's, from the regional settings.
foreach(test tst_frmmain tst_session)
  target_sources(${test} PRIVATE numberformat.h numberformat_windows.cpp)
endforeach()

# The zip's window test hears the bell Wine rings through the X server, with a bellwatch built
# for this machine by its own compiler.
find_program(HOST_CXX NAMES c++ g++ REQUIRED)
set(bellwatch ${CMAKE_CURRENT_BINARY_DIR}/linux-bellwatch)
add_custom_command(OUTPUT ${bellwatch}
                   COMMAND ${HOST_CXX} -O2 -o ${bellwatch}
                           ${CMAKE_CURRENT_SOURCE_DIR}/bellwatch.cpp -lX11
                   DEPENDS bellwatch.cpp)
add_custom_target(linux_bellwatch ALL DEPENDS ${bellwatch})
add_test(NAME windows
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windowswindow.sh
                 ${PROJECT_BINARY_DIR}/${zip_name}.zip ${bellwatch})
set_tests_properties(windows PROPERTIES TIMEOUT 180)
# The installer under Wine's msiexec: install, run, upgrade, uninstall.
add_test(NAME windows-installer
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windowsinstaller.sh ${PROJECT_SOURCE_DIR}
                 ${PROJECT_BINARY_DIR})
set_tests_properties(windows-installer PROPERTIES TIMEOUT 180)
# What screen readers get through UI Automation, read by a client of the test's own. MinGW-w64's
# own headers on Debian 12 lack IUIAutomation; Wine's (libwine-dev) have it, and are taken where
# they are. The client is linked statically, to run in any Wine prefix.
set(wine_headers /usr/include/wine/wine/windows)
if(EXISTS ${wine_headers}/uiautomationclient.h)
  file(COPY ${wine_headers}/uiautomation.h ${wine_headers}/uiautomationclient.h
            ${wine_headers}/uiautomationcore.h ${wine_headers}/uiautomationcoreapi.h
       DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/uiautomation)
  add_executable(uiatree uiatree.cpp)
  target_include_directories(uiatree BEFORE PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/uiautomation)
  target_link_libraries(uiatree PRIVATE ole32 oleaut32 uuid zandrik_options)
  target_link_options(uiatree PRIVATE -static)
  add_test(NAME windows-uia COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windowsuia.sh
                                    ${PROJECT_BINARY_DIR}/${zip_name}.zip $<TARGET_FILE:uiatree>
                                    ${Qt6_VERSION})
else()
  add_test(NAME windows-uia COMMAND ${CMAKE_COMMAND} -E echo
                                    "SKIP: no Wine headers (libwine-dev) to build the client with")
  set_tests_properties(windows-uia PROPERTIES SKIP_REGULAR_EXPRESSION "^SKIP: ")
endif()
set_tests_properties(windows-uia PROPERTIES TIMEOUT 180)

# One version wherever a version is named, the program's resources and the installer's too.
add_test(NAME windows-version COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/version.sh ${PROJECT_SOURCE_DIR}
                                      ${PROJECT_BINARY_DIR})
# The same commit gives the same zip and installer.
add_test(NAME windows-reproducible
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windowsreproducible.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(windows-reproducible PROPERTIES TIMEOUT 1800)

# They share the build's Wine prefix, whose server each run ends as it finishes: one at a time.
get_property(tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${tests} PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK wineprefix)
set(runtime_folders)
foreach(dll ${zandrik_runtime})
  get_filename_component(folder ${dll} DIRECTORY)
  list(APPEND runtime_folders "Z:${folder}")
endforeach()
list(REMOVE_DUPLICATES runtime_folders)
list(JOIN runtime_folders "\\;" runtime_path)
set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT
             "WINEPATH=Z:${QT6_INSTALL_PREFIX}/bin\\;${runtime_path}")
