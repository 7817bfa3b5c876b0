#!/usr/bin/env bash
# The changelog steps of a release as docs/releasing.md gives them, in a copy of the tree: dch -v
# writes a new entry, UNRELEASED, from which no package is built; dch -r marks it released, and
# its package is then staged.
# Usage: releasecheck.sh SOURCE_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# Under a name of its own: dch renames a folder named after the package's version.
mv "$("$1/packaging/linux/source" "$work" "")" "$work/tree"
copy=$work/tree
export DEBEMAIL=maintainers@zandrik.invalid DEBFULLNAME="Zandrik maintainers"

(cd "$copy" && dch -v 9.9.9 "What the release brings." 2>/dev/null)
[ "$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Distribution)" = UNRELEASED ] \
  || fail "dch -v wrote no UNRELEASED entry"
if "$copy/packaging/linux/source" "$work/out" "" >"$work/said" 2>&1; then
  fail "the package of an UNRELEASED entry was staged: $(cat "$work/said")"
fi
grep -q UNRELEASED "$work/said" || fail "refused, but not for UNRELEASED: $(cat "$work/said")"
echo "ok - no package from an UNRELEASED entry: $(cat "$work/said")"

(cd "$copy" && dch -r "" 2>/dev/null)
[ "$(dpkg-parsechangelog -l "$copy/debian/changelog" -S Distribution)" = unstable ] \
  || fail "dch -r marked it $(dpkg-parsechangelog -l "$copy/debian/changelog" -S Distribution)"
staged=$("$copy/packaging/linux/source" "$work/out" 12) || fail "the released entry was refused"
[ "${staged##*/}" = zandrik-9.9.9~deb12 ] || fail "staged as ${staged##*/}"
echo "ok - marked released with dch -r, its package for Debian 12 is zandrik 9.9.9~deb12"
