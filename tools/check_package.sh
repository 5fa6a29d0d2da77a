#!/bin/sh
# Installs the Debian package into a fresh Debian 12 root and plays it there: the
# desktop entry and metainfo validated as installed, then level 1 headless from a folder
# with nothing of the game in it. Needs root (chroot) and debootstrap.
#   tools/check_package.sh BUILD_DIR
# The bare root is made once and kept in $TRAMVALE_DEBIAN_ROOT (default
# /work/cache/bookworm-root); every check runs in a copy of it.
set -eu

build=${1:?usage: check_package.sh BUILD_DIR}
deb=$(ls "$build"/tramvale_*.deb | tail -n 1)
base=${TRAMVALE_DEBIAN_ROOT:-/work/cache/bookworm-root}
app=io.github.tramvale.Tramvale

if [ ! -d "$base" ]; then
    echo "== making a Debian 12 root in $base"
    mkdir -p "$(dirname "$base")"
    debootstrap --variant=minbase bookworm "$base.part" http://deb.debian.org/debian
    mv "$base.part" "$base"
fi

root=$(mktemp -d "$(dirname "$base")/check.XXXXXX")
cleanup() {
    umount "$root/proc" 2>/dev/null || true
    rm -rf --one-file-system "$root"
}
trap cleanup EXIT
cp -a "$base/." "$root/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt install ./$(basename "$deb")"
in_root apt-get update -qq
in_root sh -c "cd /tmp && apt-get install -y -qq -o Dpkg::Use-Pty=0 ./$(basename "$deb")" \
    >/dev/null
in_root dpkg -s tramvale | grep -E '^(Version|Depends):'
echo "== the validators (installed in the root)"
in_root apt-get install -y -qq -o Dpkg::Use-Pty=0 --no-install-recommends desktop-file-utils \
    appstream >/dev/null
in_root desktop-file-validate /usr/share/applications/$app.desktop
echo "desktop-file-validate: passed"
# --no-net: the screenshots' addresses are where the repository will publish them.
in_root appstreamcli validate --no-net /usr/share/metainfo/$app.metainfo.xml
echo "== tramvale --version"
in_root tramvale --version
echo "== level 1 from another folder"
in_root sh -c 'mkdir -p /root/elsewhere && cd /root/elsewhere &&
    tramvale --headless --level 1 --run-seconds 5 --report -'
echo "package check passed: $(basename "$deb")"
