# A zip that runs where it is unpacked, nothing installed: the program in a folder of its own.
set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME zandrik)
set(CPACK_PACKAGE_FILE_NAME zandrik-${PROJECT_VERSION}-windows-x64)
