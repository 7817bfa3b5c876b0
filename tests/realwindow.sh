#!/usr/bin/env bash
# The real executable on a real X server (its own Xvfb, no window manager): the window's title,
# size, hints and icon as X sees them, keystrokes from outside committing fields, and the bell.
# Usage: realwindow.sh ZANDRIK BELLWATCH
set -euo pipefail
app=$1
bellwatch=$2
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { # what, actual, expected
  [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
  echo "ok - $1"
}

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
# As on a Wayland desktop with XWayland: the utility must choose X11 by itself.
unset QT_QPA_PLATFORM
export WAYLAND_DISPLAY=zandrik-test-no-such-socket XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$work

"$bellwatch" >"$work/bells" &
pids+=($!)
for _ in $(seq 50); do grep -q ready "$work/bells" 2>/dev/null && break; sleep 0.1; done
bells() { grep -c bell "$work/bells" || true; }

start() { # scale factor; sets $window
  QT_SCALE_FACTOR=$1 "$app" 2>/dev/null &
  pids+=($!)
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Zandrik$') || true
  window=${window%%$'\n'*}
  [ -n "$window" ] || fail "no window titled Zandrik"
}
size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
key() { xdotool key --clearmodifiers --delay 30 "$@"; sleep 0.2; }
# The text a person copies out of the field behind an access key.
copied() {
  key "alt+$1" ctrl+c
  xclip -o -selection clipboard
}

start 1
expect "client area at 96 dpi" "$(size)" 312x126
hints=$(xprop -id "$window" WM_NORMAL_HINTS)
grep -q "minimum size: 312 by 126" <<<"$hints" || fail "minimum size: $hints"
grep -q "maximum size: 312 by 126" <<<"$hints" || fail "maximum size: $hints"
echo "ok - not resizable"
# Read whole before it is searched: grep -q stops at the first match, and the writer's SIGPIPE
# would fail the pipe under pipefail.
icon=$(xprop -id "$window" _NET_WM_ICON)
grep -q "Icon (16 x 16)" <<<"$icon" || fail "no _NET_WM_ICON"
echo "ok - icon"
# Motif hints: functions minimise 8 and maximise 16, decorations minimise 32 and maximise 64.
read -r _ functions decorations _ < <(xprop -id "$window" _MOTIF_WM_HINTS | sed 's/.*= //; s/,//g')
(( (functions & 24) == 0 && (decorations & 96) == 0 )) \
  || fail "minimise or maximise offered: functions $functions, decorations $decorations"
echo "ok - no minimise or maximise button"

xdotool windowfocus --sync "$window"
key alt+h
xdotool type --delay 30 ff
key Tab
expect "hex ff reads as 255" "$(copied d)" 255
expect "and shows as FF" "$(copied h)" FF
expect "octal 377" "$(copied o)" 377
expect "ASCII the character of code 255" "$(copied a)" "ÿ"
key alt+b
xdotool type --delay 30 101
key shift+Tab
expect "binary 101 left with Shift+Tab" "$(copied d)" 5
expect "no bell for readable texts" "$(bells)" 0
key alt+h
xdotool type --delay 30 1000000000000
key Tab
for _ in $(seq 20); do [ "$(bells)" -ge 1 ] && break; sleep 0.1; done
expect "an unreadable text rings the bell once" "$(bells)" 1
expect "and is put back" "$(copied h)" 5

kill "${pids[-1]}"
start 2
expect "client area at scale 2" "$(size)" 624x252
echo "all passed"
