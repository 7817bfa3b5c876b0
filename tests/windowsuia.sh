#!/usr/bin/env bash
# What a screen reader on Windows gets of the window, read through UI Automation by a client of
# its own under Wine: the window a Window named Zandrik, each field an Edit named by its caption,
# each size label a Text named by its whole figure and unit, where it shows ######## too. Wine
# before 9 has no UI Automation client: there the test is skipped, saying so.
# Usage: windowsuia.sh ZIP CLIENT
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
zip=$1
client=$2
begin_wine_test
(cd "$work" && cmake -E tar xf "$zip")
program=$(echo "$work"/*/zandrik.exe)
start_xvfb
unset WINEPATH
use_wine_prefix "$(dirname "$zip")/wine"

# Dutch figures, twelve F: the kb and Mb labels show ########, their names the whole figure.
start_wine_window LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8 "$program"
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
