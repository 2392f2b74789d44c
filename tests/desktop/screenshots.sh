#!/usr/bin/env bash
# The pictures in docs/, made from the program itself on a private X server: the calculator on
# 21 March 2000 and the Internet resources window, each grabbed as the window draws itself.
#   screenshots.sh PROGRAM WORK_DIR            checks docs/*.png against the program
#   screenshots.sh PROGRAM WORK_DIR --update   writes them anew into docs/
# Skips (77) where Xvfb, xdotool or ImageMagick is missing.
set -u
program=$1
work=$2
update=${3:-}
docs=$(cd "$(dirname "$0")/../../docs" && pwd)
command -v import >/dev/null || { echo "skipped: ImageMagick is not installed"; exit 77; }
rm -rf "$work" && mkdir -p "$work"
source "$(dirname "$0")/session.sh"

start_calculator env LC_ALL=C "$program"
set_field Month 3
set_field Day 21
set_field Year 2000
# The focus on the era list: a text cursor would blink in and out of the picture.
xdotool key Tab
sleep 0.5
import -window "$calc" "$work/calculator.png" || fail "cannot grab the calculator"
xdotool key alt+i
links=$(timeout 20 xdotool search --sync --onlyvisible --name "^Thank You" | head -1)
[ -n "$links" ] || fail "the Internet resources window did not appear"
sleep 0.5
import -window "$links" "$work/internet-resources.png" || fail "cannot grab the Internet window"
xdotool key Escape

for picture in calculator internet-resources; do
    if [ "$update" = --update ]; then
        # Written without a time stamp, so that the same picture is the same file.
        convert "$work/$picture.png" -define png:exclude-chunks=date,time "$docs/$picture.png"
        echo "wrote docs/$picture.png"
        continue
    fi
    [ "$(identify -format '%wx%h' "$work/$picture.png")" = \
        "$(identify -format '%wx%h' "$docs/$picture.png")" ] ||
        fail "$picture: the window is $(identify -format '%wx%h' "$work/$picture.png")"
    # Every pixel the same but for a trace of antialiasing.
    differing=$(compare -metric AE -fuzz 8% "$work/$picture.png" "$docs/$picture.png" null: 2>&1)
    [ "${differing%% *}" -le 40 ] 2>/dev/null ||
        fail "$picture: $differing pixels differ from docs/$picture.png (see $work); if the window changed on purpose, run: bash tests/desktop/screenshots.sh PROGRAM DIR --update"
done
[ "$update" = --update ] || echo "docs/ shows the program as it is"
