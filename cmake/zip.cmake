# A zip that runs where it is unpacked, nothing installed: the program in a folder of its own.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zandrik)
# Named apart: CPack's source package settings overwrite CPACK_PACKAGE_FILE_NAME.
set(zip_name zandrik-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_FILE_NAME ${zip_name})
