#!/usr/bin/env bash
# Installs the Debian packages the build, the program and the tests need, but only those that
# are missing. Installing needs root: run as root, or with sudo available.
set -euo pipefail

packages=(
    cmake ninja-build g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libfuzzer-14-dev libclang-rt-14-dev
    locales xvfb xauth xdotool imagemagick xdg-utils bc fonts-dejavu-core fonts-liberation
    librsvg2-bin xclip x11-utils dbus at-spi2-core python3-gi gir1.2-atspi-2.0
    openbox
    debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream man-db mandoc
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing packages needs root or sudo." >&2; exit 1; }
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
