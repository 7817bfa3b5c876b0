#!/usr/bin/env bash
# Started where no window can be opened, the program says so in one line on standard error and
# exits with status 1, where Qt would abort with a core dump: where no display is named (over
# ssh without -X, from a script, in a container), the line names DISPLAY and WAYLAND_DISPLAY;
# where one is named but does not answer (an X server that has gone, a Wayland socket that is
# not there) or the platform chosen is not Qt's, it says what was tried. A command line the
# program has no use for changes nothing; a platform the user chooses is left to Qt.
# Usage: nodisplay.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/xwindow.sh"
trap end_test EXIT
mkdir -m 700 "$work/run"

# expected line, then the environment's VAR=value and, after --, the program's arguments
ends_plainly() {
  local expected=$1 variables=() arguments=() status=0
  shift
  while [ $# -gt 0 ] && [ "$1" != -- ]; do variables+=("$1"); shift; done
  [ $# -eq 0 ] || { shift; arguments=("$@"); }
  local run="${variables[*]:+${variables[*]} }zandrik${arguments[*]:+ ${arguments[*]}}"
  rm -f "$work"/core*
  # Cores as large as may be written here: sudo allows none at all to what it runs.
  (cd "$work" && ulimit -S -c "$(ulimit -H -c)" && env -i PATH="$PATH" HOME="$HOME" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$work/run" "${variables[@]}" "$program" "${arguments[@]}" \
    >"$work/out" 2>"$work/err") || status=$?
  [ "$status" -eq 1 ] || fail "'$run' exited with status $status, not 1: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "'$run' wrote to standard output: $(cat "$work/out")"
  expect "'$run' says in one line" "$(cat "$work/err")" "zandrik: $expected"
  ! ls "$work"/core* >/dev/null 2>&1 || fail "'$run' dumped core"
}

none="no display to open the window on: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set"
ends_plainly "$none"
ends_plainly "$none" -- --help

x=$(unreachable_display)
no_x="the X display $x (DISPLAY) does not answer"
no_wayland="the Wayland display wayland-77 (WAYLAND_DISPLAY) does not answer"
cannot="cannot open the window:"
ends_plainly "$cannot $no_x; WAYLAND_DISPLAY is not set, and no Wayland display answers" \
  DISPLAY="$x"
ends_plainly "$cannot $no_wayland" WAYLAND_DISPLAY=wayland-77
ends_plainly "$cannot $no_x; $no_wayland" DISPLAY="$x" WAYLAND_DISPLAY=wayland-77
ends_plainly "$cannot $no_x" QT_QPA_PLATFORM=xcb DISPLAY="$x"
ends_plainly "$cannot Qt has no platform bogus that starts here" QT_QPA_PLATFORM=bogus DISPLAY="$x"
ends_plainly "$cannot Qt has no platform bogus that starts here" DISPLAY="$x" -- -platform bogus

# A platform the user chooses needs no display of ours: the program runs on it.
env -i PATH="$PATH" HOME="$HOME" QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1 &
pids+=($!)
sleep 1
ours "${pids[-1]}" || fail "with QT_QPA_PLATFORM=offscreen it ended at once"
echo "ok - with a platform of the user's choice it runs there"
