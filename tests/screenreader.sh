#!/usr/bin/env bash
# The real window with a real screen reader: Orca, headless, logging every utterance. Keys go in
# from outside as a person types them; after each step the script waits until Orca has said
# what the step must make it say, then for Orca to fall quiet, and checks what it said: the
# field entered named with its role and whole text, after a commit too; each put-back told; each
# size heard once with its unit in flat review; the window never called a dialog; each value
# put back in binary, octal or hexadecimal heard digit by digit by a Dutch voice. Orca runs in
# English or in Dutch, and the same facts are checked in its words. Runs inside
# screenreaderbus.sh, which gives it its own X server and accessibility bus.
# With late-bus, the bus tells the program where it is only once the window is shown, as a busy
# desktop may, and only the opening is checked: it must still be heard.
# Usage: screenreaderbus.sh screenreader.sh ZANDRIK en|nl [late-bus]
set -euo pipefail
app=$1 late_bus=${3:-}
# Orca's own words for what the checks look for, in each language it is run in.
case ${2:-} in
  en) orca_locale=C.UTF-8 ready='Screen reader on.' text=text selected=selected \
    characters=characters dialog=dialog ;;
  nl) orca_locale=nl_NL.UTF-8 ready='Schermlezer aan.' text=tekst selected=geselecteerd \
    characters=tekens dialog=dialoogvenster ;;
  *) echo "usage: screenreader.sh ZANDRIK en|nl" >&2; exit 2 ;;
esac
# The no-break space that keeps two digits apart for a voice, as UTF-8 whatever the locale.
nb=$'\xc2\xa0'
work=$(mktemp -d)
log=$work/orca.log
pids=()
source "$(dirname "$0")/xwindow.sh"
trap end_test EXIT
app_pid=
fail() {
  echo "FAIL: $*" >&2
  if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
    echo "The window's program has ended: $(tail -n 20 "$work/app.out")" >&2
  fi
  # Orca's last steps tell why it said what it said; its log goes with the test's folder.
  [ ! -s "$log" ] || { echo "The end of Orca's log:"; tail -n 400 "$log"; } >&2
  exit 1
}

# Orca writes its log through a buffer; line by line, the script can wait on it.
mkdir "$work/python"
cat >"$work/python/sitecustomize.py" <<'PY'
import builtins, os
_open, _log = builtins.open, os.environ.get("ORCA_LOG")
def _line_buffered(file, mode="r", buffering=-1, *args, **kwargs):
    if file == _log:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered
PY

/usr/libexec/at-spi2-registryd >/dev/null 2>&1 &
pids+=($!)
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true
# Orca runs once per user. One already running is most likely the user's own screen reader,
# which --replace would kill: the test is skipped instead.
if others=$(pgrep -u "$(id -u)" -x orca); then
  echo "SKIP: Orca already runs for this user (pid ${others//$'\n'/, })"
  exit 77
fi
# Orca in the language asked for; the window speaks Dutch and writes its figures in the Dutch
# number format. Their locales are made here, so that none has to be installed on the machine.
mkdir "$work/locales"
for locale in "$orca_locale" nl_NL.UTF-8; do
  [ "$locale" != C.UTF-8 ] && [ ! -e "$work/locales/$locale" ] || continue
  localedef -i "${locale%.*}" -f UTF-8 "$work/locales/$locale" 2>/dev/null || true
  [ -e "$work/locales/$locale" ] || fail "could not make the locale $locale"
done
LOCPATH=$work/locales ORCA_LOG=$log PYTHONPATH=$work/python LANG=$orca_locale LC_ALL=$orca_locale \
  orca --debug-file="$log" >"$work/orca.out" 2>&1 &
pids+=($!)

# What Orca said since the byte given, one utterance per line. Each reader here takes its
# whole input: a grep -q would stop early and fail the pipe under pipefail.
# Orca's versions word the same fact differently, and the checks are of the facts. A run of one
# character may be said as its count ("12 F characters", "6 y umlaut characters", "6 ÿ
# characters") or as it stands: it is written here as it stands. Spaces are squeezed.
heard() { # from-byte
  local since
  since=$(tail -c +"$1" "$log" 2>/dev/null) || true
  grep -o "SPEECH OUTPUT: '[^']*'" <<<"$since" | sed "s/^SPEECH OUTPUT: '//; s/'$//" \
    | CHARACTERS=$characters perl -pe \
      's/(\d+) (y umlaut|\S+) $ENV{CHARACTERS}/($2 eq "y umlaut" ? "ÿ" : $2) x $1/ge;
       s/ +/ /g; s/^ | $//g' || true
}
# Waits until Orca has said something holding the text given, then settles.
await() { # text, from-byte
  for _ in $(seq 300); do
    [[ $(heard "$2") == *"$1"* ]] && break
    sleep 0.1
  done
  settle
}
# Waits until Orca's log has been still for a moment, so that a step's last words are in.
settle() {
  local size=0 still=0
  while ((still < 8)); do
    sleep 0.1
    local now
    now=$(stat -c %s "$log")
    if ((now == size)); then still=$((still + 1)); else size=$now still=0; fi
  done
}
for _ in $(seq 300); do [[ $(heard 1) == *"$ready"* ]] && break; sleep 0.1; done
[[ $(heard 1) == *"$ready"* ]] || fail "Orca did not start: $(tail -n 5 "$work/orca.out")"

# With no window manager, the window takes the keyboard itself as it opens: what Orca says of
# it is heard from its start.
start=$(($(stat -c %s "$log") + 1))
[ "$late_bus" != late-bus ] || kill -STOP "$SCREENREADERBUS_LAUNCHER"
LOCPATH=$work/locales LANG=nl_NL.UTF-8 LC_ALL= "$app" >"$work/app.out" 2>&1 &
app_pid=$!
pids+=($!)
window=$(shown Zandrik)
[ -n "$window" ] || fail "no window titled Zandrik"
if [ "$late_bus" = late-bus ]; then
  # The window has the keyboard by now, before Qt's accessibility could start.
  sleep 1
  kill -CONT "$SCREENREADERBUS_LAUNCHER"
fi

# What a listener learns, without one Orca release's punctuation: the bars between utterances
# and the full stops that end a sentence become spaces, and spaces are squeezed. A full stop
# inside a figure ("1.024,0") stays.
plain() { sed 's/ | / /g; s/\.\( \|$\)/\1/g; s/  */ /g; s/^ //; s/ $//' <<<"$1"; }
# Whether a fact was said, as whole words, whatever was said around it (Orca 51 adds the
# access key, for one): "0 selected" is not found in "10 selected".
says() { # transcript, fact
  [[ " $(plain "$1") " == *" $(plain "$2") "* ]]
}
# Each fact must be found in what Orca said, its utterances joined by " | ".
check() { # what, transcript, fact...
  local what=$1 transcript=$2
  shift 2
  for fact in "$@"; do
    says "$transcript" "$fact" || fail "$what: expected '$fact', Orca said: $transcript"
  done
  echo "ok - $what: $transcript"
}
transcript() { heard "$1" | paste -sd '|' | sed 's/|/ | /g'; }
# What a Dutch voice makes of a text: espeak-ng's phonemes without the marks of stress, pause
# and word boundary, so that two texts compare by the sounds a listener hears.
sounds() { espeak-ng -q -v nl -x "$1" | tr -d "_!|',[:space:]"; }
# The value a put-back message gives is heard digit by digit: as each digit alone, in order, and
# nothing else (no "miljoen", no "tien", no ordinal).
digit_by_digit() { # what, transcript, digits
  local value one_by_one= i
  # The digits, their no-break spaces and the commas between groups, and nothing after them.
  value=$(perl -ne 'print "$1\n" if /is nu ((?:[0-9A-F]|\xc2\xa0|, (?=[0-9A-F]))+)/' <<<"$2" | tail -n 1)
  [ -n "$value" ] || fail "$1: no value put back in: $2"
  for ((i = 0; i < ${#3}; i++)); do one_by_one+=$(sounds "${3:i:1}"); done
  [ "$(sounds "$value")" = "$one_by_one" ] \
    || fail "$1: '$value' is heard as $(espeak-ng -q -v nl -x "$value"), not digit by digit"
  echo "ok - $1: '$value' is heard digit by digit: $(espeak-ng -q -v nl -x "$value" | paste -sd ' ')"
}
# What Orca said in the last step is kept in $said.
step() { # what, action, wait-for, expected...
  local what=$1 action=$2 until=$3
  shift 3
  local from=$(($(stat -c %s "$log") + 1))
  eval "$action"
  await "$until" "$from"
  said=$(transcript "$from")
  check "$what" "$said" "$@"
}
typed() { xdotool type --delay 60 -- "$1"; }
key() { xdotool key --delay 60 "$@"; }
# The pointer is there first, then the button goes down and up, as a hand does it.
click() {
  xdotool mousemove --sync --window "$window" "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.2
  xdotool mouseup 1
}

await "Binair $text" "$start"
check "opens in Binair, text whole" "$(transcript "$start")" "Binair $text" "0 $selected"
[ "$late_bus" != late-bus ] || exit 0
step "Alt+D, nothing committed" "key alt+d" "Decimaal $text" "Decimaal $text" "0 $selected"
step "typing -1" "typed -1" '1'
step "Tab after a commit: Hexadecimaal named, its whole text" "key Tab" "Hexadecimaal $text" \
  "Hexadecimaal $text" "FFFFFFFFFFFF $selected"
step "typing ff" "typed ff" 'f'
step "Shift+Tab after a commit" "key shift+Tab" "Decimaal $text" "Decimaal $text" "255 $selected"
step "typing 65" "typed 65" '5'
step "Alt+A after a commit" "key alt+a" "ASCII $text" "ASCII $text" "A $selected"
step "typing B" "typed B" 'B'
# Orca 43 handles a button press by itself: when it gets to the press after the program has
# already moved the focus, it takes the field as its focus without a word, commit or not. Only
# then is the click's silence Orca's, and where-am-I must find the field; a silence from any
# other cause fails.
from=$(($(stat -c %s "$log") + 1))
click 140 41
for _ in $(seq 300); do
  [[ $(tail -c +"$from" "$log") == *'mouse:button:1r'* ]] && break
  sleep 0.1
done
settle
if ! says "$(transcript "$from")" "Octaal $text" \
  && [[ $(sed -n '/vvvvv PROCESS OBJECT EVENT mouse:button:1p/,/PROCESS OBJECT EVENT mouse:button:1p ^/p' \
    <<<"$(tail -c +"$from" "$log")") == *'to ['*' | Octaal]. Notify: False'* ]]; then
  echo "ok - a click on Octaal after a commit: Orca took the focus from the press, silently"
  step "where am I, after the click" "key KP_Enter" "Octaal $text" "Octaal $text" '102'
else
  check "a click on Octaal after a commit" "$(transcript "$from")" "Octaal $text" '102'
fi
step "typing 2 in Binair" "key alt+b; typed 2" '2'
step "Tab puts the 2 back silently, and says so" "key Tab" 'Niet overgenomen' \
  "Octaal $text" "Niet overgenomen. Binair is nu 1${nb}0${nb}0, 0${nb}0${nb}1${nb}0."
digit_by_digit "the binary value put back" "$said" 1000010
step "typing 2^48 in Hexadecimaal" "key alt+h; typed 1000000000000" '0'
step "Return puts it back with a beep, and says so" "key Return" 'Niet overgenomen' \
  "Niet overgenomen. Hexadecimaal is nu 4${nb}2."
digit_by_digit "the hexadecimal value put back" "$said" 42
step "typing 7" "typed 7" '7'
step "Escape puts it back, and says so" "key Escape" 'Niet overgenomen' \
  "Niet overgenomen. Hexadecimaal is nu 4${nb}2."
step "typing twelve F" "key ctrl+a; typed FFFFFFFFFFFF" 'F'
step "Tab to ASCII after a commit" "key Tab" "ASCII $text" \
  "ASCII $text" "ÿÿÿÿÿÿ $selected"

# Flat review, line by line from the ASCII row up to the kb row: each figure with its unit once.
# Orca 43 and 48 read a caption in its row; Orca 51 leaves a label that names a field out of
# flat review, as the field's focus has named it already. Whether this Orca reads captions is
# taken from the first row, and every row after it must do the same: a wrong caption, or one
# missing from one row only, fails.
captions=
said_a_caption() { # transcript
  local caption
  for caption in Binair Octaal Decimaal Hexadecimaal ASCII; do
    says "$1" "$caption" && return 0
  done
  return 1
}
# A review key can reach the program as well as Orca: the accessibility registry waits 3 s for
# Orca to take a key, and a loaded machine can make Orca later. The key then moves the field's
# caret, and Orca begins its review afresh from the field, so the rows that follow are not the
# ones asked for. Such a key sets $handed_on, and the review steps after it do nothing.
# Each review key is held until Orca has spoken, 10 s at most. Orca 51 acts on a key once its
# other input is done with, and where it has seen the key's release by then, it takes the key
# for one that follows something else and begins its review afresh from the focused field;
# xdotool releases a key 30 ms after pressing it, which a busy machine makes too soon. The X
# server repeats a held key only after a minute (screenreaderbus.sh).
review() { # what, key, caption ("" for none), rest of the line; sets $said
  [ -z "$handed_on" ] || return 0
  local from=$(($(stat -c %s "$log") + 1))
  xdotool keydown "$2"
  for _ in $(seq 100); do
    [[ $(heard "$from") == *"$4"* ]] && break
    sleep 0.1
  done
  xdotool keyup "$2"
  await "$4" "$from"
  if [[ $(tail -c +"$from" "$log") =~ object:text-(caret-moved|selection-changed) ]]; then
    handed_on=$1
    return 0
  fi
  local last=${4##* }
  said=$(transcript "$from")
  if [ -z "$3" ]; then
    says "$said" "$4" || fail "$1: expected '$4', Orca said: $said"
  elif [ "$captions" != no ] && says "$said" "$3 $4"; then
    captions=read
  elif [ "$captions" != read ] && says "$said" "$4" && ! said_a_caption "$said"; then
    captions=no
  else
    fail "$1: expected '$3 $4'${captions:+ (captions $captions here)}, Orca said: $said"
  fi
  # Said once: with the line taken out, its last word (a unit, for a size) is not heard again.
  local rest=" $(plain "$said") "
  rest=${rest/" $4 "/ }
  [[ $rest != *" $last "* ]] || fail "$1: '$last' heard twice: $said"
  echo "ok - $1: $said"
}
flat_review() {
  review "flat review, Tb row" KP_Up ASCII 'ÿÿÿÿÿÿ 256,0 Tb'
  review "flat review, Gb row" KP_Home Hexadecimaal 'FFFFFFFFFFFF 262.144,0 Gb'
  review "flat review, Mb row" KP_Home Decimaal '281474976710655 268.435.456,0 Mb'
  review "flat review, kb row" KP_Home Octaal '7777777777777777 274.877.906.944,0 kb'
  review "flat review, top row" KP_Home Binair "$(printf '1%.0s' $(seq 48))"
  if [ -z "$handed_on" ]; then
    for unit in kb Mb Gb Tb; do
      ! says "$said" "$unit" || fail "flat review, top row: a size heard beside Binair: $said"
    done
    echo "ok - flat review, top row: nothing but Binair"
  fi
  review "flat review, kb row again" KP_Prior Octaal '7777777777777777 274.877.906.944,0 kb'
  local next_row=281474976710655
  if [ "$captions" = read ]; then
    review "word review, Octaal" KP_Begin "" Octaal
    review "word review, its field" KP_Right "" 7777777777777777
    next_row=Decimaal
  else
    review "word review, the field" KP_Begin "" 7777777777777777
  fi
  review "word review, the kb figure" KP_Right "" '274.877.906.944,0'
  review "word review, its unit" KP_Right "" kb
  review "word review, past the unit: the next row" KP_Right "" "$next_row"
}
# The program moves no caret by itself while it is reviewed: a key handed to it only by chance
# begins the review again from the field, and one handed to it every time fails.
for try in 1 2 3; do
  handed_on=
  flat_review
  [ -n "$handed_on" ] || break
  ((try < 3)) || fail "$handed_on: the program had the review key, not Orca, $try times over"
  echo "# $handed_on: Orca took the key too late and the program had it; the review begins again"
  step "back in ASCII for the review" "key shift+Tab Tab" "ASCII $text" \
    "ASCII $text" "ÿÿÿÿÿÿ $selected"
done

# The window is the program's main window, never a dialog, and the program is named as written
# among the programs that screen readers list.
[[ $(transcript "$start") != *"$dialog"* ]] || fail "Orca called the window a $dialog"
echo "ok - never called a $dialog"
# Debian's own Python, which Orca runs on and which has the AT-SPI bindings.
programs=$(/usr/bin/python3 - <<'PY'
import gi
gi.require_version("Atspi", "2.0")
from gi.repository import Atspi
desktop = Atspi.get_desktop(0)
for i in range(desktop.get_child_count()):
    program = desktop.get_child_at_index(i)
    if program is not None:
        print(program.get_name())
PY
)
grep -qx Zandrik <<<"$programs" || fail "no program named Zandrik among: ${programs//$'\n'/, }"
echo "ok - the program is named Zandrik among: ${programs//$'\n'/, }"
