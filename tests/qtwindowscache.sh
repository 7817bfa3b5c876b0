#!/usr/bin/env bash
# Two runs of scripts/qt-windows started together, each building Qt into the same cache: the
# second waits for the first, and both end with the one Qt it built. A Qt of another version is
# removed. Every tool the build calls is a stub here, so no Qt is built.
# Usage: qtwindowscache.sh QT_WINDOWS
set -euo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

stubs=$work/stubs
mkdir "$stubs"
stub() { # name, body
  printf '#!/bin/bash\n%s\n' "$2" >"$stubs/$1"
  chmod +x "$stubs/$1"
}
stub dpkg-query 'echo 6.4.2+dfsg-10'
stub x86_64-w64-mingw32-g++-posix 'echo "x86_64-w64-mingw32-g++-posix (GCC) 12-posix"'
stub apt-get 'if [[ " $* " == *" source "* ]]; then touch qt6-base_6.4.2.dsc; fi'
stub dpkg-source 'mkdir -p source/debian source/LICENSES
touch source/debian/copyright source/LICENSES/LGPL-3.0-only.txt source/LICENSES/GPL-3.0-only.txt'
# Configuring notes the prefix; building takes a while and is counted; installing fills the prefix.
stub cmake "case \$1 in
  -S) build=\$4; mkdir -p \"\$build\"
      for a in \"\$@\"; do [[ \$a == -DCMAKE_INSTALL_PREFIX=* ]] && echo \"\${a#*=}\" >\"\$build/prefix\"; done ;;
  --build) echo built >>\"$work/builds\"; sleep 2 ;;
  --install) prefix=\$(cat \"\$2/prefix\"); mkdir -p \"\$prefix/bin\"; touch \"\$prefix/bin/Qt6Core6.dll\" ;;
esac
exit 0"

export XDG_CACHE_HOME=$work/cache
mkdir -p "$XDG_CACHE_HOME/zandrik/qt-windows/6.4.1+dfsg-1-000000000000/prefix"
for run in 1 2; do
  PATH="$stubs:$PATH" bash "$script" >"$work/out$run" 2>"$work/err$run" &
  pids+=($!)
done
for run in 1 2; do
  wait "${pids[run - 1]}" || fail "run $run failed: $(cat "$work/err$run")"
done

prefix=$(cat "$work/out1")
[ "$(cat "$work/out2")" = "$prefix" ] || fail "the runs end with different Qts: $prefix, $(cat "$work/out2")"
[ -e "$prefix/bin/Qt6Core6.dll" ] && [ -e "${prefix%/prefix}/built" ] \
  || fail "no usable Qt in $prefix: $(ls -R "${prefix%/prefix}")"
[ "$(wc -l <"$work/builds")" = 1 ] || fail "Qt was built $(wc -l <"$work/builds") times"
echo "ok - two runs at once: one builds, the other waits and takes its Qt"
[ ! -e "$XDG_CACHE_HOME/zandrik/qt-windows/6.4.1+dfsg-1-000000000000" ] \
  || fail "the Qt of another version is still there"
echo "ok - the Qt of another version is removed"
