#!/usr/bin/env bash
# install-deps as a normal user: what reaches apt-get through sudo, which resets the environment.
# Every command it runs is a stub here, so nothing is installed.
# Usage: installdeps.sh INSTALL_DEPS
set -euo pipefail
script=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }
stub() { # name, body
  printf '#!/bin/sh\n%s\n' "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
stub id 'echo 1000'
stub dpkg-query 'exit 1'
stub sudo 'exec env -i PATH="$PATH" "$@"'
stub apt-get "echo \"\$DEBIAN_FRONTEND \$*\" >>$stubs/apt-get.log"

PATH="$stubs:$PATH" bash "$script" >/dev/null
install=$(grep ' install ' "$stubs/apt-get.log") || fail "no install: $(cat "$stubs/apt-get.log")"
[ "${install%% *}" = noninteractive ] || fail "apt-get ran without DEBIAN_FRONTEND: $install"
echo "ok - DEBIAN_FRONTEND=noninteractive reaches apt-get through sudo"
grep -qw file <<<"$install" || fail "file is not installed: $install"
echo "ok - installs file, which the .deb's library dependencies need"
grep -q 'DPkg::Lock::Timeout=' <<<"$install" || fail "fails at once on another apt at work: $install"
echo "ok - waits for another apt at work"
grep -qE '(^| )pulseaudio( |$)' <<<"$install" || fail "pulseaudio is not installed: $install"
echo "ok - installs PulseAudio for the test that hears the beep"

# Where PipeWire serves the sound, PulseAudio would take its place.
stub dpkg-query '[ "$3" = pipewire-pulse ] && echo "install ok installed"; exit 0'
rm "$stubs/apt-get.log"
PATH="$stubs:$PATH" bash "$script" >/dev/null
install=$(grep ' install ' "$stubs/apt-get.log")
grep -qE '(^| )pulseaudio( |$)' <<<"$install" && fail "PulseAudio replaces PipeWire: $install"
echo "ok - leaves PipeWire in place"
