#!/usr/bin/env bash
# Builds the .deb from a build folder and checks its control fields and file list.
# Usage: package.sh BUILD_DIR
set -euo pipefail
build=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

(cd "$build" && cpack -B "$out" >/dev/null)
deb=$(ls "$out"/zandrik_*.deb)
fail() { echo "FAIL: $*" >&2; exit 1; }

[ "$(dpkg-deb -f "$deb" Package)" = zandrik ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
# The icons go into the hicolor theme, whose index.theme a desktop needs to find them.
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 fonts-dejavu-extra hicolor-icon-theme; do
  grep -q "\b$dependency\b" <<<"$depends" || fail "Depends lacks $dependency: $depends"
done
echo "ok - depends on $depends"

files=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
for file in \
  ./usr/bin/zandrik \
  ./usr/share/applications/org.zandrik.Zandrik.desktop \
  ./usr/share/metainfo/org.zandrik.Zandrik.metainfo.xml \
  ./usr/share/icons/hicolor/scalable/apps/org.zandrik.Zandrik.svg \
  ./usr/share/icons/hicolor/16x16/apps/org.zandrik.Zandrik.png \
  ./usr/share/icons/hicolor/48x48/apps/org.zandrik.Zandrik.png \
  ./usr/share/icons/hicolor/256x256/apps/org.zandrik.Zandrik.png \
  ./usr/share/man/man1/zandrik.1.gz \
  ./usr/share/doc/zandrik/copyright \
  ./usr/share/doc/zandrik/changelog.gz; do
  grep -qx -- "$file" <<<"$files" || fail "missing $file"
done
echo "ok - installs the executable, desktop entry, metainfo, icons, manual page and docs"

# The utility links only system libraries: a run path would only make the loader search more
# places, and an empty entry would search the current directory.
dpkg-deb -x "$deb" "$out/root"
dynamic=$(readelf -d "$out/root/usr/bin/zandrik")
if grep -qE 'RPATH|RUNPATH' <<<"$dynamic"; then
  fail "the executable carries a run path: $(grep PATH <<<"$dynamic")"
fi
echo "ok - no run path"

# The manual page renders without a single groff or man warning.
warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$out/root/usr/share/man/man1/zandrik.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
echo "ok - the manual page renders clean"

# A release that forgets its changelog entry would ship the previous one as the newest.
gzip -dc "$out/root/usr/share/doc/zandrik/changelog.gz" >"$out/changelog"
logged=$(dpkg-parsechangelog -l "$out/changelog" -S Version)
version=$(dpkg-deb -f "$deb" Version)
[ "$logged" = "$version" ] || fail "the changelog's newest entry is $logged, the package $version"
echo "ok - the changelog's newest entry is $version"

# Debian's own checker: errors and warnings fail; informational tags are only shown.
as_root=()
[ "$(id -u)" -ne 0 ] || as_root=(--allow-root)
lintian --no-cfg "${as_root[@]}" --display-info --fail-on error,warning "$deb" || fail "lintian"
echo "ok - lintian finds no error or warning"
