#!/usr/bin/env bash
# Two builds of the committed source give the same .deb, byte for byte: reprotest builds it once
# as a control and once more with everything varied that a build must not depend on, and
# diffoscope's report of any difference is printed. The packages are what is compared, not
# their tests, which scripts/debian runs.
# Usage: reproducible.sh SOURCE_DIR
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The last commit, as anyone who clones it gets it: nothing of a build folder comes along.
git clone -q --no-hardlinks "$1" "$work/source"

variations=+all
left_out() { # variation, why
  variations+=",-$1"
  echo "# left out: $1, $2"
}
# Building as another user needs a second account that sudo may run the build as; the test
# creates no accounts on the machine it runs on.
left_out user_group "it needs a second user account set up for sudo"
# Shuffled directory listings come from disorderfs, a FUSE file system.
if ! { [ -r /dev/fuse ] && [ -w /dev/fuse ] && command -v fusermount >/dev/null; }; then
  left_out fileordering "FUSE (/dev/fuse) is not open to this user"
fi
# Another host and domain name need a UTS namespace inside a user namespace of our own.
# (reprotest's other way, through sudo, passes sudo a host name that sudo 1.9 refuses.)
if [ "$(id -u)" -ne 0 ] && ! unshare -r --uts true 2>/dev/null; then
  left_out domain_host "no user namespace may be made here (a chroot, for one, forbids it)"
fi
# A locale other than C: compiled here, so that none has to be installed on the machine.
mkdir "$work/locales"
localedef -i et_EE -f UTF-8 "$work/locales/et_EE.UTF-8" 2>/dev/null || true
if [ ! -e "$work/locales/et_EE.UTF-8" ]; then
  echo "FAIL: could not make the locale et_EE.UTF-8" >&2
  exit 1
fi
export LOCPATH=$work/locales

cd "$work/source"
reprotest --verbosity=1 --variations="$variations" --store-dir="$work/artifacts" \
  'DEB_BUILD_OPTIONS=nocheck bash scripts/package' 'build/package/*.deb'
