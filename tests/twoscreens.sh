#!/usr/bin/env bash
# The real executable on an X server with two monitors side by side (Xorg with the dummy video
# driver; Xvfb shows Qt one screen): a 1280x1024 one on the left and a 1920x1200 primary one on
# the right. With no window manager and under Openbox, the window opens centred, frame included,
# on the monitor the pointer is on, each in turn.
# Usage: twoscreens.sh ZANDRIK
set -euo pipefail
app=$1
xorg=/usr/lib/xorg/Xorg
for file in $xorg /usr/lib/xorg/modules/drivers/dummy_drv.so /usr/bin/xrandr; do
  [ -e "$file" ] || { echo "SKIP: $file is not installed"; exit 77; }
done
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/xwindow.sh"
trap end_test EXIT
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

cat >"$work/xorg.conf" <<'EOF'
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 3200 1200
  EndSubSection
EndSection
EOF
# The Xorg binary itself, not the wrapper that would want a console: it needs none here.
"$xorg" -displayfd 3 -config "$work/xorg.conf" -logfile "$work/xorg.log" -noreset -nolisten tcp \
  -keeptty -novtswitch 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || {
  echo "SKIP: Xorg did not start here: $(grep -m1 '(EE)' "$work/xorg.log" 2>/dev/null || true)"
  exit 77
}
export DISPLAY=":$(cat "$work/display")"
xrandr --newmode 1280x1024 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync
xrandr --newmode 1920x1200 154.00 1920 1968 2000 2080 1200 1203 1209 1235 +hsync -vsync
xrandr --addmode DUMMY0 1280x1024
xrandr --addmode DUMMY1 1920x1200
xrandr --output DUMMY0 --mode 1280x1024 --pos 0x0 --output DUMMY1 --mode 1920x1200 --pos 1280x0 \
  --primary
left="0 0 1280 1024" right="1280 0 1920 1200"
manager=
# The name of the window manager that has taken the screen; nothing where none has.
window_manager() {
  local check
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 0
  [[ $check == *"window id"* ]] || return 0
  xprop -id "${check##* }" _NET_WM_NAME | sed -n 's/.*= "\(.*\)"$/\1/p'
}
# The pointer away from the monitor's centre, so that only the monitor can have drawn the
# window there.
opens_on() { # what, monitor's x y width height
  local what=$1 x=$2 y=$3 extents="0 0 0 0"
  [ "$(window_manager)" = "$manager" ] ||
    fail "$what: the window manager here is '$(window_manager)', not the test's"
  xdotool mousemove $((x + 100)) $((y + 100))
  "$app" 2>/dev/null &
  pids+=($!)
  window=$(shown Zandrik)
  [ -n "$window" ] || fail "$what: no window titled Zandrik"
  [ -z "$manager" ] || extents=$(frame_extents "$manager")
  local rectangle
  rectangle=$(client)
  centred "$what (client area at $rectangle)" "$(offCentre $rectangle $extents "${@:2}")"
  kill "${pids[-1]}"
  wait "${pids[-1]}" 2>/dev/null || true
}

opens_on "no window manager, the pointer on the left monitor: centred there" $left
opens_on "no window manager, the pointer on the right monitor: centred there" $right

start_openbox
manager=Openbox
opens_on "Openbox, the pointer on the left monitor: frame centred there" $left
opens_on "Openbox, the pointer on the right monitor: frame centred there" $right
echo "all passed"
