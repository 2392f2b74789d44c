#!/usr/bin/env bash
# Builds the Debian package for this machine's architecture with debhelper (debian/), in a
# copy of the source under build/package, and prints the path of the .deb: that path alone on
# standard output, for a script to read, and every message on standard error.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh run build test >&2
out=build/package
rm -rf "$out"
mkdir -p "$out/vuzovazu"
# The source as it is, without build trees or version-control data.
tar --exclude=./build --exclude=./.git --exclude=__pycache__ -cf - . | tar -xf - -C "$out/vuzovazu"
# As Debian's build daemons build it: the tests run unless DEB_BUILD_OPTIONS says nocheck.
(cd "$out/vuzovazu" && dpkg-buildpackage -b -us -uc >../build.log 2>&1) || {
    tail -n 40 "$out/build.log" >&2
    exit 1
}
ls "$PWD/$out"/vuzovazu_*.deb
