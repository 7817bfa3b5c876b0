#!/usr/bin/env bash
# install-deps as a normal user on a machine that has nothing: what reaches apt-get through sudo,
# which resets the environment, for each command's set; and the README's list of build
# dependencies is the run set; the package set is what dpkg-buildpackage asks for. Every command
# it runs is a stub here, so nothing is installed.
# Usage: installdeps.sh INSTALL_DEPS README DEBIAN_CONTROL
set -euo pipefail
script=$1
readme=$2
control=$3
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

installed() { # set and extra packages: what apt-get is asked to install, with its options
  rm -f "$stubs/apt-get.log"
  PATH="$stubs:$PATH" bash "$script" "$@" >/dev/null
  grep ' install ' "$stubs/apt-get.log" || fail "no install for $*: $(cat "$stubs/apt-get.log")"
}
has() { [[ " $1 " == *" $2 "* ]]; }

# Each command's set: what it needs, and none of what only another needs.
while read -r set needs without; do
  install=$(installed "$set")
  [ "${install%% *}" = noninteractive ] || fail "$set: apt-get ran without DEBIAN_FRONTEND"
  has "$install" -o && has "$install" DPkg::Lock::Timeout=600 \
    || fail "$set: fails at once on another apt at work: $install"
  for package in ${needs//,/ }; do
    has "$install" "$package" || fail "$set does not install $package: $install"
  done
  [ "$without" = - ] && without=""
  for package in ${without//,/ }; do
    has "$install" "$package" && fail "$set installs $package, which it does not need"
  done
  echo "ok - $set installs ${needs//,/ }${without:+, and none of ${without//,/ }}"
done <<'ROWS'
run     cmake,g++,qt6-base-dev,qt6-wayland,fonts-urw-base35          clang,clang-format,xvfb,orca,lintian,pulseaudio,file,g++-mingw-w64-x86-64-posix,locales
contribute qt6-base-dev,clang-format,locales,espeak-ng               clang,xvfb,orca,lintian,pulseaudio,file,g++-mingw-w64-x86-64-posix
package qt6-base-dev,dpkg-dev,debhelper,lintian,espeak-ng,locales    clang,xvfb,orca,pulseaudio,g++-mingw-w64-x86-64-posix
windows qt6-base-dev,dpkg-dev,g++-mingw-w64-x86-64-posix,xz-utils    clang,xvfb,orca,lintian,pulseaudio
test    qt6-base-dev,debhelper,mmdebstrap,autopkgtest,g++-mingw-w64-x86-64-posix,clang,locales,xvfb,orca,lintian,pulseaudio -
ROWS

# The README's one line of build dependencies names the run set, no more and no less.
listed=$(sed -n '/^ *sudo apt-get install /{s///p;q}' "$readme" | tr ' ' '\n' | sort)
[ -n "$listed" ] || fail "no 'sudo apt-get install' line in $readme"
run_set=$(installed run | sed 's/.*--no-install-recommends //' | tr ' ' '\n' | sort)
[ "$listed" = "$run_set" ] || fail "the README's build dependencies differ from the run set:
$(diff <(echo "$listed") <(echo "$run_set") | grep '^[<>]')"
echo "ok - the README's build dependencies are the run set"

# dpkg-buildpackage refuses to build where build-essential or a Build-Depends is missing; a
# debhelper-compat level is debhelper's. Versions, architectures and profiles aside.
build_depends=$(sed -n '/^Build-Depends:/,/^[^ ]/{/^Build-Depends:/{s///p;d};/^ /p}' "$control" \
  | tr ',' '\n' | sed 's/|.*//; s/([^)]*)//g; s/\[[^]]*\]//g; s/<[^>]*>//g; s/debhelper-compat/debhelper/' \
  | tr -d ' ')
[ -n "$build_depends" ] || fail "no Build-Depends in $control"
package_set=$(installed package)
for package in build-essential $build_depends; do
  has "$package_set" "$package" || fail "the package set lacks $package, which the build needs"
done
echo "ok - the package set holds build-essential and every Build-Depends"

has "$(installed windows wine)" wine || fail "windows does not install what it is given"
echo "ok - a command adds packages of its own to its set"
if PATH="$stubs:$PATH" bash "$script" >/dev/null 2>&1; then fail "ran without a set"; fi
echo "ok - refuses to guess a set"

# Where PipeWire serves the sound, PulseAudio would take its place.
stub dpkg-query '[ "$3" = pipewire-pulse ] && echo "install ok installed"; exit 0'
has "$(installed test)" pulseaudio && fail "PulseAudio replaces PipeWire"
echo "ok - leaves PipeWire in place"
