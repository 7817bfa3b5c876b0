#!/usr/bin/env bash
# The real executable on a real Wayland compositor: sway, headless, at scale 1.5, on the test's
# own socket. Sway frames and places windows, so the window opens natively on Wayland, with sway's
# XWayland there too or not: drawn at the output's scale, centred, floating at its fixed size
# with sway's frame and none of Qt's (which would bring a maximise button), converting on Tab;
# also on the socket a compositor hands on. A put-back's beep is heard, once, through a sound
# server of the test's own; a conversion rings none.
# Sway refuses to run as root: run as root, the test runs sway and every client of it as an
# unprivileged user id (65534), and gives that user a copy of the program.
# Usage: wayland.sh ZANDRIK
set -euo pipefail
app=$1
for tool in sway swaymsg wtype wl-paste; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
chmod 711 "$work"
run=$work/run
mkdir -m 700 "$run"
pids=()
source "$(dirname "$0")/xwindow.sh"
# Sway's own children too, XWayland among them.
cleanup() {
  [ -z "${sway:-}" ] || pkill -P "$sway" 2>/dev/null || true
  end_test
}
trap cleanup EXIT

cp "$app" "$run/zandrik"
printf 'xwayland enable\noutput * scale 1.5\n' >"$run/config"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  chown -R 65534:65534 "$run"
fi
# Runs a command as sway's user, in sway's session and nothing else of this one's; a command
# itself, so that a program started with it in the background has its pid.
session() {
  inside=("${as_user[@]}" env -i PATH="$PATH" HOME="$run" XDG_RUNTIME_DIR="$run" LANG=C.UTF-8)
  [ -z "${swaysock:-}" ] || inside+=(WAYLAND_DISPLAY="$socket" SWAYSOCK="$swaysock")
}
session

"${inside[@]}" WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$run/config" >"$work/sway.log" 2>&1 &
sway=$!
pids+=($!)
for _ in $(seq 100); do
  socket=$(cd "$run" && ls wayland-? 2>/dev/null) && swaysock=$(ls "$run"/sway-ipc.*.sock 2>/dev/null) \
    && break
  sleep 0.1
done
[ -n "${swaysock:-}" ] || {
  echo "SKIP: sway did not start here: $(grep -m1 -i error "$work/sway.log" || tail -1 "$work/sway.log")"
  exit 77
}
session
# The output sway made, as x y width height.
read -r ox oy ow oh <<<"$("${inside[@]}" swaymsg -t get_outputs -r |
  python3 -c 'import json, sys; r = json.load(sys.stdin)[0]["rect"]; print(r["x"], r["y"], r["width"], r["height"])')"

# The program's window in sway's tree: shell, type (floating or tiled), the size of what the
# program draws (its surface's geometry), the rectangle of the frame around it without the title
# bar, whether it is full screen (1) or not (0), and the title bar's height.
view() {
  "${inside[@]}" swaymsg -t get_tree -r | python3 -c '
import json, sys
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
for node in views(json.load(sys.stdin)):
    if node.get("name") == "Zandrik" and node.get("pid"):
        r, g = node["rect"], node["geometry"]
        print(node.get("shell"), node["type"], g["width"], g["height"],
              r["x"], r["y"], r["width"], r["height"], node["fullscreen_mode"],
              node["deco_rect"]["height"])'
}
# A keyboard for the whole session, as a desktop has: the window then has one from the start,
# and keys typed by a virtual keyboard of their own are not lost while it binds a new one.
"${inside[@]}" wtype -s 3600000 &
pids+=($!)
# Types, and copies out of the field behind an access key, as a person would, from a virtual
# keyboard made for the keys.
wayland_keys() { # access key, text
  "${inside[@]}" wtype -M alt "$1" -m alt -s 100 "$2" -k Tab -s 300
}
wayland_copied() {
  "${inside[@]}" wtype -M alt "$1" -m alt -M ctrl c -m ctrl -s 300
  "${inside[@]}" timeout 5 wl-paste --no-newline
}

check() { # what: the window of a program just started
  local shell type w h fx fy fw fh fullscreen title
  for _ in $(seq 100); do
    read -r shell type w h fx fy fw fh fullscreen title <<<"$(view)"
    [ -n "${h:-}" ] && break
    sleep 0.1
  done
  [ -n "${h:-}" ] || fail "$1: no window titled Zandrik: $(tail -3 "$work/app.log")"
  # Until the program has answered the size sway gives a window as it maps it, sway's tree counts
  # the title bar into the frame's rectangle and shows no title bar: a busy program seems 11 px
  # too high. Where the window stands is read once the title bar is there.
  for _ in $(seq 100); do
    ((title > 0)) && break
    sleep 0.1
    read -r shell type w h fx fy fw fh fullscreen title <<<"$(view)"
  done
  ((title > 0)) || fail "$1: sway never gave the window its title bar: $(view)"
  [[ $fullscreen =~ ^[01]$ ]] || fail "$1: sway's tree read wrong: $(view)"
  expect "$1: natively on Wayland" "$shell" xdg_shell
  expect "$1: floats at its fixed size, with no frame of Qt's own" "$type ${w}x$h" "floating_con 312x126"
  local dx=$(((2 * fx + fw - 2 * ox - ow) / 2)) dy=$(((2 * fy + fh - 2 * oy - oh) / 2))
  ((dx >= -3 && dx <= 3 && dy >= -3 && dy <= 3)) || fail "$1: off centre by $dx, $dy"
  echo "ok - $1: centred"
  "${inside[@]}" swaymsg -q '[title="^Zandrik$"] resize set 600 400'
  sleep 0.3
  read -r shell type w h _ <<<"$(view)"
  expect "$1: keeps its size when sway resizes it" "${w}x$h" 312x126
  "${inside[@]}" swaymsg -q '[title="^Zandrik$"] fullscreen enable'
  for _ in $(seq 50); do
    read -r shell type w h _ _ _ _ fullscreen _ <<<"$(view)"
    [ "$fullscreen ${w}x$h" = "0 312x126" ] && break
    sleep 0.1
  done
  expect "$1: full screen, as sway makes it, is undone" "$fullscreen ${w}x$h" "0 312x126"
  wayland_keys h ff
  expect "$1: hex ff reads as 255 on Tab" "$(wayland_copied d)" 255
  expect "$1: octal 377" "$(wayland_copied o)" 377
}

unreachable=$(unreachable_display)
"${inside[@]}" DISPLAY=$unreachable "$run/zandrik" >"$work/app.log" 2>&1 &
pids+=($!)
check "X display unreachable"
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

# Started by a compositor with a socket already connected to it (WAYLAND_SOCKET), the window
# comes on that socket, which only the first connection made in the program can take: not on
# the display WAYLAND_DISPLAY names, here one that is not there.
cat >"$run/handed.py" <<'PYTHON'
import os, socket, sys
connection = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
connection.connect(os.path.join(os.environ["XDG_RUNTIME_DIR"], os.environ["WAYLAND_DISPLAY"]))
os.set_inheritable(connection.fileno(), True)
os.environ.update(WAYLAND_SOCKET=str(connection.fileno()), WAYLAND_DISPLAY="wayland-gone")
os.execv(sys.argv[1], sys.argv[1:])
PYTHON
chmod 644 "$run/handed.py"
"${inside[@]}" python3 "$run/handed.py" "$run/zandrik" >"$work/app.log" 2>&1 &
pids+=($!)
check "on the socket a compositor hands on"
kill "${pids[-1]}"
wait "${pids[-1]}" 2>/dev/null || true

# A sound server of the test's own, as the session's user: its one sink is a null one, whose
# monitor is recorded. Where it cannot start, no_sound says why.
sound_server() {
  no_sound=
  command -v pulseaudio >/dev/null && command -v parec >/dev/null || {
    no_sound="pulseaudio is not installed"
    return
  }
  printf '%s\n' "load-module module-native-protocol-unix" \
    "load-module module-null-sink sink_name=null" "set-default-sink null" >"$run/pulse.pa"
  chmod 644 "$run/pulse.pa"
  "${inside[@]}" pulseaudio -n -F "$run/pulse.pa" --daemonize=no --exit-idle-time=-1 \
    --use-pid-file=no >"$work/pulse.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    "${inside[@]}" pactl info >/dev/null 2>&1 && return
    kill -0 "${pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  no_sound="pulseaudio did not start: $(tail -1 "$work/pulse.log")"
}
# The loudest sample the sink plays after a command, recorded from just before it: as soon as
# one is heard, or 0 once the seconds given have passed in silence.
loudest_after() { # seconds, command...
  "${inside[@]}" parec --device=null.monitor --raw --format=s16le --rate=8000 --channels=1 \
    --latency-msec=50 >"$work/sound" &
  local recorder=$! loudest=0 end
  sleep 0.5
  "${@:2}"
  end=$((SECONDS + $1))
  while ((SECONDS < end)); do
    loudest=$(python3 -c 'import array, sys
data = open(sys.argv[1], "rb").read()
print(max(map(abs, array.array("h", data[: len(data) // 2 * 2])), default=0))' "$work/sound")
    ((loudest > 0)) && break
    sleep 0.2
  done
  kill "$recorder"
  wait "$recorder" 2>/dev/null || true
  echo "$loudest"
}
sound_server

"${inside[@]}" swaymsg -q "exec echo \$DISPLAY >$run/display"
for _ in $(seq 50); do [ -s "$run/display" ] && break; sleep 0.1; done
display=$(cat "$run/display")
[ -n "$display" ] || fail "sway started no XWayland: $(grep -m1 -i xwayland "$work/sway.log")"
# Every buffer the program makes is in the protocol's log.
"${inside[@]}" DISPLAY="$display" WAYLAND_DEBUG=client "$run/zandrik" >"$work/app.log" 2>&1 &
pids+=($!)
check "with XWayland"
drawn_at_scale "$work/app.log" 1.5

[ -z "$no_sound" ] || { echo "SKIP: the beep cannot be heard here: $no_sound"; exit 77; }
quiet=$(loudest_after 2 wayland_keys h 7f)
expect "a conversion rings no bell" "$quiet" 0
expect "hex 7f reads as 127" "$(wayland_copied d)" 127
"${inside[@]}" pactl subscribe >"$work/sound-events" 2>/dev/null &
subscriber=$!
loud=$(loudest_after 10 wayland_keys h 1000000000000)
((loud > 0)) || fail "a put-back rang no bell that could be heard"
echo "ok - a put-back's beep is heard (loudest sample $loud)"
# Each sound the server plays is a stream of its own: one ring, once it has sounded.
sleep 2
kill "$subscriber"
wait "$subscriber" 2>/dev/null || true
expect "once" "$(grep -c "'new' on sink-input" "$work/sound-events")" 1
expect "and the text is put back" "$(wayland_copied d)" 127
echo "all passed"
