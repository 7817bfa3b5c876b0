# The zip and the installer are packed by scripts/windows from the installed files, named so.
set(zip_name zandrik-${PROJECT_VERSION}-windows-x64)

# The compiler's runtime DLLs, which the program, Qt and the tests need beside them.
set(zandrik_runtime)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
  execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
                  OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
  list(APPEND zandrik_runtime ${found})
endforeach()

# Installs the text file source as name in destination, as a Windows reader opens it: a .txt
# with CRLF line ends.
function(zandrik_install_text source name destination)
  file(READ ${source} text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/texts/${destination}/${name} "${text}")
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/texts/${destination}/${name} DESTINATION ${destination})
endfunction()
