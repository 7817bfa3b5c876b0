#!/usr/bin/env bash
# Makes the locales the tests set the number format with, in DIR (the tests' LOCPATH), from the
# C library's own locale sources, so that none has to be installed on the machine. A locale that
# cannot be made is left out; the tests that need it say so.
# Usage: makelocales.sh DIR LOCALE...
set -euo pipefail
dir=$1
shift
mkdir -p "$dir"
for locale in "$@"; do
  [ -e "$dir/$locale.UTF-8" ] && continue
  localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8" >/dev/null 2>&1 &
done
wait || true
ls "$dir"
