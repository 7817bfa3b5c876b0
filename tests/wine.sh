#!/usr/bin/env bash
# Runs a program of the Windows build under Wine: CMake's emulator for its tests. Each run has
# an Xvfb of its own; all share a Wine prefix of the build's own, which the first run makes.
# Exits 77, a skip, where the machine has no Wine.
# Usage: wine.sh PROGRAM.exe [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
skip_without_wine
program=$1
shift
work=$(mktemp -d)
pids=()

trap end_test EXIT
start_xvfb
use_wine_prefix "$(dirname "$program")/../wine"
# Wine hands a Windows program no QT_ variable of its own, but WINEQT_X as QT_X. QtTest on
# Windows writes to the debugger unless told otherwise.
while IFS= read -r name; do
  export "WINE$name=${!name}"
done < <(compgen -e | grep '^QT_' || true)
export WINEQT_FORCE_STDERR_LOGGING=1
status=0
wine "$program" "$@" || status=$?
# Wine's server and its desktop end with the run, while its display lives: the next run starts
# them afresh on its own.
wineserver -k 2>/dev/null || true
exit "$status"
