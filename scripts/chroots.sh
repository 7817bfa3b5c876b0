# Clean Debian systems in chroots, as Debian's build daemons and its CI use them: sourced, it
# defines functions only. Each release's is made once with mmdebstrap, the buildd variant
# (build-essential and apt, nothing else), and kept as a tarball in ~/.cache/zandrik/chroots for
# a week; each use unpacks a fresh copy of it, which goes when the script ends. The packages it
# downloads are kept beside the tarball for the next use. Making and entering a chroot needs root:
# these functions ask sudo for it where they do not run as root.
# The sourcing script calls end_chroots when it ends.

chroot_cache=${XDG_CACHE_HOME:-$HOME/.cache}/zandrik/chroots
# Where in the chroot build_in_chroot unpacks the source package, below /build.
chroot_build_folder=source
chroot_dirs=()
chroot_mounts=()
as_root=()
chroots_made_as="as root"
[ "$(id -u)" -eq 0 ] || { as_root=(sudo); chroots_made_as="through sudo"; }

# This machine's Debian release: its number, 14 for testing, which has none of its own yet.
machine_release() { (. /etc/os-release && echo "${VERSION_ID:-14}"); }

# The codename of Debian release 12, 13 or 14 (testing).
codename() {
  case $1 in
    12) echo bookworm ;; 13) echo trixie ;; 14) echo forky ;;
    *) echo "no Debian $1 here: 12, 13 or 14" >&2; return 2 ;;
  esac
}

# apt's sources for a release, from this machine's mirror: the release, its updates and its
# security updates.
chroot_sources() { # release
  local suite mirror security
  suite=$(codename "$1") || return
  mirror=$(grep -hoE '^URIs: *[^ ]+' /etc/apt/sources.list.d/*.sources 2>/dev/null \
    | awk '{ print $2 }' | grep -v security | sed -n 1p || true)
  [ -n "$mirror" ] || mirror=http://deb.debian.org/debian
  security=${mirror%/debian}/debian-security
  printf 'deb %s %s main\n' "$mirror" "$suite" "$mirror" "$suite-updates"
  printf 'deb %s %s-security main\n' "$security" "$suite"
}

# The tarball of a clean system of release, made if missing or older than a week; foreign, an
# architecture whose packages it may install beside its own (multiarch).
chroot_tarball() { # release [foreign architecture]
  local release=$1 foreign=${2:-} tarball options=()
  tarball=$chroot_cache/$(codename "$release")${foreign:+-with-$foreign}.tar
  if [ -s "$tarball" ] && [ -z "$(find "$tarball" -mtime +7)" ]; then
    echo "$tarball"
    return
  fi
  mkdir -p "$chroot_cache"
  # The archive here is a snapshot: testing's Release files expire within days, stable's do not.
  [ "$release" != 14 ] || options+=(--aptopt='Acquire::Check-Valid-Until "false"')
  [ -z "$foreign" ] || options+=(--architectures="$(dpkg --print-architecture),$foreign")
  echo "== a clean Debian $release$([ -z "$foreign" ] || echo " with $foreign") for chroots, once: $tarball" >&2
  chroot_sources "$release" | "${as_root[@]}" mmdebstrap --quiet --mode=root --variant=buildd \
    --format=tar "${options[@]}" "$(codename "$release")" "$tarball.new" - >&2 || return
  "${as_root[@]}" chown "$(id -u):$(id -g)" "$tarball.new"
  mv "$tarball.new" "$tarball"
  echo "$tarball"
}

# A fresh chroot of release in a folder of its own, ready to run in_chroot, its path in the
# variable named. Not in a subshell: end_chroots undoes what is noted here.
new_chroot() { # variable release [foreign architecture]
  local into=$1 tarball made m
  shift
  tarball=$(chroot_tarball "$@") || return
  made=$(mktemp -d "${TMPDIR:-/var/tmp}/zandrik-chroot.XXXXXX")
  printf -v "$into" '%s' "$made"
  chroot_dirs+=("$made")
  "${as_root[@]}" tar -xf "$tarball" -C "$made" || return
  "${as_root[@]}" cp /etc/resolv.conf "$made/etc/resolv.conf"
  mkdir -p "$chroot_cache/packages-$(codename "$1")${2:+-with-$2}"
  for m in proc sys dev dev/pts; do
    "${as_root[@]}" mount --bind "/$m" "$made/$m" || return
    chroot_mounts+=("$made/$m")
  done
  "${as_root[@]}" mount --bind "$chroot_cache/packages-$(codename "$1")${2:+-with-$2}" \
    "$made/var/cache/apt/archives"
  chroot_mounts+=("$made/var/cache/apt/archives")
  # Kept: mmdebstrap's apt options remove what is downloaded.
  echo 'Binary::apt::APT::Keep-Downloaded-Packages "true";' \
    | "${as_root[@]}" tee "$made/etc/apt/apt.conf.d/99keep" >/dev/null
  "${as_root[@]}" rm -f "$made/etc/apt/apt.conf.d/00mmdebstrap" "$made/etc/dpkg/dpkg.cfg.d/99mmdebstrap"
}

# A command in the chroot as root, in a plain environment of its own.
in_chroot() { # dir command...
  local dir=$1
  shift
  "${as_root[@]}" chroot "$dir" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# The source package of a tree, this one unless another is given, for release (12, 13; 14,
# testing, has the plain version), made in out; its .dsc printed.
source_package() { # out release [tree]
  local tree staged
  tree=${3:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}
  staged=$("$tree/packaging/linux/source" "$1" "$([ "$2" = 14 ] || echo "$2")") || return
  (cd "$1" && dpkg-source -b "${staged##*/}" >/dev/null) || return
  echo "$1/$(cd "$1" && ls ./*.dsc)"
}

# Builds the source package dsc in a clean chroot of release that holds build-essential and its
# Build-Depends alone, as Debian's build daemons do: what it makes, and the build's log, into
# out. The options go to dpkg-buildpackage; with -aARCH the package is cross-built for ARCH, its
# Build-Depends of ARCH installed beside the machine's own; with -PPROFILES, only what those build
# profiles need is installed.
build_in_chroot() { # release dsc out [dpkg-buildpackage options...]
  local release=$1 dsc=$2 out=$3 dir arch="" profiles="" option name=${2##*/}
  shift 3
  for option in "$@"; do
    case $option in -a*) arch=${option#-a} ;; -P*) profiles=${option#-P} ;; esac
  done
  new_chroot dir "$release" $arch || return
  "${as_root[@]}" mkdir "$dir/build"
  "${as_root[@]}" cp "$dsc" "${dsc%.dsc}.tar.xz" "$dir/build/"
  mkdir -p "$out"
  in_chroot "$dir" sh -c "apt-get update && apt-get build-dep -y --no-install-recommends \
    ${arch:+--host-architecture=$arch} ${profiles:+--build-profiles=$profiles} ./build/$name \
    ${arch:+&& apt-get install -y --no-install-recommends crossbuild-essential-$arch}" \
    >"$out/build-deps.log" 2>&1 || {
    tail -n 20 "$out/build-deps.log"
    echo "the Build-Depends could not be installed: $out/build-deps.log" >&2
    return 1
  }
  in_chroot "$dir" sh -c "umask 022 && cd /build && mkdir -p \"\$(dirname '$chroot_build_folder')\" \
    && dpkg-source -x $name '$chroot_build_folder' \
    && cd '$chroot_build_folder' && dpkg-buildpackage -us -uc -jauto $*" >"$out/build.log" 2>&1 || {
    tail -n 30 "$out/build.log"
    echo "the build in a clean Debian $release failed: $out/build.log" >&2
    return 1
  }
  (cd "$dir/build/$chroot_build_folder/.." && cp ./*.deb ./*.changes ./*.buildinfo ./*.dsc ./*.tar.xz \
    "$out/")
}

end_chroots() {
  local i dir
  for ((i = ${#chroot_mounts[@]} - 1; i >= 0; i--)); do
    "${as_root[@]}" umount -l "${chroot_mounts[i]}" 2>/dev/null || true
  done
  chroot_mounts=()
  for dir in "${chroot_dirs[@]}"; do "${as_root[@]}" rm -rf --one-file-system "$dir"; done
  chroot_dirs=()
}
