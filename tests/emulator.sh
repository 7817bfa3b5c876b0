#!/usr/bin/env bash
# Runs a program built for 64-bit ARM under qemu-user: CMake's emulator for the arm64 build's
# tests, and what its test scripts start its programs through. A program under it can tell which
# emulator it runs under from ZANDRIK_EMULATOR, which names qemu's version.
# Usage: emulator.sh PROGRAM [ARGUMENT...]
set -euo pipefail
ZANDRIK_EMULATOR=$(qemu-aarch64 --version | sed -n 1p)
export ZANDRIK_EMULATOR
exec qemu-aarch64 -L / "$@"
