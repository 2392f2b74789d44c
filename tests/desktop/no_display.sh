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
