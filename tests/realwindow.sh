#!/usr/bin/env bash
# The real executable on a real X server (its own Xvfb): the window's title, size, type, hints,
# icon and place as X sees them, keystrokes from outside committing fields, and the bell; first
# with no window manager, then under Openbox: the frame centred and a minimise request honoured.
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
# The client area's absolute rectangle: x y width height.
client() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
# The numbers of an X property, without commas.
numbers() { xprop "$@" | sed 's/^[^=]*= *//; s/,//g'; }
# How far, in pixels on each axis, the centre of the rectangle x y w h grown by the margins
# left right top bottom lies from the centre of the area x y w h; all twelve numbers as arguments.
offCentre() {
  echo $((((2 * ($1 - $5) + $3 + $5 + $6) - (2 * $9 + ${11})) / 2)) \
    $((((2 * ($2 - $7) + $4 + $7 + $8) - (2 * ${10} + ${12})) / 2))
}
centred() { # what, "dx dy"
  read -r dx dy <<<"$2"
  ((dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3)) || fail "$1: off centre by $dx, $dy"
  echo "ok - $1"
}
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
read -r _ functions decorations _ <<<"$(numbers -id "$window" _MOTIF_WM_HINTS)"
(((functions & 24) == 8 && (decorations & 96) == 32)) \
  || fail "minimise not offered, or maximise offered: functions $functions, decorations $decorations"
echo "ok - minimise offered, maximise not"
expect "a normal window" "$(xprop -id "$window" _NET_WM_WINDOW_TYPE)" \
  "_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_NORMAL"
expect "transient for nothing" "$(xprop -id "$window" WM_TRANSIENT_FOR)" \
  "WM_TRANSIENT_FOR:  not found."
# With no window manager there is no frame: the window itself is centred on the screen.
centred "centred on the screen" "$(offCentre $(client) 0 0 0 0 0 0 1024 768)"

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
# The field's whole text is selected after Return and Escape, so Ctrl+C copies it in place.
key alt+h
xdotool type --delay 30 ff
key Return ctrl+c
expect "Return commits in place" "$(xclip -o -selection clipboard)" FF
expect "and every field follows" "$(copied d)" 255
key alt+h
xdotool type --delay 30 41
key Escape ctrl+c
expect "Escape puts the field's text back" "$(xclip -o -selection clipboard)" FF
expect "and leaves the window open" "$(xdotool search --onlyvisible --name '^Zandrik$')" "$window"
expect "neither rings the bell" "$(bells)" 1

kill "${pids[-1]}"
start 2
expect "client area at scale 2" "$(size)" 624x252
kill "${pids[-1]}"

openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]] && break
  sleep 0.1
done
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]] || fail "Openbox did not start"
start 1
for _ in $(seq 100); do
  extents=$(numbers -id "$window" _NET_FRAME_EXTENTS)
  [[ $extents =~ ^[0-9\ ]+$ ]] && break
  sleep 0.1
done
[[ $extents =~ ^[0-9\ ]+$ ]] || fail "Openbox framed nothing: $extents"
read -r wx wy ww wh _ <<<"$(numbers -root _NET_WORKAREA)"
centred "frame centred on the work area under Openbox" \
  "$(offCentre $(client) $extents $wx $wy $ww $wh)"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_MINIMIZE* && $actions != *MAXIMIZE* ]] \
  || fail "Openbox allows: $actions"
echo "ok - Openbox allows minimising, not maximising"
xdotool windowminimize "$window"
for _ in $(seq 50); do
  [[ $(xprop -id "$window" WM_STATE) == *Iconic* ]] && break
  sleep 0.1
done
expect "minimised by request" "$(xprop -id "$window" WM_STATE | sed -n 's/.*window state: //p')" Iconic
echo "all passed"
