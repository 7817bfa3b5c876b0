#!/usr/bin/env bash
# The real executable under KWin, on its own Xvfb, with KWin's own Breeze frame: KWin cannot
# tell a frame before the window is shown, so it places the window itself; the frame's centre
# must land on the screen's, where the window first appears; it can be minimised, not maximised.
# Usage: kwin.sh ZANDRIK
set -euo pipefail
app=$1
command -v kwin_x11 >/dev/null || { echo "SKIP: kwin_x11 is not installed"; exit 77; }
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/xwindow.sh"
trap end_test EXIT

start_xvfb
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

kwin_x11 >"$work/kwin.log" 2>&1 &
pids+=($!)
window_manager_started KWin "${pids[-1]}" "$work/kwin.log"

"$app" 2>/dev/null &
pids+=($!)
window=$(shown Zandrik)
[ -n "$window" ] || fail "no window titled Zandrik"
# KWin 6.7, while its compositor starts, may show a window it manages where the window stood
# unplaced (0,0, the frame above the screen) and move the frame to where it placed it a moment
# later; no program asks for a frame off the screen. So the window's place counts from when
# its frame is on the screen, and from then on it must not move.
frame_on_screen() {
  local extents left top x y
  for _ in $(seq 100); do
    extents=$(frame_extents KWin)
    read -r left _ top _ <<<"$extents"
    read -r x y _ <<<"$(client)"
    ((x >= left && y >= top)) && return
    sleep 0.1
  done
  fail "KWin did not put the window's frame on the screen in 10 s: client area $(client), frame $extents"
}
frame_on_screen
first=$(client)
for _ in $(seq 10); do
  [ "$(client)" = "$first" ] || fail "the window moved after it appeared: $first, then $(client)"
  sleep 0.1
done
echo "ok - the window stays where it first appears"

extents=$(frame_extents KWin)
read -r _ _ top _ <<<"$extents"
((top > 20)) || fail "no title bar above the window: $extents"
# KWin on a bare Xvfb sets no work area: the whole screen is one.
centred "frame centred under KWin (title bar $top px)" "$(offCentre $first $extents 0 0 1024 768)"
allows_minimising_not_maximising KWin
