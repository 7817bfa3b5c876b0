#!/usr/bin/env bash
# The installer as Windows' own msiexec runs it, under Wine in a prefix of its own: installed per
# machine under Program Files\Zandrik with its Start menu entry and its entry in Apps & Features,
# the installed program converting, a later version installed over it leaving one entry, and
# the uninstall leaving no file, shortcut or entry of it. Exits 77, a skip, without Wine.
# Usage: windowsinstaller.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
command -v wine >/dev/null || {
  echo "SKIP: no Wine on this machine (this release of Debian has none): nothing to run on"
  exit 77
}
source_dir=$1
build=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
msi=$build/zandrik-$version-windows-x64.msi
[ -f "$msi" ] || { echo "FAIL: no $msi: scripts/windows makes it" >&2; exit 1; }
work=$(mktemp -d)
pids=()

source "$(dirname "$0")/xwindow.sh"
trap 'wineserver -k 2>/dev/null || true; end_test' EXIT
start_xvfb
# A copy of the build's prefix, so that what is installed here stays here.
use_wine_prefix "$build/wine"
cp -a "$build/wine" "$work/wine"
use_wine_prefix "$work/wine"
drive=$WINEPREFIX/drive_c
installed=$drive/Program\ Files/Zandrik
# Windows puts a per-machine shortcut in the all-users Start menu; Wine 8 in the user's own.
shortcuts=("$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Zandrik.lnk"
           "$drive/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Zandrik.lnk")
shortcut() { local s; for s in "${shortcuts[@]}"; do [ -f "$s" ] && echo "$s"; done; true; }
msiexec() { wine msiexec "$@" 2>/dev/null; wineserver -w; }
# Apps & Features' entries named Zandrik, as "version publisher" lines, and the icon it shows
# them with (Windows Installer's product icon, as the name of its file).
entries() {
  local uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
  wine reg query "$uninstall" /s 2>/dev/null | tr -d '\r' | awk '
    /^HKEY/ { if (name == "Zandrik") print version, publisher; name = version = publisher = "" }
    $1 == "DisplayName" { sub(/.*REG_SZ[ \t]+/, ""); name = $0 }
    $1 == "DisplayVersion" { version = $3 }
    $1 == "Publisher" { sub(/.*REG_SZ[ \t]+/, ""); publisher = $0 }
    END { if (name == "Zandrik") print version, publisher }'
}
product_icons() {
  wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' \
    | awk '$1 == "ProductIcon" { n = split($NF, path, "\\"); print path[n] }'
}

msiexec /i "$msi" /qn
for file in zandrik.exe Qt6Core.dll platforms/qwindows.dll README.txt LICENSE.txt \
  fonts/NimbusSansNarrow-Regular.otf; do
  [ -f "$installed/$file" ] || fail "not installed: Program Files\\Zandrik\\$file"
done
echo "ok - installed under Program Files\\Zandrik"
[ -n "$(shortcut)" ] || fail "no Start menu entry"
echo "ok - a Start menu entry named Zandrik"
expect "one entry in Apps & Features, with version and publisher" "$(entries)" \
  "$version Zandrik maintainers"
expect "and the program's icon" "$(product_icons)" zandrik.ico

start_wine_window "$installed/zandrik.exe"
expect "the installed program reads hexadecimal ff as 255" "$(copied_by alt+d ctrl+c)" 255
key ctrl+q
wineserver -w

# A later version, packed as scripts/windows packs this one, replaces it in place.
later=${version%.*}.$((${version##*.} + 1))
(cd "$build/stage" && wixl -a x64 -D Src="zandrik-$version-windows-x64" -D Version="$later" \
  -D ProductCode=6a2d4c1e-0b7f-5e93-8c41-2f9e7d3b5a60 -D Icon=zandrik.ico -o "$work/later.msi" \
  "$source_dir/packaging/windows/zandrik.wxs" files.wxs 2>/dev/null)
msiexec /i "$work/later.msi" /qn
expect "the later version replaces the earlier: one entry" "$(entries)" \
  "$later Zandrik maintainers"
[ -f "$installed/zandrik.exe" ] || fail "the upgrade removed the program"
echo "ok - and the program is there"

msiexec /x "$work/later.msi" /qn
left=$({ find "$installed" -type f 2>/dev/null || true; } | wc -l)
expect "the uninstall leaves no file" "$left" 0
[ -z "$(shortcut)" ] || fail "the Start menu entry is left: $(shortcut)"
echo "ok - nor the Start menu entry"
expect "nor the entry in Apps & Features" "$(entries)$(product_icons)" ""
