#!/usr/bin/env bash
# Installs the Debian packages a task needs, but only those that are missing:
#   deps.sh run build        what starting the program from source needs
#   deps.sh run build test   and everything the tests, fuzzers and packaging need
#   deps.sh cross            Debian's cross compilers, GoogleTest's sources and qemu-user, for
#                            the tool on other architectures (tests/cross/run.sh)
# Installing needs root: run as root, or with sudo available.
set -euo pipefail

# What the program needs to run: the Qt libraries come with the build group's headers, the
# desktop opener, and a font with the metrics the windows were laid out for.
run=(xdg-utils fonts-liberation fonts-dejavu-core)
# What building the program and the command-line tool needs.
build=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools libfontconfig-dev libgl-dev librsvg2-bin)
# What the tests, benchmarks, fuzzers and the Debian package need: test libraries, a private
# X server with input and accessibility tools, a window manager, a screen reader (Orca, its
# speech to speech-dispatcher's silent dummy output), clang's libFuzzer and clang-format, locales,
# and Debian's packaging tools (dpkg-buildpackage refuses to build without build-essential).
test=(
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libfuzzer-14-dev libclang-rt-14-dev clang-format-14
    locales xvfb xauth xdotool imagemagick bc xclip x11-utils fontconfig
    dbus at-spi2-core python3-gi gir1.2-atspi-2.0 openbox orca speech-dispatcher
    build-essential debhelper dpkg-dev fakeroot lintian desktop-file-utils appstream man-db mandoc devscripts
)

# The tool built for i386 as Debian builds it (and with SSE2), arm64 and big-endian s390x,
# statically, and run under emulation; GoogleTest compiled from its sources for each.
cross=(g++-i686-linux-gnu g++-aarch64-linux-gnu g++-s390x-linux-gnu googletest qemu-user python3)

[ $# -gt 0 ] || set -- run build test
packages=()
for group in "$@"; do
    case $group in
    run) packages+=("${run[@]}") ;;
    build) packages+=("${build[@]}") ;;
    test) packages+=("${test[@]}") ;;
    cross) packages+=("${cross[@]}") ;;
    *) echo "deps.sh: unknown group '$group' (run, build, test or cross)" >&2; exit 2 ;;
    esac
done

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
# A machine just started may have its package manager busy (an upgrade timer, another job):
# wait for it rather than fail. apt waits for dpkg's lock by itself when given a timeout, but
# `apt-get update` gives up at once on the lock of the package lists, so that is tried again.
wait_lock=(-o DPkg::Lock::Timeout=900)
for attempt in $(seq 90); do
    if output=$("${as_root[@]}" apt-get "${wait_lock[@]}" update -qq 2>&1); then
        [ -z "$output" ] || printf '%s\n' "$output"
        break
    fi
    printf '%s\n' "$output" >&2
    grep -q "Could not get lock" <<<"$output" && [ "$attempt" -lt 90 ] || exit 1
    echo "deps.sh: the package lists are in use; trying again in 10 s" >&2
    sleep 10
done
"${as_root[@]}" apt-get "${wait_lock[@]}" install -y -qq --no-install-recommends "${missing[@]}"
