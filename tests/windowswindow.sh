#!/usr/bin/env bash
# The Windows program as a person gets it: the zip unpacked into a folder whose path has spaces,
# an apostrophe and accented letters, the program started from there under Wine on an X server
# of its own. Keys convert and put back, the beep is heard (Wine rings it as an X bell), Escape
# puts back, and a second copy runs beside the first. Exits 77, a skip, without Wine.
# Usage: windowswindow.sh ZIP BELLWATCH
set -euo pipefail
source "$(dirname "$0")/xwindow.sh"
zip=$1
bellwatch=$2
begin_wine_test
folder="$work/Mijn programma's/Zandrik één"
mkdir -p "$folder"
(cd "$folder" && cmake -E tar xf "$zip")
program=$(echo "$folder"/*/zandrik.exe)
[ -f "$program" ] || fail "no zandrik.exe in the zip"

# What a Windows reader opens: a read-me and the licences, as .txt with CRLF line ends.
top=$(dirname "$program")
[ -f "$top/README.txt" ] && [ -f "$top/LICENSE.txt" ] || fail "no README.txt or LICENSE.txt"
while IFS= read -r -d '' text; do
  [ "$(grep -c $'\r$' "$text")" = "$(wc -l <"$text")" ] || fail "${text#"$top"/} has LF line ends"
done < <(find "$top" -type f \( -name '*.txt' \) -print0)
untyped=$(find "$top" -type f ! -name '*.*' -printf '%P ')
[ -z "$untyped" ] || fail "files without a type Windows opens them by: $untyped"
echo "ok - a read-me and the licences as .txt with CRLF line ends"
# Each reader takes its whole input: grep -q would stop early and fail the pipe under pipefail.
[ "$(strings -e l "$program" | grep -c '^LegalCopyright$')" -ge 1 ] \
  || fail "no LegalCopyright in the version"
echo "ok - the version resource names the copyright"
while IFS= read -r -d '' binary; do
  [ -z "$(x86_64-w64-mingw32-objdump -h "$binary" | awk '$2 ~ /^\.debug/')" ] \
    && [ "$(x86_64-w64-mingw32-objdump -t "$binary" | grep -c 'no symbols')" = 1 ] \
    || fail "${binary#"$top"/} keeps its symbols"
done < <(find "$top" -type f \( -name '*.dll' -o -name '*.exe' \) -print0)
echo "ok - the program and its DLLs without symbols"
# Each loaded at a random address of the whole 64-bit space, relocations kept for it, its data
# not executable; the program's and Qt's code with the stack protector too. The compiler's own
# runtime DLLs come built as they are.
while IFS= read -r -d '' binary; do
  name=${binary#"$top"/}
  headers=$(x86_64-w64-mingw32-objdump -p -h "$binary")
  for flag in HIGH_ENTROPY_VA DYNAMIC_BASE NX_COMPAT; do
    grep -qw "$flag" <<<"$headers" || fail "$name is not marked $flag"
  done
  grep -qE '^ *[0-9]+ \.reloc ' <<<"$headers" || fail "$name has no relocations to move it by"
  case ${name##*/} in
    libgcc_s_seh-1.dll | libstdc++-6.dll | libwinpthread-1.dll | libssp-0.dll) continue ;;
  esac
  grep -qw __stack_chk_fail <<<"$headers" || fail "$name is built without the stack protector"
done < <(find "$top" -type f \( -name '*.dll' -o -name '*.exe' \) -print0)
echo "ok - every binary with ASLR of high entropy and DEP, the program and Qt with the stack protector"

start_xvfb
use_wine_prefix "$(dirname "$zip")/wine"
# The program finds what it needs in the zip alone, as it does on a machine that has only the zip.
unset WINEPATH
"$bellwatch" >"$work/bells" &
pids+=($!)
for _ in $(seq 50); do grep -q ready "$work/bells" 2>/dev/null && break; sleep 0.1; done
bells() { grep -c bell "$work/bells" || true; }
copied() { copied_by "alt+$1" ctrl+c; }

start_wine_window "$program"
expect "hex ff reads as 255" "$(copied d)" 255
expect "and shows as FF" "$(copied h)" FF
expect "octal 377" "$(copied o)" 377
expect "no bell for a readable text" "$(bells)" 0
key alt+h
xdotool type --delay 30 1000000000000
key Tab
for _ in $(seq 30); do [ "$(bells)" -ge 1 ] && break; sleep 0.1; done
expect "a value too large rings the bell once" "$(bells)" 1
expect "and is put back" "$(copied h)" FF
key alt+h
xdotool type --delay 30 41
key Escape
expect "Escape puts the field's text back" "$(copied h)" FF
sleep 0.5
expect "without a bell" "$(bells)" 1

# A second copy, beside the first.
(cd "$work" && wine "$program") 2>/dev/null &
pids+=($!)
windows() { xdotool search --onlyvisible --name '^Zandrik$' 2>/dev/null | wc -l; }
for _ in $(seq 300); do [ "$(windows)" -ge 2 ] && break; sleep 0.1; done
expect "a second copy runs beside the first" "$(windows)" 2

# On a Dutch Windows, Qt's own texts are Dutch too: the context menu's Copy is "&Kopiëren",
# taken with K (English has no K in it), from the translations in the zip.
wineserver -k 2>/dev/null || true
for _ in $(seq 100); do [ "$(windows)" = 0 ] && break; sleep 0.1; done
mkdir -p "$work/locales"
localedef -i nl_NL -f UTF-8 "$work/locales/nl_NL.UTF-8" 2>/dev/null || true
[ -e "$work/locales/nl_NL.UTF-8" ] || fail "could not make the locale nl_NL.UTF-8"
start_wine_window LOCPATH="$work/locales" LANG=nl_NL.UTF-8 LC_ALL=nl_NL.UTF-8 "$program"
key alt+h
expect "in Dutch the context menu's Kopiëren copies" "$(copied_by shift+F10 k)" FF
