#!/usr/bin/env bash
# Two builds of the last commit give the same zip and installer, byte for byte: each in a fresh
# clone of its own, in folders of different names, the second a day and a year later by the
# clock, in another time zone and with another umask. Prints the sha256 of each.
# Usage: windowsreproducible.sh SOURCE_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

git clone -q --no-hardlinks "$1" "$work/first"
git clone -q --no-hardlinks "$1" "$work/the second, elsewhere"
(cd "$work/first" && TZ=UTC bash scripts/windows) >"$work/first.log" 2>&1 \
  || fail "the first build failed: $(tail -n 20 "$work/first.log")"
(cd "$work/the second, elsewhere" && umask 0002 \
  && TZ=Pacific/Kiritimati faketime -f '+400d' bash scripts/windows) >"$work/second.log" 2>&1 \
  || fail "the second build failed: $(tail -n 20 "$work/second.log")"

status=0
for first in "$work"/first/build/windows/zandrik-*-windows-x64.{zip,msi}; do
  second="$work/the second, elsewhere/build/windows/${first##*/}"
  if cmp -s "$first" "$second"; then
    echo "ok - ${first##*/} the same: $(sha256sum <"$first" | cut -d' ' -f1)"
  else
    echo "FAIL: ${first##*/} differs: $(sha256sum <"$first" | cut -d' ' -f1) and $(sha256sum <"$second" | cut -d' ' -f1)"
    status=1
  fi
done
exit "$status"
