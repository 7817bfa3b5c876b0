#!/usr/bin/env bash
# One version in every place that names it: CMake's project version, the changelog's newest
# entry, the AppStream data's newest release (and its date), the manual page, the README's file
# names; in a Windows build also the zip's and the installer's names, the program's version
# resource and manifest, and the installer's ProductVersion. Each release is described.
# Usage: version.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source=$1
build=$2
fail() { echo "FAIL: $*" >&2; exit 1; }
expect() { # what, actual
  [ "$2" = "$version" ] || fail "$1 says '$2', CMake $version"
  echo "ok - $1: $version"
}
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no CMAKE_PROJECT_VERSION in $build/CMakeCache.txt"

changelog=$source/debian/changelog
expect "the changelog's newest entry" "$(dpkg-parsechangelog -l "$changelog" -S Version)"
released=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
metainfo=$source/packaging/linux/org.zandrik.Zandrik.metainfo.xml
newest=$(grep -m 1 -o '<release version="[^"]*" date="[^"]*"' "$metainfo" || true)
expect "the AppStream data's newest release" "$(sed 's/.*version="\([^"]*\)".*/\1/' <<<"$newest")"
[ "$(sed 's/.*date="\([^"]*\)".*/\1/' <<<"$newest")" = "$released" ] \
  || fail "the AppStream release is dated '$newest', the changelog $released"
echo "ok - and its date is the changelog's, $released"
releases=$(grep -c '<release ' "$metainfo")
described=$(awk '/<release /,/<\/release>/' "$metainfo" | awk '
  /<release / { said = 0 }
  /<(p|li)>[^<]*[[:alnum:]]/ { said = 1 }
  /<\/release>/ { described += said }
  END { print described + 0 }')
[ "$releases" = "$described" ] || fail "$releases releases, $described of them described in words"
echo "ok - each of the $releases releases is described"
manual=$(sed -n 1p "$source/packaging/linux/zandrik.1.in")
[ "$manual" = ".TH ZANDRIK 1 $released \"zandrik @PROJECT_VERSION@\" \"User Commands\"" ] \
  || fail "the manual page's header is '$manual', not of the release of $released"
echo "ok - the manual page takes the version, and is dated $released"
for name in "zandrik_${version}~deb12_amd64.deb" "zandrik_${version}~deb12_arm64.deb" \
  "zandrik-$version-windows-x64.msi"; do
  grep -qF "$name" "$source/README.md" || fail "the README does not name $name"
done
[ "$(grep -oE 'zandrik[-_][0-9]+\.[0-9]+\.[0-9]+' "$source/README.md" | sort -u | sed 's/^zandrik.//' \
  | sort -u)" = "$version" ] || fail "the README names another version too"
echo "ok - the README names the package and the installer of $version"

name=zandrik-$version-windows-x64
[ -e "$build/$name.zip" ] || exit 0
[ -e "$build/$name.msi" ] || fail "a zip but no $name.msi"
echo "ok - the zip and the installer are named $name"
program=$build/stage/$name/zandrik.exe
strings=$(strings -e l "$program")
for value in FileVersion ProductVersion; do
  expect "the program's $value" "$(grep -A1 -x "$value" <<<"$strings" | sed -n 2p)"
done
expect "the program's manifest" \
  "$(strings "$program" | sed -n 's/.*assemblyIdentity.*version="\([0-9.]*\)\.0".*/\1/p' | sed -n 1p)"
expect "the installer's ProductVersion" \
  "$(msiinfo export "$build/$name.msi" Property | tr -d '\r' | awk -F'\t' '$1 == "ProductVersion" { print $2 }')"
