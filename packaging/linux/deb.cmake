# The .deb of the installed files.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zandrik)
set(CPACK_PACKAGE_CONTACT "Zandrik maintainers <maintainers@zandrik.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop window for programmers that shows one whole number in binary,
octal, decimal, hexadecimal and ASCII (its bytes as Windows-1252 characters)
side by side, and the same number as a byte count in kb, Mb, Gb and Tb. Edit
any field and leave it, or press Return: the text is read in its own notation
and every other field follows. Values are 48 bits wide; negative decimal values
show as two's complement, and a text that cannot be read goes back with a beep.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The same package from the same source: folders 0755 whatever the builder's umask, and times
# from the last commit.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_ZANDRIK_SOURCE_DIR "${PROJECT_SOURCE_DIR}")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/sourcedate.cmake")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# The libraries it links come from dpkg-shlibdeps (libqt6gui6 also brings the X11 platform
# plugin); the captions' condensed face and the figures' narrow one are found at run time, and
# the icons need the theme they go into, so these are named here. Qt's own translations put its
# texts, such as the context menu, in the user's language.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-extra, fonts-urw-base35, hicolor-icon-theme")
# The window asks Qt's platform interface for its Wayland objects, which holds only for the Qt it
# was built with: the package depends on that Qt exactly, by the name Debian's Qt provides for it.
execute_process(COMMAND dpkg-query -W -f=\${Provides}\n "libqt6core6*"
                OUTPUT_VARIABLE qt_provides ERROR_QUIET)
string(REGEX MATCH "qt6-base(-private)?-abi \\(= [^)]+\\)" qt_abi "${qt_provides}")
if(qt_abi)
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${qt_abi}")
endif()
# The beep on Wayland: the desktop's sound theme through libcanberra, loaded at run time.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-translations-l10n, qt6-wayland, libcanberra0, libcanberra-pulse, sound-theme-freedesktop")
