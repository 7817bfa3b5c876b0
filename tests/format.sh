#!/usr/bin/env bash
# Every C++ file of the checkout, those not yet added to git too, is laid out as the repository's
# .clang-format asks; each one that is not is named, with the command that mends it. Exits 77, a
# skip, without clang-format or git.
# Usage: format.sh SOURCE_DIR [CLANG_FORMAT]
set -euo pipefail
cd "$1"
clang_format=${2:-clang-format}
command -v "$clang_format" >/dev/null || { echo "SKIP: no clang-format to check with"; exit 77; }
files=$(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h' 2>/dev/null) || {
  echo "SKIP: not a git checkout, so no list of the files to check"
  exit 77
}
echo "# $("$clang_format" --version)"
report=$(xargs "$clang_format" --dry-run --Werror <<<"$files" 2>&1) && exit 0
misformatted=$(grep -oE '^[^:]+:[0-9]+:[0-9]+: error' <<<"$report" | cut -d: -f1 | sort -u)
for file in $misformatted; do
  echo "FAIL: $file is not laid out as .clang-format asks; mend it with: clang-format -i $file"
done
sed -n 1,20p <<<"$report"
exit 1
