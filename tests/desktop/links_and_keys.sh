#!/usr/bin/env bash
# The program as a person uses it, on a real X server (Xvfb): open the Internet window with
# Alt+I, click each link, close with Esc, open it again, open the help with Alt+H, end with
# Alt+E. A stand-in xdg-open on PATH records what the desktop was asked to open.
# Skips (77) where Xvfb or xdotool is missing.
#   links_and_keys.sh PROGRAM WORK_DIR
set -u
program=$1
work=$2
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
rm -rf "$work" && mkdir -p "$work/bin" "$work/runtime"
chmod 700 "$work/runtime"
for opener in xdg-open xdg-email; do
    printf '#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s/opened.log"\n' "$work" >"$work/bin/$opener"
    chmod +x "$work/bin/$opener"
done
: >"$work/opened.log"

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
app=
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    kill "$xvfb" 2>/dev/null
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
export XDG_RUNTIME_DIR="$work/runtime"

fail() {
    echo "FAILED: $*"
    import -window root "$work/failure.png" 2>/dev/null
    exit 1
}
wait_for() { # condition... : polls, for a slow machine, without judging speed
    for _ in $(seq 200); do "$@" && return 0; sleep 0.05; done
    return 1
}
visible() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
hidden() { ! visible "$1"; }
lines_logged() { [ "$(wc -l <"$work/opened.log")" -ge "$1" ]; }

PATH="$work/bin:$PATH" "$program" >"$work/program.log" 2>&1 &
app=$!
calc=$(timeout 20 xdotool search --sync --onlyvisible --name "Vuzovazu 1.1" | head -1)
[ -n "$calc" ] || fail "the calculator window did not appear"
xdotool windowfocus --sync "$calc"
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

xdotool windowfocus --sync "$calc"
xdotool key alt+e
wait_for eval '! kill -0 $app 2>/dev/null' || fail "Alt+E did not end the program"
wait "$app"
status=$?
app=
[ "$status" = 0 ] || fail "the program ended with status $status"
echo "ok: four links opened, Esc closed twice, help shown, Alt+E ended the program"
