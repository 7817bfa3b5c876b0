#!/usr/bin/env bash
# Runs a command as on a desktop where a screen reader listens: on its own Xvfb, with a session
# bus, the accessibility bus and Qt's accessibility on, so that controls tell of every change.
# Usage: screenreaderbus.sh COMMAND [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
work=$(mktemp -d)
xvfb=
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT

# A key held down repeats only after a minute: the screen reader test holds keys while Orca
# speaks. -noreset: as in xwindow.sh (the bus launcher leaving must not refuse the program).
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset -ardelay 60000 \
  3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "FAIL: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(cat "$work/display")" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache

# Inside the session: the accessibility bus first, then the command.
dbus-run-session -- bash -c '
  /usr/libexec/at-spi-bus-launcher --launch-immediately &
  launcher=$!
  export SCREENREADERBUS_LAUNCHER=$launcher
  trap "kill $launcher 2>/dev/null; kill -CONT $launcher 2>/dev/null" EXIT
  gdbus wait --session --timeout 20 org.a11y.Bus
  "$@"' screenreaderbus "$@" \
  2> >(grep -v -e "Failed to set fd limit" -e "Activating service" -e "Successfully activated" \
    -e "SpiRegistry daemon is running" >&2) || {
  status=$?
  [ $status = 77 ] || xvfb_state >&2
  exit $status
}
