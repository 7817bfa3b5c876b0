# The code page against Windows' own, and the zip's program in a real window. Every test runs
# under Wine (wine.sh, CMake's emulator), which finds Qt's DLLs and the compiler's runtime
# through WINEPATH; where this machine has no Wine, each is skipped and says why.
zandrik_test(tst_codepage_ansi numtext)
# The user's number format is Qt's, from the regional settings.
foreach(test tst_frmmain tst_session)
  target_sources(${test} PRIVATE numberformat.h numberformat_windows.cpp)
endforeach()

set(bellwatch "" CACHE FILEPATH "The Linux build's bellwatch, which hears the X bell Wine rings")
if(NOT EXISTS "${bellwatch}")
  message(WARNING "No bellwatch at '${bellwatch}': the zip's window test will be skipped until "
                  "the Linux ci build has made it (cmake --build --preset ci).")
endif()
add_test(NAME windows
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/windowswindow.sh
                 ${PROJECT_BINARY_DIR}/${zip_name}.zip ${bellwatch})
set_tests_properties(windows PROPERTIES TIMEOUT 180)

# They share the build's Wine prefix, whose server each run ends as it finishes: one at a time.
get_property(tests DIRECTORY PROPERTY TESTS)
set_tests_properties(${tests} PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK wineprefix)
set_property(TEST ${tests} APPEND PROPERTY ENVIRONMENT
             "WINEPATH=Z:${QT6_INSTALL_PREFIX}/bin\\;Z:${PROJECT_BINARY_DIR}/app/runtime")
