# The flags Debian builds its own packages with, as dpkg-buildflags gives them, every hardening
# feature on: the stack protector, fortified C library functions, and relocations made read-only
# and bound as the program starts (DEB_BUILD_MAINT_OPTIONS=hardening=+all, as the package's own
# rules ask). Asked from the source folder, which dpkg-buildflags maps to "." in the debug
# information. They go where a package build puts them, into the variables CMake reads for every
# compile and link line, and in place of the build type's own: they bring their optimisation
# and debugging information with them, as a package build's type None adds none.
find_program(DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                          ${DPKG_BUILDFLAGS} --get ${kind}
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE dpkg_${kind} OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(CMAKE_CXX_FLAGS "${CMAKE_CXX_FLAGS} ${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS}")
set(CMAKE_CXX_FLAGS_${build_type} "")
foreach(kind EXE SHARED MODULE)
  set(CMAKE_${kind}_LINKER_FLAGS "${CMAKE_${kind}_LINKER_FLAGS} ${dpkg_LDFLAGS}")
  set(CMAKE_${kind}_LINKER_FLAGS_${build_type} "")
endforeach()
