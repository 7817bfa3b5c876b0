#!/usr/bin/env bash
# Started where there is no display to open the window on (over ssh without -X, from a script,
# in a container): one line on standard error that names DISPLAY and WAYLAND_DISPLAY, and exit
# status 1, where Qt would abort with a core dump. A command line the program has no use for
# changes nothing; a platform the user chooses is left to Qt.
# Usage: nodisplay.sh PROGRAM
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

for arguments in "" "--help"; do
  status=0
  # shellcheck disable=SC2086
  (cd "$work" && ulimit -c unlimited && env -i PATH="$PATH" HOME="$HOME" LANG=C.UTF-8 \
    "$program" $arguments >"$work/out" 2>"$work/err") || status=$?
  [ "$status" -eq 1 ] || fail "'zandrik $arguments' exited with status $status, not 1: $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "it wrote to standard output: $(cat "$work/out")"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "not one line on standard error: $(cat "$work/err")"
  grep -q 'DISPLAY' "$work/err" && grep -q 'WAYLAND_DISPLAY' "$work/err" \
    || fail "the line names neither DISPLAY nor WAYLAND_DISPLAY: $(cat "$work/err")"
  ! ls "$work"/core* >/dev/null 2>&1 || fail "a core dump"
  echo "ok - 'zandrik $arguments' without a display: $(cat "$work/err"), status 1"
done

# A platform the user chooses needs no display of ours: the program runs on it.
env -i PATH="$PATH" HOME="$HOME" QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>&1 &
pid=$!
sleep 1
kill -0 "$pid" 2>/dev/null || fail "with QT_QPA_PLATFORM=offscreen it ended at once"
kill "$pid"
wait "$pid" 2>/dev/null || true
echo "ok - with a platform of the user's choice it runs there"
