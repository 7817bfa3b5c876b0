#!/usr/bin/env bash
# Each Files: pattern of the copyright file names files that exist in git's tree: a file that
# moved leaves no licence claim behind for a path that is gone.
# Usage: copyright.sh SOURCE_DIR
set -euo pipefail
cd "$1"
files=$(git ls-files 2>/dev/null) || { echo "SKIP: not a git checkout"; exit 77; }
status=0
while read -r pattern; do
  # DEP-5 patterns: * any run of characters, / included; ? one character.
  regex=$(sed 's/[.[\^$+(){}|]/\\&/g; s/\*/.*/g; s/?/./g' <<<"$pattern")
  if grep -qxE "$regex" <<<"$files"; then
    echo "ok - Files: $pattern"
  else
    echo "FAIL: Files: $pattern names no file" >&2
    status=1
  fi
done < <(sed -n 's/^Files: *//p' debian/copyright | tr ' ' '\n' | sed '/^$/d')
exit "$status"
