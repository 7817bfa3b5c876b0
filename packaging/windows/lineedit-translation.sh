#!/usr/bin/env bash
# Of one of Qt's translations, only the texts the window shows: the fields' context menu (the
# context QLineEdit), as a .qm of its own.
# Usage: lineedit-translation.sh LCONVERT QTBASE_LL.qm OUT.qm
set -euo pipefail
lconvert=$1 in=$2 out=$3
"$lconvert" -i "$in" -o "$out.ts"
awk '
  /<context>/ { held = $0 "\n"; inside = 1; next }
  inside { held = held $0 "\n" }
  inside && /<name>/ { keep = ($0 ~ /<name>QLineEdit<\/name>/) }
  inside && /<\/context>/ { if (keep) printf "%s", held; inside = 0; next }
  !inside { print }
' "$out.ts" >"$out.lineedit.ts"
"$lconvert" -i "$out.lineedit.ts" -o "$out"
rm -f "$out.ts" "$out.lineedit.ts"
