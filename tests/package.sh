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
  ./usr/share/icons/hicolor/256x256/apps/org.zandrik.Zandrik.png; do
  grep -qx -- "$file" <<<"$files" || fail "missing $file"
done
echo "ok - installs the executable, desktop entry, metainfo and icons"

# The utility links only system libraries: a run path would only make the loader search more
# places, and an empty entry would search the current directory.
dpkg-deb -x "$deb" "$out/root"
dynamic=$(readelf -d "$out/root/usr/bin/zandrik")
if grep -qE 'RPATH|RUNPATH' <<<"$dynamic"; then
  fail "the executable carries a run path: $(grep PATH <<<"$dynamic")"
fi
echo "ok - no run path"
