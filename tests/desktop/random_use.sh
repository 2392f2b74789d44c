#!/usr/bin/env bash
# A long random session with the real program under real X input; see random_use.py.
# Skips (77) where Xvfb, xdotool, xclip, xmessage, dbus-run-session or Python's AT-SPI
# bindings (gir1.2-atspi-2.0, python3-gi) are missing.
#   random_use.sh PROGRAM TOOL WORK_DIR [SEED] [EVENTS]
set -u
program=$1
tool=$2
work=$3
rm -rf "$work" && mkdir -p "$work"
for needed in xclip xmessage dbus-run-session; do
    command -v "$needed" >/dev/null || { echo "skipped: $needed is not installed"; exit 77; }
done
# The system's Python, whose packages hold the bindings, not one a user put first on PATH.
python=/usr/bin/python3
"$python" -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null ||
    { echo "skipped: Python's AT-SPI bindings are not installed"; exit 77; }
source "$(dirname "$0")/session.sh"
# A session bus of its own, on which the accessibility bus starts when first asked for.
dbus-run-session -- "$python" "$(dirname "$0")/random_use.py" "$program" "$tool" "$work" "${@:4}"
