# A zip that runs where it is unpacked, nothing installed: the program in a folder of its own.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zandrik)
# Named apart: CPack's source package settings overwrite CPACK_PACKAGE_FILE_NAME.
set(zip_name zandrik-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_FILE_NAME ${zip_name})
# The program goes in without its symbols, as the DLLs beside it do.
set(CPACK_STRIP_FILES ON)

# Installs the text file source as name in destination, as a Windows reader opens it: a .txt
# with CRLF line ends.
function(zandrik_install_text source name destination)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/texts/${destination}/${name} "${text}")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/texts/${destination}/${name} DESTINATION ${destination})
endfunction()
