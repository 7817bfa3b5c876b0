#!/usr/bin/env bash
# The real executable on weston, which draws no frames: natively on Wayland, Qt draws the
# window's title bar itself, and that bar has a maximise button whatever the window's size.
# Clicking it leaves the window running, where and as large as it was; and the limits of its
# size that weston is told are that window's. Weston runs in an Xvfb of the test's own, which
# gives it a pointer; the program is given an X display nobody serves, so that it has to find
# Wayland by itself.
# Usage: weston.sh ZANDRIK
set -euo pipefail
app=$1
for tool in weston Xvfb xdotool convert compare import; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
run=$work/run
mkdir -m 700 "$run"
pids=()
source "$(dirname "$0")/xwindow.sh"
trap end_test EXIT

start_xvfb
# Weston's output, below its panel; its X window stands at the screen's top left.
width=640 height=400 panel=32
XDG_RUNTIME_DIR=$run weston --backend=x11-backend.so --width=$width --height=$height \
  --socket=wayland-test --idle-time=0 >"$work/weston.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$run/wayland-test" ] && break; sleep 0.1; done
[ -S "$run/wayland-test" ] || { echo "SKIP: weston did not start here: $(tail -1 "$work/weston.log")"; exit 77; }

# Weston's pointer, which it draws itself, is kept on its panel, out of the pictures. Weston
# follows the X pointer only once it has entered weston's window, which a pointer already inside
# when that window appeared never did (weston then kept its own at 0,0, over its launcher, and
# the clicks below went there): so it comes in from outside.
xdotool mousemove $((width + 100)) $((height + 100)) sleep 0.3 mousemove $((width / 2)) 2
# The part of the screen below weston's panel, as a picture.
picture() { import -window root -crop "${width}x$((height - panel))+0+$panel" +repage "$1"; }
# What differs between two pictures, as width height x y on weston's screen.
changed() {
  convert "$1" "$2" -compose difference -composite -threshold 0 -trim \
    -format '%w %h %X %Y' info: 2>/dev/null |
    awk -v panel=$panel '{ print $1, $2, $3 + 0, $4 + panel }'
}
# Its background, once drawn: the picture stops changing, and is more than one colour.
for _ in $(seq 100); do
  picture "$work/empty.png"
  sleep 0.2
  picture "$work/again.png"
  compare -metric AE "$work/empty.png" "$work/again.png" null: 2>/dev/null \
    && [ "$(convert "$work/empty.png" -format %k info:)" -gt 1 ] && break
done

unreachable=$(unreachable_display)
# Qt's title bar as it draws it outside GNOME, whose button places are fixed.
XDG_RUNTIME_DIR=$run WAYLAND_DISPLAY=wayland-test DISPLAY=$unreachable \
  QT_WAYLAND_DECORATION=bradient WAYLAND_DEBUG=client "$app" >"$work/app.log" 2>&1 &
app_pid=$!
pids+=($!)
# Weston places new windows where it likes: the window is where the screen changed.
for _ in $(seq 100); do
  sleep 0.2
  picture "$work/shown.png"
  read -r w h x y <<<"$(changed "$work/empty.png" "$work/shown.png")"
  [ "${w}x$h" = 318x159 ] && break
done
expect "opens natively with Qt's title bar (312x126 and its frame)" "${w}x$h" 318x159
# The size limits weston is told are those of the window it is given, Qt's frame included: Qt
# 6.4 tells the client area's alone, a window too large for them, which mutter moves aside.
last() { # request: the last two numbers the program sent with it
  { grep -oE "\.$1\([0-9, ]*\)" "$work/app.log" || true; } | tail -n 1 | grep -oE '[0-9]+' \
    | tail -n 2 | paste -sd' '
}
geometry=$(last set_window_geometry)
expect "its size limits are the window's, frame and all" \
  "$(last set_min_size), $(last set_max_size)" "$geometry, $geometry"

# The maximise button, second from the right in the title bar, twice: in and, were it granted,
# out again.
xdotool mousemove $((x + 318 - 8 - 18 - 5 - 9)) $((y + 15)) sleep 0.3 click 1 sleep 1 click 1 \
  sleep 1 mousemove $((width / 2)) 2 sleep 0.5
kill -0 $app_pid 2>/dev/null || fail "maximise ended the program: $(tail -2 "$work/app.log")"
echo "ok - maximise leaves the program running"
picture "$work/after.png"
expect "and the window where and as large as it was" \
  "$(changed "$work/empty.png" "$work/after.png")" "318 159 $x $y"
