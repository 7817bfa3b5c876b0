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

# The utility links only system libraries: a run path would only make the loader search more
# places, and an empty entry would search the current directory.
dpkg-deb -x "$deb" "$out/root"
dynamic=$(readelf -d "$out/root/usr/bin/zandrik")
if grep -qE 'RPATH|RUNPATH' <<<"$dynamic"; then
  fail "the executable carries a run path: $(grep PATH <<<"$dynamic")"
fi
echo "ok - no run path"

# Hardened as Debian hardens its own packages, with the flags dpkg-buildflags gives: each of them
# in the compile command of every source of the program, and what hardening-check can see of
# them (the linker's among them) in the binary. Three of its checks cannot see them here, as they
# cannot in Debian's own packages. Fortified functions: the program copies memory only through
# Qt's and the standard library's inline code, whose sizes are known only at run time, and
# _FORTIFY_SOURCE leaves those copies to the plain functions (Debian 12's own lconvert shows the
# same). Control flow protection: the C library's start files that the linker puts into every
# program carry no CET property, so no program is marked (Debian 13's own ls neither), whatever
# -fcf-protection compiled. Branch protection: it is arm64's.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
flags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
missing=$(python3 - "$build" $flags <<'PYTHON'
import json, sys
build, flags = sys.argv[1], [f for f in sys.argv[2:] if not f.startswith("-ffile-prefix-map=")]
for entry in json.load(open(build + "/compile_commands.json")):
    source = entry["file"]
    if "/numtext/" in source or "/window/" in source or "/app/" in source:
        given = entry.get("command", " ".join(entry.get("arguments", []))).split()
        for flag in flags:
            if flag not in given:
                print(source, flag)
PYTHON
)
[ -z "$missing" ] || fail "compiled without dpkg-buildflags' flags: $missing"
echo "ok - every source compiled with the flags dpkg-buildflags gives"
checks=(--nofortify --nocfprotection)
[[ $(hardening-check --help 2>&1) != *--nobranchprotection* ]] || checks+=(--nobranchprotection)
hardening-check --quiet "${checks[@]}" "$out/root/usr/bin/zandrik" || fail "hardening-check"
echo "ok - hardening-check finds the binary hardened: $(hardening-check "${checks[@]}" \
  "$out/root/usr/bin/zandrik" | sed -n 's/^ \([^:]*\): yes.*/\1/p' | paste -sd, | sed 's/,/, /g')"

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

# The AppStream file as installed. The project has no homepage yet, and only its owner can give
# one: Debian 13's validator warns of it, and its lintian repeats that as a failed validation.
# So lintian lets that one tag pass where it has it, and the validator is asked here that
# nothing else fails.
"$(dirname "$0")/metainfo.sh" "$out/root/usr/share/metainfo/org.zandrik.Zandrik.metainfo.xml" \
  >/dev/null || fail "the installed AppStream file"
echo "ok - the installed AppStream file validates, homepage aside"

# Debian's own checker, at its most pedantic: errors and warnings fail, and so do the tags of a
# binary not stripped or hardened as Debian's are; other informational tags are only shown.
options=(--no-cfg --display-info --pedantic --fail-on error,warning)
[ "$(id -u)" -ne 0 ] || options+=(--allow-root)
homepage_tag=appstream-metadata-validation-failed
if lintian-explain-tags "$homepage_tag" >/dev/null 2>&1; then
  options+=(--suppress-tags "$homepage_tag")
fi
tags=$(lintian "${options[@]}" "$deb") || fail "lintian: $tags"
[ -z "$tags" ] || echo "$tags"
for tag in hardening-no-bindnow hardening-no-fortify-functions binary-has-unneeded-section; do
  ! grep -q " $tag " <<<"$tags" || fail "lintian: $tag"
done
echo "ok - lintian finds no error or warning, and nothing unhardened or unstripped"
