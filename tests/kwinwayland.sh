#!/usr/bin/env bash
# The real executable on KWin's own Wayland compositor, headless with its XWayland, started by
# KWin as a desktop session starts programs: it runs natively on Wayland, drawn at the scale
# KWin asks (1.5 asked of it; KWin 6 keeps its virtual output at 1); KWin centres its frame; and
# it cannot be maximised. KWin is read through a
# script of its own, loaded over the session bus.
# Usage: kwinwayland.sh ZANDRIK
set -euo pipefail
app=$1
for tool in kwin_wayland dbus-run-session dbus-send; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
# A session bus of the test's own, for KWin's scripts.
[ -n "${KWIN_TEST_BUS:-}" ] || exec dbus-run-session -- env KWIN_TEST_BUS=1 bash "$0" "$@" \
  2> >(grep -v -e "Failed to set fd limit" >&2)
work=$(mktemp -d)
pids=()
source "$(dirname "$0")/xwindow.sh"
trap end_test EXIT

export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY DISPLAY
# What the scripts print reaches KWin's log.
export QT_LOGGING_RULES="kwin_scripting=true"
# A copy: the installed binary carries a file capability that a container may refuse to grant.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
# The program as KWin starts it, in the session's environment, its Wayland messages logged.
cat >"$work/start" <<EOF
#!/bin/sh
env >"$work/environment"
WAYLAND_DEBUG=client exec "$app" >"$work/app.log" 2>&1
EOF
chmod +x "$work/start"
"$work/kwin_wayland" --virtual --xwayland --socket wayland-test --width 1920 --height 1080 \
  --scale 1.5 "$work/start" >"$work/kwin.log" 2>&1 &
pids+=($!)
# A KWin that cannot run here ends at once; a slow one is waited for.
for _ in $(seq 300); do
  [ -S "$XDG_RUNTIME_DIR/wayland-test" ] && break
  kill -0 "${pids[-1]}" 2>/dev/null || {
    echo "SKIP: KWin cannot run here: $(tail -1 "$work/kwin.log")"
    exit 77
  }
  sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/wayland-test" ] || fail "KWin made no Wayland socket within 30 s"

# KWin's scripting, once on the session bus.
for _ in $(seq 300); do
  dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.freedesktop.DBus.Peer.Ping \
    >/dev/null 2>&1 && break
  sleep 0.1
done
dbus-send --session --print-reply --dest=org.kde.KWin /Scripting org.freedesktop.DBus.Peer.Ping \
  >/dev/null || fail "KWin's scripting did not come on the session bus within 30 s"

# Runs a script in KWin, which prints its answer after "NAME: "; the answer, within 10 s.
kwin_script() { # name, JavaScript
  local script=$1
  printf '%s\n' "$2" >"$work/$script.js"
  local id
  id=$(dbus-send --session --print-reply --dest=org.kde.KWin /Scripting \
    org.kde.kwin.Scripting.loadScript string:"$work/$script.js" string:"$script" |
    awk '/int32/ { print $2 }')
  # KWin 6 names a loaded script's object so; KWin 5 by its number alone.
  dbus-send --session --print-reply --dest=org.kde.KWin "/Scripting/Script$id" \
    org.kde.kwin.Script.run >/dev/null 2>&1 ||
    dbus-send --session --print-reply --dest=org.kde.KWin "/$id" org.kde.kwin.Script.run >/dev/null
  for _ in $(seq 100); do
    grep -q "$script: " "$work/kwin.log" && break
    sleep 0.1
  done
  grep -o "$script: .*" "$work/kwin.log" | cut -d' ' -f2-
}
# The window titled Zandrik as KWin has it: its frame's x y width height, the placement area's,
# and whether KWin would maximise it.
window() { # [what to do to it: JavaScript on w]
  local name
  name=$(mktemp -u "$work/scriptXXXXXX")
  name=${name##*/}
  kwin_script "$name" "const windows = workspace.windowList ? workspace.windowList() : workspace.clientList();
const found = windows.filter(w => w.caption === 'Zandrik');
let said = 'none';
if (found.length) {
  const w = found[0], f = w.frameGeometry, a = workspace.clientArea(KWin.PlacementArea, w);
  said = [f.x, f.y, f.width, f.height, a.x, a.y, a.width, a.height, w.maximizable].join(' ');
  try {
    ${1:-}
  } catch (error) {
    said = 'none: ' + error;
  }
}
print('$name: ' + said);"
}

for _ in $(seq 100); do
  read -r fx fy fw fh ax ay aw ah maximizable <<<"$(window)"
  [ "${fx:-none}" != none ] && break
  sleep 0.2
done
[ "${fx:-none}" != none ] || fail "no window titled Zandrik: $(tail -3 "$work/app.log")"
grep -q '^DISPLAY=.' "$work/environment" && grep -q '^WAYLAND_DISPLAY=.' "$work/environment" \
  || fail "KWin started the program without both displays: $(grep DISPLAY "$work/environment")"
grep -q 'xdg_toplevel' "$work/app.log" || fail "not on Wayland: no xdg_toplevel in its messages"
echo "ok - runs natively on Wayland, with XWayland there too"
# KWin 6 keeps its virtual output at scale 1 whatever --scale asks (KWin 5.27 takes it): the
# window must be drawn at the scale KWin asks of it, fractional where KWin speaks that protocol.
scale=$(awk -F'[()]' '/preferred_scale\(/ { fractional = $2 / 120 }
  /wl_output[@#][0-9]*\.scale\(/ && $2 > whole { whole = $2 }
  END { print fractional ? fractional : (whole ? whole : 1) }' "$work/app.log")
drawn_at_scale "$work/app.log" "$scale"
centred "frame centred by KWin" "$(offCentre "$fx" "$fy" "$fw" "$fh" 0 0 0 0 "$ax" "$ay" "$aw" "$ah")"
expect "KWin offers no maximise" "$maximizable" false
window "w.setMaximize(true, true);" >/dev/null
sleep 1
read -r x y w h _ <<<"$(window)"
expect "a maximise asked of KWin leaves it as it was" "$x $y $w $h" "$fx $fy $fw $fh"
