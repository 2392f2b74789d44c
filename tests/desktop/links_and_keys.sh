#!/usr/bin/env bash
# The program as a person uses it, on a real X server (Xvfb): open the Internet window with
# Alt+I, click each link, close with Esc, open it again, open the help with Alt+H, end with
# Alt+E. A stand-in xdg-open on PATH records what the desktop was asked to open.
# Skips (77) where Xvfb or xdotool is missing.
#   links_and_keys.sh PROGRAM WORK_DIR
set -u
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
source "$(dirname "$0")/session.sh"
lines_logged() { [ "$(wc -l <"$work/opened.log")" -ge "$1" ]; }

start_calculator "$program"
xdotool key alt+i
wait_for visible "Thank You for Using" || fail "Alt+I did not show the Internet window"
resources=$(xdotool search --onlyvisible --name "Thank You for Using" | head -1)
[ "$(xdotool getwindowname "$resources")" = "Thank You for Using the Vuzovazu Calendar Calculator" ] ||
    fail "caption of the Internet window"

# Centres of the four link labels, in window coordinates: panel origin plus label centre.
expected=(
    "http://www.example.org/vuzovazu/sites.html"
    "mailto:author@example.org"
    "http://www.example.org/vuzovazu/"
    "mailto:contact@example.org"
)
positions=("198 82" "196 124" "200 185" "194 225")
for i in 0 1 2 3; do
    xdotool mousemove --window "$resources" ${positions[$i]} click 1
    wait_for lines_logged $((i + 1)) || fail "link $((i + 1)) opened nothing"
done
mapfile -t opened <"$work/opened.log"
[ "${opened[*]}" = "${expected[*]}" ] || fail "opened '${opened[*]}', expected '${expected[*]}'"
visible "Thank You for Using" || fail "the Internet window closed after a link"
import -window root "$work/internet-window.png"

xdotool windowfocus --sync "$resources"
xdotool key Escape
wait_for hidden "Thank You for Using" || fail "Esc did not close the Internet window"
xdotool windowfocus --sync "$calc"
xdotool key alt+i
wait_for visible "Thank You for Using" || fail "the Internet window did not show a second time"
resources=$(xdotool search --onlyvisible --name "Thank You for Using" | head -1)
xdotool windowfocus --sync "$resources"
xdotool key Escape
wait_for hidden "Thank You for Using" || fail "Esc did not close the Internet window the second time"

xdotool windowfocus --sync "$calc"
xdotool key alt+h
wait_for visible "Vuzovazu Help" || fail "Alt+H did not open the help"
import -window root "$work/help.png"

exit_by_alt_e
echo "ok: four links opened, Esc closed twice, help shown, Alt+E ended the program"
