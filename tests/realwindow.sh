#!/usr/bin/env bash
# The real executable on a real X server (its own Xvfb): the window's title, size, type, hints,
# icon and place as X sees them, keystrokes from outside committing fields, and the bell; first
# with no window manager, then under Openbox: the frame centred and a minimise request honoured.
# In both, the mouse's and the desktop's ways of editing: the context menu on a selection, an
# edit kept while another window has the focus, a drop from another program, a middle-click.
# Last, Ctrl+Q and Ctrl+W end the program.
# Usage: realwindow.sh ZANDRIK BELLWATCH DRAGSOURCE
set -euo pipefail
app=$1
bellwatch=$2
dragsource=$3
work=$(mktemp -d)
pids=()

source "$(dirname "$0")/xwindow.sh"
trap end_test EXIT
start_xvfb
# As on a Wayland desktop with XWayland: the utility must choose X11 by itself.
unset QT_QPA_PLATFORM
export WAYLAND_DISPLAY=zandrik-test-no-such-socket XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$work

"$bellwatch" >"$work/bells" &
pids+=($!)
for _ in $(seq 50); do grep -q ready "$work/bells" 2>/dev/null && break; sleep 0.1; done
bells() { grep -c bell "$work/bells" || true; }

running() { kill -0 "$1" 2>/dev/null && echo "still running" || echo "not running"; }
# A program ended, and its windows gone with it, before the next one is looked for.
stop() {
  kill "$1"
  wait "$1" 2>/dev/null || true
}

# Another program's window, to drag "99" from and to give the focus to; sets $source.
start_source() {
  QT_QPA_PLATFORM=xcb "$dragsource" 99 2>/dev/null &
  source_pid=$!
  pids+=($!)
  source=$(shown dragsource)
  [ -n "$source" ] || fail "no drag source window ($(running "$source_pid"))"
  # Clear of the window, which a window manager would centre over it.
  xdotool windowmove --sync "$source" 10 10
}
start() { # scale factor; sets $window
  QT_SCALE_FACTOR=$1 "$app" 2>/dev/null &
  pids+=($!)
  window=$(shown Zandrik)
  [ -n "$window" ] || fail "no window titled Zandrik ($(running "${pids[-1]}"))"
}
size() { xwininfo -id "$window" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }

start_source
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

# Nothing gives the window the keyboard but the program itself.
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
expect "and leaves the window open" "$(shown Zandrik)" "$window"
expect "neither rings the bell" "$(bells)" 1
# A refused text goes back and changes nothing else, not even a negative value, whose other
# fields show its 48-bit pattern.
key alt+d
xdotool type --delay 30 -- -1
key Tab
xdotool type --delay 30 G
key Tab
expect "a refused text leaves the value as it was" "$(copied d)" -1
expect "and goes back as it was" "$(copied h)" FFFFFFFFFFFF
expect "without the bell" "$(bells)" 1

# A point in a field, in the window: the fields are 19 px high, 24 px apart from y 8, and
# reach from x 96 to at least 185.
at() { # field index, "end" or "middle": x y
  local y=$((8 + 24 * $1 + 9)) x=140
  [ "$2" = end ] && x=180
  echo "$x $y"
}
# The mouse, menus, drops and other windows lose no edit and leave one value on screen.
everyday() { # away: how the window loses the focus and gets it back
  # The context menu acts on a partial selection. Its entries are picked from the bottom up,
  # where all four below the separator are enabled: Select All, Delete, Paste, Copy.
  key alt+h
  xdotool type --delay 30 ABCD
  key Return End shift+Left shift+Left
  printf 7E | xclip -selection clipboard
  xdotool mousemove --window "$window" $(at 3 middle) click 3
  sleep 0.3
  key Up Up Up Up Return
  expect "the context menu copies the selection" "$(xclip -o -selection clipboard)" CD
  xdotool mousemove --window "$window" $(at 3 middle) click 3
  sleep 0.3
  key Up Up Return Return
  expect "the context menu deletes the selection, an edit like typing" "$(copied d)" 171

  # A half-typed edit goes on after the window has lost the focus and got it back.
  key alt+h
  xdotool type --delay 30 12
  $1
  xdotool type --delay 30 3
  key Tab
  expect "a half-typed edit kept while the window was away" "$(copied d)" 291

  # A drop from another program: the field it lands in is the one edited, and leaving it commits.
  key alt+d
  xdotool type --delay 30 10
  key Tab alt+b
  xdotool mousemove --window "$source" 20 20 mousedown 1
  sleep 0.3
  for step in 1 2 3; do
    xdotool mousemove --window "$window" $(at 2 end)
    sleep 0.3
  done
  xdotool mouseup 1
  sleep 0.3
  xdotool mousemove --window "$window" $(at 3 middle) click 1
  sleep 0.3
  key Tab
  expect "a drop, committed" "$(copied d)" 1099
  expect "and every field follows" "$(copied h)" 44B

  # A middle-click pastes the primary selection where it points, as an edit of that field.
  printf 7 | xclip -selection primary
  xdotool mousemove --window "$window" $(at 1 end) click 2
  sleep 0.3
  key Tab
  expect "a middle-click paste, committed" "$(copied d)" 8799
  expect "no bell for any of it" "$(bells)" 1
}
focus_elsewhere_and_back() {
  xdotool windowfocus --sync "$source"
  sleep 0.3
  xdotool windowfocus --sync "$window"
  sleep 0.3
}
everyday focus_elsewhere_and_back

stop "${pids[-1]}"
start 2
expect "client area at scale 2" "$(size)" 624x252
stop "${pids[-1]}"
# No window dies while Openbox starts and takes over the screen's windows.
stop "$source_pid"

start_openbox
start_source
start 1
extents=$(frame_extents Openbox)
read -r wx wy ww wh _ <<<"$(numbers -root _NET_WORKAREA)"
centred "frame centred on the work area under Openbox" \
  "$(offCentre $(client) $extents $wx $wy $ww $wh)"
allows_minimising_not_maximising Openbox
minimise_and_back() {
  xdotool windowminimize --sync "$window"
  sleep 0.3
  xdotool windowactivate --sync "$window"
  sleep 0.3
}
everyday minimise_and_back
xdotool windowminimize "$window"
for _ in $(seq 50); do
  [[ $(xprop -id "$window" WM_STATE) == *Iconic* ]] && break
  sleep 0.1
done
expect "minimised by request" "$(xprop -id "$window" WM_STATE | sed -n 's/.*window state: //p')" Iconic
stop "${pids[-1]}"

# The desktops' keys for quitting and closing end the program as Alt+F4 does, from a field
# half-typed with a text that, committed, would be put back with a beep.
bells_before=$(bells)
ends_with() { # keys
  start 1
  local pid=${pids[-1]}
  key alt+h
  xdotool type --delay 30 1000000000000
  key "$1"
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && fail "$1 left the program running"
  # Ended by itself, not by a signal: under the sanitizers, a library's leak at exit makes the
  # exit code 1 (Debian 13).
  local status=0
  wait "$pid" || status=$?
  ((status < 128)) || fail "$1: the program died of signal $((status - 128))"
  echo "ok - $1 ends the program"
}
ends_with ctrl+q
ends_with ctrl+w
expect "and neither rings the bell" "$(bells)" "$bells_before"
echo "all passed"
