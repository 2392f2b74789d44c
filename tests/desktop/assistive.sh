#!/usr/bin/env bash
# The real program over the accessibility bus; see assistive.py.
# Skips (77) where Xvfb, xdotool, dbus-run-session or Python's AT-SPI bindings are missing.
#   assistive.sh PROGRAM WORK_DIR
set -u
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
command -v dbus-run-session >/dev/null || { echo "skipped: dbus-run-session is not installed"; exit 77; }
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "skipped: Python's AT-SPI bindings are not installed"; exit 77; }
source "$(dirname "$0")/session.sh"
dbus-run-session -- "$python" "$(dirname "$0")/assistive.py" "$program" "$work"
