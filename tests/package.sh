#!/usr/bin/env bash
# The Debian packages of one build, as its .changes lists them: their control fields and files,
# the debug symbols apart, the hardening Debian asks for in the build's log and in the program,
# the manual page, the changelog and the AppStream data as installed, and lintian.
# Usage: package.sh CHANGES   (the build's log, build.log, beside it)
set -euo pipefail
changes=$(cd "$(dirname "$1")" && pwd)/${1##*/}
here=$(dirname "$changes")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

version=$(sed -n 's/^Version: //p' "$changes")
arch=$(sed -n 's/^Architecture: source //p' "$changes")
deb=$here/zandrik_${version}_$arch.deb
[ -f "$deb" ] || fail "no $deb in $changes"
[ "$(dpkg-deb -f "$deb" Package)" = zandrik ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture $(dpkg-deb -f "$deb" Architecture)"
echo "ok - zandrik $version for $arch"
depends=$(dpkg-deb -f "$deb" Depends)
# Each entry is named by the package it is. A library may carry the suffix t64, which Debian 13
# added to library packages in its move to a 64-bit time. The icons go into the hicolor theme,
# whose index.theme a desktop needs to find them.
entries=$(sed 's/ *([^)]*)//g; s/ *[,|] */\n/g' <<<"$depends")
for dependency in libqt6widgets6 libqt6gui6 libqt6core6 libwayland-client0 fonts-dejavu-extra \
  fonts-urw-base35 hicolor-icon-theme; do
  grep -qxE "${dependency}(t64)?" <<<"$entries" || fail "Depends lacks $dependency: $depends"
done
grep -qE '(^|, )qt6-base(-private)?-abi \(= [0-9.]+\)' <<<"$depends" \
  || fail "Depends lacks the exact Qt it was built with: $depends"
echo "ok - depends on $depends"
# Qt's Wayland platform, for where no X display can be reached.
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-translations-l10n, qt6-wayland, libcanberra0, \
libcanberra-pulse, sound-theme-freedesktop" ] || fail "Recommends: $(dpkg-deb -f "$deb" Recommends)"
echo "ok - recommends Qt's translations, its Wayland platform and the sound theme's bell"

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

# The program's debug symbols in a package of their own, found by its build ID.
dpkg-deb -x "$deb" "$work/root"
id=$(readelf -n "$work/root/usr/bin/zandrik" | sed -n 's/.*Build ID: //p')
dbgsym=$here/zandrik-dbgsym_${version}_$arch.deb
[ -f "$dbgsym" ] || fail "no zandrik-dbgsym package"
debug_files=$(dpkg-deb -c "$dbgsym")
grep -qF "./usr/lib/debug/.build-id/${id:0:2}/${id:2}.debug" <<<"$debug_files" \
  || fail "zandrik-dbgsym has no debug file for build ID $id"
echo "ok - its debug symbols in zandrik-dbgsym, by build ID $id"

# The utility links only system libraries: a run path would only make the loader search more
# places, and an empty entry would search the current directory.
dynamic=$(readelf -d "$work/root/usr/bin/zandrik")
if grep -qE 'RPATH|RUNPATH' <<<"$dynamic"; then
  fail "the executable carries a run path: $(grep PATH <<<"$dynamic")"
fi
echo "ok - no run path"

# Hardened as Debian hardens its own packages: the flags in every compile and link line of the
# build's log (blhc, Debian's own check of build logs), and what hardening-check can see of them
# in the binary. Three of its checks cannot see them here, as they cannot in Debian's own
# packages. Fortified functions: the program copies memory only through Qt's and the standard
# library's inline code, whose sizes are known only at run time, and _FORTIFY_SOURCE leaves those
# copies to the plain functions (Debian 12's own lconvert shows the same). Control flow
# protection: the C library's start files that the linker puts into every program carry no CET
# property, so no program is marked (Debian 13's own ls neither), whatever -fcf-protection
# compiled. Branch protection: it is arm64's.
blhc --bindnow "$here/build.log" || fail "blhc finds flags missing in the build's log"
echo "ok - every compile and link line of the build has Debian's hardening flags"
checks=(--nofortify --nocfprotection)
[[ $(hardening-check --help 2>&1) != *--nobranchprotection* ]] || checks+=(--nobranchprotection)
# Its objdump cannot read another architecture's code, which only the fortify check looks into.
hardening-check --quiet "${checks[@]}" "$work/root/usr/bin/zandrik" 2>/dev/null \
  || fail "hardening-check"
echo "ok - hardening-check finds the binary hardened: $(hardening-check "${checks[@]}" \
  "$work/root/usr/bin/zandrik" 2>/dev/null | sed -n 's/^ \([^:]*\): yes.*/\1/p' | paste -sd, \
  | sed 's/,/, /g')"

# The manual page renders without a single groff or man warning.
warnings=$(man --warnings -E UTF-8 -l -Tutf8 -Z "$work/root/usr/share/man/man1/zandrik.1.gz" 2>&1 >/dev/null)
[ -z "$warnings" ] || fail "the manual page renders with warnings: $warnings"
echo "ok - the manual page renders clean"

# A release that forgets its changelog entry would ship the previous one as the newest.
gzip -dc "$work/root/usr/share/doc/zandrik/changelog.gz" >"$work/changelog"
[ "$(dpkg-parsechangelog -l "$work/changelog" -S Version)" = "$version" ] \
  || fail "the changelog's newest entry is not $version"
echo "ok - the changelog's newest entry is $version"

# The AppStream file as installed, homepage aside (metainfo.sh says why).
"$(dirname "$0")/metainfo.sh" "$work/root/usr/share/metainfo/org.zandrik.Zandrik.metainfo.xml" \
  >/dev/null || fail "the installed AppStream file"
echo "ok - the installed AppStream file validates, homepage aside"

"$(dirname "$0")/../packaging/linux/lintian" "$changes"
