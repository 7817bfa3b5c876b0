# 64-bit ARM with Debian's cross compilers (crossbuild-essential-arm64), against the arm64
# libraries that multiarch installs beside the machine's own; Qt's build tools (moc, rcc, uic) are
# the machine's. The tests run under the emulator the arm64 preset names.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
