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
trap 'kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
numbers() { xprop "$@" | sed 's/^[^=]*= *//; s/,//g'; }

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

kwin_x11 >"$work/kwin.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && break
  sleep 0.1
done
[[ $(xprop -root _NET_SUPPORTING_WM_CHECK) == *"window id"* ]] \
  || fail "KWin did not start: $(tail -3 "$work/kwin.log")"

"$app" 2>/dev/null &
pids+=($!)
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Zandrik$' | head -1) || true
[ -n "$window" ] || fail "no window titled Zandrik"
# Where the client area is, from the moment it is visible: it must not move.
client() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
first=$(client)
for _ in $(seq 10); do
  [ "$(client)" = "$first" ] || fail "the window moved after it appeared: $first, then $(client)"
  sleep 0.1
done
echo "ok - the window stays where it first appears"

extents=$(numbers -id "$window" _NET_FRAME_EXTENTS)
[[ $extents =~ ^[0-9\ ]+$ ]] || fail "KWin framed nothing: $extents"
read -r left right top bottom <<<"$extents"
((top > 20)) || fail "no title bar above the window: $extents"
# KWin on a bare Xvfb sets no work area: the whole screen is one.
read -r x y w h <<<"$first"
dx=$(((2 * (x - left) + w + left + right - 1024) / 2))
dy=$(((2 * (y - top) + h + top + bottom - 768) / 2))
((dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3)) || fail "frame off centre by $dx, $dy"
echo "ok - frame centred under KWin (title bar $top px)"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
[[ $actions == *_NET_WM_ACTION_MINIMIZE* && $actions != *MAXIMIZE* ]] \
  || fail "KWin allows: $actions"
echo "ok - KWin allows minimising, not maximising"
