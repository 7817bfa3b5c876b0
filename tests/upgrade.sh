#!/usr/bin/env bash
# Debian 12 with the Debian 12 build installed, upgraded to Debian 13 as a user upgrades it, with
# the Debian 13 build in a repository of its own: apt replaces the build by the one that sorts
# higher, and the window of the one installed opens and converts (the package's own test).
# In a clean chroot, through sudo where not run as root.
# Usage: upgrade.sh DEB_FOR_12 DEB_FOR_13
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
source "$top/scripts/chroots.sh"
trap end_chroots EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
old=$1
new=$2
dpkg --compare-versions "$(dpkg-deb -f "$old" Version)" lt "$(dpkg-deb -f "$new" Version)" \
  || fail "the Debian 12 build, $(dpkg-deb -f "$old" Version), does not sort below the Debian 13" \
    "build, $(dpkg-deb -f "$new" Version): apt would keep it"
echo "ok - the Debian 12 build sorts below the Debian 13 build"

new_chroot dir 12
"${as_root[@]}" mkdir -p "$dir/srv/repository" "$dir/srv/test"
"${as_root[@]}" cp "$old" "$dir/srv/"
"${as_root[@]}" cp "$new" "$dir/srv/repository/"
"${as_root[@]}" cp "$top/debian/tests/window" "$dir/srv/test/"
log=$(mktemp)
in_chroot "$dir" sh -c "apt-get update && apt-get install -y --no-install-recommends \
  ./srv/${old##*/} xvfb xauth xdotool xclip x11-utils" >"$log" 2>&1 \
  || fail "the Debian 12 build did not install: $(tail -n 5 "$log")"
installed() { in_chroot "$dir" dpkg-query -W -f='${Version}' zandrik; }
[ "$(installed)" = "$(dpkg-deb -f "$old" Version)" ] || fail "installed $(installed)"
echo "ok - Debian 12 with zandrik $(installed)"

# The upgrade: Debian 13's sources, and the repository that holds its build.
in_chroot "$dir" sh -c 'cd /srv/repository && dpkg-scanpackages . >Packages 2>/dev/null'
{ chroot_sources 13; echo "deb [trusted=yes] file:/srv/repository ./"; } \
  | "${as_root[@]}" tee "$dir/etc/apt/sources.list" >/dev/null
in_chroot "$dir" sh -c "apt-get update && apt-get full-upgrade -y \
  -o Dpkg::Options::=--force-confdef -o Dpkg::Options::=--force-confold" >"$log" 2>&1 \
  || fail "the upgrade to Debian 13 failed: $(tail -n 5 "$log")"
expect_version=$(dpkg-deb -f "$new" Version)
[ "$(installed)" = "$expect_version" ] \
  || fail "after the upgrade zandrik $(installed) is installed, not $expect_version"
# The Debian 13 build's own program, not the same version of another build.
built=$(dpkg-deb --fsys-tarfile "$new" | tar -xOf - ./usr/bin/zandrik | sha256sum | cut -d' ' -f1)
[ "$(in_chroot "$dir" sha256sum /usr/bin/zandrik | cut -d' ' -f1)" = "$built" ] \
  || fail "the program installed is not the Debian 13 build's"
echo "ok - upgraded to Debian 13, zandrik $(installed) replaced it, its program the Debian 13 build's"
in_chroot "$dir" sh /srv/test/window || fail "the upgraded window"
rm -f "$log"
