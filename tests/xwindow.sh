# What the tests of the real window share: sourced, it defines functions only.
# The sourcing script keeps its process ids in the array pids and its files in the folder $work.

fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { # what, actual, expected
  [ "$2" = "$3" ] || fail "$1: got '$2', expected '$3'"
  echo "ok - $1"
}

# The test's end, however it ends: its programs are asked to end, the last started first, each
# waited for (5 s at most) before the next, so that none outlives the server it runs on: KWin
# on X11 that loses its server restarts itself a second later, on whatever server has taken the
# display's number meanwhile, the next test's. Then their folder goes: KWin, for one, writes its
# settings there while it runs, and a second Orca, as the next test starts, would refuse to run
# beside one still ending.
# A program that has already ended is left alone: the system soon gives its process id to
# another (within seconds on a busy machine: there are 32768), which may be another test's.
end_test() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    ours "${pids[i]}" || continue
    kill "${pids[i]}" 2>/dev/null || continue
    for _ in $(seq 50); do ours "${pids[i]}" || break; sleep 0.1; done
    ! ours "${pids[i]}" || kill -9 "${pids[i]}" 2>/dev/null || true
  done
  wait 2>/dev/null || true
  rm -rf "$work"
}

# Whether the process id is still that of a program this script started: its parent, the
# field after the name and state in /proc (the name itself may hold spaces and parentheses).
ours() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  read -r _ parent _ <<<"${stat##*) }"
  [ "$parent" = "$$" ]
}

# Ends the test as skipped (77) where the machine has no Wine to run a Windows program on.
skip_without_wine() {
  command -v wine >/dev/null && return
  echo "SKIP: no Wine on this machine (this release of Debian has none): nothing to run on"
  exit 77
}
# The start of a test of the Windows program: a skip without Wine, then the folder $work, and
# at the end Wine's server ended before the rest, whatever the program left running in it.
begin_wine_test() {
  skip_without_wine
  work=$(mktemp -d)
  pids=()
  trap 'wineserver -k 2>/dev/null || true; end_test' EXIT
}
# An X display nobody serves.
unreachable_display() {
  local display=4711
  while [ -e "/tmp/.X11-unix/X$display" ]; do display=$((display + 1)); done
  echo ":$display"
}
# An Xvfb of 1024x768 of the test's own, as DISPLAY. Without -noreset an X server starts afresh
# each time its last client leaves and refuses a client that comes meanwhile; the tests' looks
# (xprop, xdotool) come and go all the time, so the program or a window manager starting beside
# them would now and then find no display.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
  pids+=($!)
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(cat "$work/display")"
}
# Wine in the prefix given, on the test's display, made by the first run that needs it, without
# the .NET and HTML engines it would offer to download.
use_wine_prefix() {
  export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  flock "$WINEPREFIX.lock" sh -c '[ -e "$WINEPREFIX/system.reg" ] || wineboot --init' >/dev/null 2>&1
}
# Whether the test's Xvfb still runs: a program that cannot reach its display says no more.
xvfb_state() {
  ours "$xvfb" && echo "Xvfb on $DISPLAY still runs" || echo "Xvfb on $DISPLAY has ended"
}
# Waits up to 60 s for a window manager to take the screen. Where it does not, says which: that
# it ended, with its exit code, or that it still ran without taking it; with the end of its log
# where it has one.
window_manager_started() { # name, process id, [log]
  local end=$((SECONDS + 60)) state
  while ((SECONDS < end)); do
    [[ $(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"window id"* ]] && return
    kill -0 "$2" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$2" 2>/dev/null; then
    state="still running after 60 s without taking the screen"
  else
    wait "$2" && state="ended (exit 0)" || state="ended (exit $?)"
  fi
  fail "$1 did not start: $state${xvfb:+; $(xvfb_state)}${3:+; the end of its log: $(tail -n 6 "$3")}"
}
# Openbox, once it has taken the screen and finished starting: a window mapped while Openbox
# 3.6 is still starting may never be managed (seen: unmapped 35 s later, and Openbox's debug log
# had no word of it).
start_openbox() {
  openbox --sm-disable --startup "touch $work/openbox-started" >/dev/null 2>&1 &
  pids+=($!)
  window_manager_started Openbox "${pids[-1]}"
  for _ in $(seq 300); do [ -e "$work/openbox-started" ] && return; sleep 0.1; done
  fail "Openbox took the screen but did not finish starting within 30 s"
}

# The visible window titled exactly so, once it shows; nothing after 30 s. Each look is an
# xdotool of its own: xdotool reads every window on the screen and dies of an X error when any
# of them goes away meanwhile, which any program starting or ending may cause, so a look that
# dies says nothing of the window looked for.
shown() {
  local id="" end=$((SECONDS + 30))
  while ((SECONDS < end)); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null) && break
    sleep 0.1
  done
  echo "${id%%$'\n'*}"
}
# The client area's absolute rectangle: x y width height.
client() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }'
}
# Keys to the window that has the focus.
key() { xdotool key --clearmodifiers --delay 30 "$@"; sleep 0.2; }
# The text a person copies out of the field behind an access key.
copied() {
  key "alt+$1" ctrl+c
  xclip -o -selection clipboard
}
# What the keys given put on the clipboard. Wine hands a copy on to X's clipboard on its own
# time: what was there is cleared first, and the new text waited for.
copied_by() {
  printf '' | xclip -selection clipboard
  key "$@"
  local text=""
  for _ in $(seq 50); do
    text=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ] && break
    sleep 0.1
  done
  echo "$text"
}
# The Windows program given, started under Wine from $work with any VAR=value given before it,
# as $window with the keyboard, hexadecimal ff already committed in it. What it and Wine say on
# standard error goes to the file $wine_log names, where it is set.
start_wine_window() { # [VAR=value...] program
  local program=${*: -1}
  (cd "$work" && env "${@:1:$#-1}" wine "$program" 2>"${wine_log:-/dev/null}") &
  pids+=($!)
  window=$(shown Zandrik)
  [ -n "$window" ] || fail "no window titled Zandrik from $program"
  # Without a window manager, the window has the keyboard once X gives it the focus.
  timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
  key alt+h
  xdotool type --delay 30 ff
  key Tab
}
# The numbers of an X property, without commas.
numbers() { xprop "$@" | sed 's/^[^=]*= *//; s/,//g'; }
# The frame the window manager put around $window: left right top bottom, within 10 s.
frame_extents() { # window manager's name
  local extents
  for _ in $(seq 100); do
    extents=$(numbers -id "$window" _NET_FRAME_EXTENTS)
    [[ $extents =~ ^[0-9\ ]+$ ]] && break
    sleep 0.1
  done
  [[ $extents =~ ^[0-9\ ]+$ ]] || fail "$1 framed nothing: $extents"
  echo "$extents"
}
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
allows_minimising_not_maximising() { # window manager's name
  local actions
  actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions == *_NET_WM_ACTION_MINIMIZE* && $actions != *MAXIMIZE* ]] \
    || fail "$1 allows: $actions"
  echo "ok - $1 allows minimising, not maximising"
}
# The widest buffer of the window's own shape (312 by 126) the program made, as its Wayland
# messages (WAYLAND_DEBUG=client) in the log show; libwayland 1.23 writes wl_buffer#N, older
# ones wl_buffer@N.
window_buffer_width() { # log
  { grep -o 'create_buffer(new id wl_buffer[@#][0-9]*, [0-9]*, [0-9]*, [0-9]*' "$1" || true; } |
    awk -F', ' '$3 * 126 == $4 * 312 && $3 > w { w = $3 } END { print w + 0 }'
}
# The window drawn at the scale asked of it, width at least 312 times it, as sharp as the output.
drawn_at_scale() { # log, scale
  local width minimum
  width=$(window_buffer_width "$1")
  minimum=$(awk -v scale="$2" 'BEGIN { w = 312 * scale; print (w == int(w)) ? w : int(w) + 1 }')
  ((width >= minimum)) ||
    fail "drawn at less than the scale of $2: the window's widest buffer is $width px, not $minimum"
  echo "ok - drawn at the scale of $2: $width px wide for 312"
}
