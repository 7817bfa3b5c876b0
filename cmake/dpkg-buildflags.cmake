# The flags Debian builds its own packages with, as dpkg-buildflags gives them, every hardening
# feature on: the stack protector, fortified C library functions, and relocations made read-only
# and bound as the program starts (DEB_BUILD_MAINT_OPTIONS=hardening=+all, as the package's own
# rules would ask). Asked from the source folder, which dpkg-buildflags maps to "." in the debug
# information as the build's own flags do.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(dpkg_${kind} UNIX_COMMAND "${flags}")
endforeach()
add_compile_options(${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS})
add_link_options(${dpkg_LDFLAGS})
