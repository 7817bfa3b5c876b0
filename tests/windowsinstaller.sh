#!/usr/bin/env bash
# The installer as Windows' own msiexec runs it, under Wine in a prefix of its own. Installed per
# machine under Program Files\Zandrik with its Start menu entry and its entry in Apps & Features,
# its own read-me, which names its product code to remove it by, and the installed program
# converting; a later version installed over it leaving one entry; the uninstall leaving no file,
# shortcut or entry of it. Then as an IT department installs it, silently into a folder of its
# choosing: the later version installs there, a repair puts back a file there, and the uninstall
# by product code empties it; a folder named again on the command line wins. An update over
# 1.0.0 (tests/data, as released), which recorded no folder, goes into 1.0.0's folder and leaves
# nothing of it; the same version installed again into another folder is refused, saying why in
# the log. The properties that carry the folder are secure. Each silent install's log holds no
# error. Exits 77, a skip, without Wine.
# Usage: windowsinstaller.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
source_dir=$1
build=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
msi=$build/zandrik-$version-windows-x64.msi
begin_wine_test
[ -f "$msi" ] || fail "no $msi: scripts/windows makes it"
start_xvfb
# The installed program finds what it needs in its own folder.
unset WINEPATH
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
msiexec() { # arguments: msiexec's status, once Wine has finished
  local status=0
  wine msiexec "$@" 2>/dev/null || status=$?
  wineserver -w
  return "$status"
}
# A silent install with a verbose log, which must hold no error: its file in the prefix's C:\.
logged_install() { # log name, msiexec's arguments...
  local log=$1
  shift
  msiexec /i "$@" /qn /l*v "C:\\$log"
  # Wine writes its log in ASCII, Windows in UTF-16: without the NULs both read alike.
  local text errors
  text=$(tr -d '\000\r' <"$drive/$log")
  grep -q 'Return value' <<<"$text" || fail "msiexec /i $* wrote no log of its actions"
  errors=$(grep -iE 'error [0-9]|return value 3' <<<"$text" || true)
  [ -z "$errors" ] || fail "the log of msiexec /i $* holds errors: $errors"
}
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
# Where Apps & Features says each Zandrik is installed.
locations() {
  wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null \
    | tr -d '\r' | awk '$1 == "InstallLocation" { sub(/.*REG_SZ[ \t]+/, ""); print }'
}
files_in() { { find "$1" -type f 2>/dev/null || true; } | wc -l; }
product_code() { msiinfo export "$1" Property | tr -d '\r' | awk '$1 == "ProductCode" { print $2 }'; }
product_icons() {
  wine reg query 'HKLM\Software\Classes\Installer\Products' /s 2>/dev/null | tr -d '\r' \
    | awk '$1 == "ProductIcon" { n = split($NF, path, "\\"); print path[n] }'
}

# A later version, packed as this one is.
later=${version%.*}.$((${version##*.} + 1))
"$source_dir/packaging/windows/pack" "$build" "$work/later" "$later" >/dev/null
later_msi=$work/later/zandrik-$later-windows-x64.msi
later_code=$(product_code "$later_msi")

logged_install install.log "$msi"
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
expect "and where it is installed" "$(locations)" 'C:\Program Files\Zandrik\'
# The read-me of what is installed tells how to remove it, by the product code that needs no
# .msi at hand, not to delete the folder.
code=$(product_code "$msi")
grep -qF "msiexec /x $code /qn" "$installed/README.txt" \
  && ! grep -q 'delete the folder' "$installed/README.txt" \
  || fail "the installed README.txt gives no removal by $code: $(tr -d '\r' <"$installed/README.txt")"
echo "ok - the installed README.txt says to remove it with msiexec /x $code"

start_wine_window "$installed/zandrik.exe"
expect "the installed program reads hexadecimal ff as 255" "$(copied_by alt+d ctrl+c)" 255
key ctrl+q
wineserver -w

logged_install upgrade.log "$later_msi"
expect "the later version replaces the earlier: one entry" "$(entries)" \
  "$later Zandrik maintainers"
[ -f "$installed/zandrik.exe" ] || fail "the upgrade removed the program"
echo "ok - and the program is there"

msiexec /x "$later_msi" /qn
expect "the uninstall leaves no file" "$(files_in "$installed")" 0
[ -z "$(shortcut)" ] || fail "the Start menu entry is left: $(shortcut)"
echo "ok - nor the Start menu entry"
expect "nor the entry in Apps & Features" "$(entries)$(product_icons)" ""

# As an IT department installs it: silently, into a folder of its own, and later versions over it
# without naming the folder again.
chosen=$drive/Tools/Zandrik
logged_install chosen.log "$msi" 'INSTALLDIR=C:\Tools\Zandrik'
[ -f "$chosen/zandrik.exe" ] && [ -f "$chosen/platforms/qwindows.dll" ] \
  || fail "not installed in C:\\Tools\\Zandrik"
expect "into the folder given, and nothing under Program Files" "$(files_in "$installed")" 0
expect "Apps & Features says where" "$(locations)" 'C:\Tools\Zandrik\'
logged_install chosen-upgrade.log "$later_msi"
expect "the later version goes to the same folder: nothing under Program Files" \
  "$(files_in "$installed")" 0
expect "and replaces the earlier: one entry" "$(entries)" "$later Zandrik maintainers"
expect "whose install location is that folder" "$(locations)" 'C:\Tools\Zandrik\'
[ -f "$chosen/zandrik.exe" ] || fail "the upgrade removed the program from C:\\Tools\\Zandrik"
# A repair, as msiexec /f does it, puts a lost file back where the program is.
rm "$chosen/LICENSE.txt"
logged_install repair.log "$later_msi" REINSTALL=ALL REINSTALLMODE=omus
[ -f "$chosen/LICENSE.txt" ] || fail "the repair did not put LICENSE.txt back in C:\\Tools\\Zandrik"
expect "the repair puts a lost file back there, and nothing under Program Files" \
  "$(files_in "$installed")" 0
msiexec /x "$later_code" /qn
expect "the uninstall by product code leaves no file in the folder" "$(files_in "$chosen")" 0
expect "nor an entry in Apps & Features" "$(entries)" ""

# A folder named again on the command line wins over the recorded one: the later version moves.
logged_install chosen-again.log "$msi" 'INSTALLDIR=C:\Tools\Zandrik'
logged_install moved.log "$later_msi" 'INSTALLDIR=C:\Apps\Zandrik'
expect "the later version goes where it is told" "$(files_in "$chosen")" 0
[ -f "$drive/Apps/Zandrik/zandrik.exe" ] || fail "not installed in C:\\Apps\\Zandrik"
expect "and Apps & Features says so" "$(locations)" 'C:\Apps\Zandrik\'
msiexec /x "$later_code" /qn
expect "whose uninstall empties that folder" "$(files_in "$drive/Apps/Zandrik")" 0

# An update pushed to every machine over 1.0.0, which an IT department put in a folder of its own:
# 1.0.0 recorded no folder, but Windows Installer knows where its program is.
logged_install earliest.log "$source_dir/tests/data/zandrik-1.0.0-windows-x64.msi" \
  'INSTALLDIR=C:\Tools\Zandrik'
expect "1.0.0 goes into the folder given" "$(entries)" "1.0.0 Zandrik maintainers"
logged_install over-earliest.log "$msi"
expect "the update goes into 1.0.0's folder: nothing under Program Files" "$(files_in "$installed")" 0
expect "and replaces 1.0.0: one entry" "$(entries)" "$version Zandrik maintainers"
expect "whose install location is that folder" "$(locations)" 'C:\Tools\Zandrik\'
files_of() { (cd "$1" && find . -type f | sed 's|^\./||' | LC_ALL=C sort); }
payload=$(msiextract -l "$msi" | sed 's|^Zandrik/||' | LC_ALL=C sort)
[ "$(files_of "$chosen")" = "$payload" ] || fail "the folder holds other files than this version's:
$(diff <(files_of "$chosen") <(echo "$payload") | grep '^[<>]')"
echo "ok - it holds this version's files and no other"
expect "its program is this version's" "$(strings -e l "$chosen/zandrik.exe" \
  | grep -A1 -x FileVersion | sed -n 2p)" "$version"
# The properties that carry the folder reach a per-machine install's service only when secure.
secure=$(tr -d '\000\r' <"$drive/over-earliest.log" | sed -n 's/^Property(S): SecureCustomProperties = //p')
[[ ";$secure;" == *";INSTALLDIR;"* && ";$secure;" == *";FOUND_INSTALLDIR;"* ]] \
  || fail "INSTALLDIR and FOUND_INSTALLDIR are not both secure: $secure"
echo "ok - the log lists the folder's properties as secure: $secure"

# The same version once more, into another folder: refused, the first copy left whole.
status=0
msiexec /i "$msi" /qn 'INSTALLDIR=C:\Other\Zandrik' /l*v 'C:\second.log' || status=$?
# wine gives msiexec's status modulo 256: 1603, the installer's failure, is 67.
((status == 1603 % 256)) || fail "a second copy elsewhere ended with status $status, not 1603"
reason=$(tr -d '\000\r' <"$drive/second.log" | sed -n 's/^Property(S): RefusalReason = //p')
[[ $reason == *'already installed in C:\Tools\Zandrik\'* ]] \
  || fail "the log gives no reason for the refusal: ${reason:-none}"
echo "ok - the same version into another folder is refused: $reason"
expect "nothing goes into the other folder" "$(files_in "$drive/Other/Zandrik")" 0
[ "$(files_of "$chosen")" = "$payload" ] || fail "the first copy was changed"
echo "ok - and the first copy stays whole"
expect "one entry, where it was" "$(entries) $(locations)" \
  "$version Zandrik maintainers "'C:\Tools\Zandrik\'
msiexec /x "$code" /qn
expect "whose uninstall empties the folder" "$(files_in "$chosen")" 0
expect "and leaves no entry" "$(entries)" ""

