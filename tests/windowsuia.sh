#!/usr/bin/env bash
# What a screen reader on Windows gets of the window, read through UI Automation by a client of
# its own under Wine: the window a Window named Zandrik, each field an Edit named by its caption,
# each size label a Text named by its whole figure and unit, where it shows ######## too. Then,
# with a client listening, a put-back raises a UI Automation notification that says what a
# Linux screen reader hears, and a commit raises none: Wine 10 cannot hand notifications on to a
# client, but its trace (WINEDEBUG=+uiautomation) shows each one raised. Qt before 6.8 raises
# none at all. Wine before 9 has no UI Automation client: there the test is skipped, saying so.
# Usage: windowsuia.sh ZIP CLIENT QT_VERSION
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
zip=$1
client=$2
qt_version=$3
begin_wine_test
(cd "$work" && cmake -E tar xf "$zip")
program=$(echo "$work"/*/zandrik.exe)
start_xvfb
unset WINEPATH
use_wine_prefix "$(dirname "$zip")/wine"

# Dutch figures, twelve F: the kb and Mb labels show ########, their names the whole figure.
wine_log=$work/trace
start_wine_window LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8 WINEDEBUG=fixme+uiautomation "$program"
key alt+h
xdotool type --delay 30 FFFFFFFFFFFF
key Tab
expect "the value is twelve F" "$(copied_by alt+d ctrl+c)" 281474976710655

status=0
tree=$(cd "$work" && wine "$client" 2>/dev/null | tr -d '\r') || status=$?
if [ "$status" -eq 77 ]; then
  echo "SKIP: this Wine ($(wine --version)) has no UI Automation client: $tree"
  exit 77
fi
[ "$status" -eq 0 ] || fail "the client failed ($status): $tree"
echo "# the tree as UI Automation gives it:"
sed 's/^/#   /' <<<"$tree"
has() { grep -qxF "$1"$'\t'"$2" <<<"$tree" || fail "no $1 named '$2' in the tree"; }
has Window Zandrik
echo "ok - the window is a Window named Zandrik"
for caption in Binair Octaal Decimaal Hexadecimaal ASCII; do has Edit "$caption"; done
echo "ok - each field an Edit named by its caption"
has Text "274.877.906.944,0 kb"
has Text "268.435.456,0 Mb"
has Text "262.144,0 Gb"
has Text "256,0 Tb"
echo "ok - each size label a Text named by its whole figure and unit, behind ######## too"

# The notifications, as Wine's trace shows them raised: with a client listening, as it has.
if [ "$(printf '%s\n' 6.8 "$qt_version" | sort -V | sed -n 1p)" != 6.8 ]; then
  echo "SKIP: Qt $qt_version raises no UI Automation notification (Qt 6.8 and later do); a"
  echo "release's Windows files are built with Qt 6.8 or later (docs/releasing.md)"
  exit 77
fi
notifications() { grep -a 'UiaRaiseNotificationEvent' "$wine_log" | tr -d '\r' || true; }
before=$(notifications | wc -l)
key alt+d
xdotool type --delay 30 100
key Tab
sleep 1
expect "a commit raises no notification" "$(notifications | wc -l)" "$before"
key alt+d
xdotool type --delay 30 x
key Tab
for _ in $(seq 50); do [ "$(notifications | wc -l)" -gt "$before" ] && break; sleep 0.1; done
raised=$(notifications | sed -n "$((before + 1))p")
[[ $raised == *'L"Niet overgenomen. Decimaal is nu 100."'* ]] \
  || fail "a put-back raised no notification that says 'Niet overgenomen. Decimaal is nu 100.': ${raised:-none}"
echo "ok - a put-back raises a notification that says what a Linux screen reader hears: $raised"

