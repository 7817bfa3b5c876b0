#!/usr/bin/env bash
# The AppStream file passes the validator: no error and no warning, but one.
# Usage: metainfo.sh METAINFO_XML
set -euo pipefail
command -v appstreamcli >/dev/null || { echo "SKIP: no appstreamcli (appstream)"; exit 77; }
# The project has no homepage yet, and only its owner can give one; newer validators warn of
# its absence. That warning alone is let pass, until a homepage exists.
allowed=url-homepage-missing

report=$(appstreamcli validate --no-net --pedantic "$1" 2>&1) || true
echo "$report"
# Each issue is a line "E: id:line: tag hint", "W: ...", "I: ..." or "P: ...".
failing=$(grep -E '^[EW]: ' <<<"$report" | grep -vE "^W: [^ ]+ $allowed( |\$)" || true)
if [ -n "$failing" ]; then
  echo "FAIL: the validator finds errors or warnings:" >&2
  echo "$failing" >&2
  exit 1
fi
grep -qE '^[EW]: |Validation was successful' <<<"$report" || { echo "FAIL: no verdict" >&2; exit 1; }
echo "ok - no error, and no warning but $allowed"
