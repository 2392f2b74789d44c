#!/usr/bin/env bash
# Started where no window can be opened, the program says so in one line, tells how to run
# it, and exits with status 1: no core dump, no abort.
set -u
program=$1
err=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || { echo "exit status $status, expected 1: $err"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || { echo "expected one line, got: $err"; exit 1; }
case "$err" in
*"cannot open a window"*xvfb-run*) echo "ok: $err" ;;
*) echo "unexpected message: $err"; exit 1 ;;
esac

# A Wayland session without X names Wayland, and the package Qt needs for it where that is
# missing. A session has a runtime folder, without which the Wayland library adds a line of its
# own: this one gets a private one.
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
err=$(env -u DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE WAYLAND_DISPLAY=wayland-test \
    XDG_RUNTIME_DIR="$runtime" "$program" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || { echo "wayland: exit status $status, expected 1: $err"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || { echo "wayland: expected one line: $err"; exit 1; }
plugins=$(dirname "$(ldd "$program" | awk '/libQt6Core/ { print $3 }')")/qt6/plugins/platforms
if ls "$plugins"/libqwayland* >/dev/null 2>&1; then want="QT_QPA_PLATFORM=wayland"; else want="qt6-wayland"; fi
case "$err" in
*"cannot open a window"*"Wayland session (WAYLAND_DISPLAY=wayland-test)"*"$want"*) echo "ok: $err" ;;
*) echo "wayland: unexpected message (wanted $want): $err"; exit 1 ;;
esac

# Wayland asked for by name: without Qt's Wayland support, the package is named; with it, and
# no compositor to reach, Qt's reason is told.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland XDG_RUNTIME_DIR="$runtime" \
    "$program" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || { echo "wayland asked for: exit status $status, expected 1: $err"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || { echo "wayland asked for: expected one line: $err"; exit 1; }
if [ "$want" = qt6-wayland ]; then want="QT_QPA_PLATFORM=wayland*qt6-wayland"; else want="wayland"; fi
case "$err" in
*"cannot open a window"*$want*) echo "ok: $err" ;;
*) echo "wayland asked for: unexpected message: $err"; exit 1 ;;
esac

# Any other reason Qt cannot start is told in Qt's own words, without the display hint.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=no-such-platform "$program" 2>&1 >/dev/null)
status=$?
[ "$status" = 1 ] || { echo "unknown platform: exit status $status, expected 1: $err"; exit 1; }
[ "$(printf '%s\n' "$err" | wc -l)" = 1 ] || { echo "unknown platform: expected one line: $err"; exit 1; }
case "$err" in
*xvfb-run*) echo "unknown platform: the display hint instead of Qt's reason: $err"; exit 1 ;;
*"cannot open a window"*no-such-platform*) echo "ok: $err" ;;
*) echo "unknown platform: unexpected message: $err"; exit 1 ;;
esac
