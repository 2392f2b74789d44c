#!/usr/bin/env bash
# Closing the program as a desktop closes it: through a window manager (Openbox), whose
# Alt+F4 asks the focused window to close, in each state a person may leave it in. Whatever
# is in front is closed first (an error box, the Internet or Help window, the era list), then
# the calculator; the program must end with status 0 and no sanitizer report.
# Skips (77) where Xvfb, xdotool or openbox is missing.
#   window_manager_close.sh PROGRAM WORK_DIR
set -u
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
command -v openbox >/dev/null || { echo "skipped: openbox is not installed"; exit 77; }
source "$(dirname "$0")/session.sh"

openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; cleanup' EXIT
wait_for eval 'xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"' ||
    fail "the window manager did not start"

close_front() { # closes the focused window the way the window manager does
    xdotool key --clearmodifiers alt+F4
}
front_window() { # NAME: waits for a window of that name and gives it the focus
    local w
    w=$(timeout 10 xdotool search --sync --onlyvisible --name "$1" | head -1)
    [ -n "$w" ] || fail "no window '$1'"
    xdotool windowactivate --sync "$w" 2>/dev/null || xdotool windowfocus --sync "$w"
}

for state in plain month_14 year_0 error_box internet help help_left_open era_list; do
    start_calculator "$program"
    front_window "Vuzovazu 1.1"
    in_front=""
    case $state in
    month_14) set_field Month 14 ;;
    year_0) set_field Year 0 ;;
    error_box) # Auto Calculate off, an empty year, Calculate: the conversion error's box
        set_field Year ""
        xdotool mousemove --window "$calc" 167 312 click 1 # Auto Calculate
        xdotool key alt+c
        in_front="^$box_title\$" ;;
    internet) xdotool key alt+i; in_front="Thank You for Using" ;;
    help) xdotool key alt+h; in_front="Vuzovazu Help" ;;
    help_left_open) # the calculator closed with its help still open takes the help along
        xdotool key alt+h
        front_window "Vuzovazu Help"
        front_window "Vuzovazu 1.1" ;;
    era_list) # an open list holds the keyboard: it is closed first, as a person would
        xdotool mousemove --window "$calc" 324 76 click 1
        sleep 0.3
        xdotool key Escape ;;
    esac
    if [ -n "$in_front" ]; then
        front_window "$in_front"
        close_front
        wait_for hidden "$in_front" || fail "$state: Alt+F4 did not close '$in_front'"
        kill -0 "$app" 2>/dev/null || fail "$state: closing '$in_front' ended the program"
        front_window "Vuzovazu 1.1"
    fi
    close_front
    ended_with_status_0 "Alt+F4 in state $state"
    no_sanitizer_report "$state"
    echo "ok: closed by the window manager after $state"
done
