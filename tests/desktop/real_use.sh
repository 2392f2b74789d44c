#!/usr/bin/env bash
# The program under real X input (Xvfb, xdotool), where offscreen tests cannot reach:
# - every edge value of the date fields, then Exit: status 0, and no sanitizer report;
# - the month's up arrow held while the year is empty: exactly one error box, and no more
#   after the button is let go;
# - Alt and Ctrl with letters, and pasted or dropped text with letters, leave a date field as
#   it was;
# - switching to another window and back does not clamp a month of 14;
# - the Internet window's links open by keyboard.
# Skips (77) where Xvfb, xdotool, xclip or xmessage is missing.
#   real_use.sh PROGRAM WORK_DIR DRAG_SOURCE
set -u
program=$1
work=$2
drag_source=$3
rm -rf "$work" && mkdir -p "$work"
for needed in xclip xmessage; do
    command -v "$needed" >/dev/null || { echo "skipped: $needed is not installed"; exit 77; }
done
source "$(dirname "$0")/session.sh"

month_up="114 70" # the centre of the month's up arrow, in window coordinates

boxes() { xdotool search --onlyvisible --name "^$box_title\$" 2>/dev/null | wc -l; }
field_text() { # FIELD: copies the field's text through the clipboard
    printf 'stale' | xclip -selection clipboard
    xdotool mousemove --window "$calc" ${field_at[$1]} click 1
    xdotool key ctrl+a ctrl+c
    sleep 0.1
    timeout 2 xclip -o -selection clipboard 2>/dev/null
}

# 1. Edge values, then Exit by key or by mouse. A year that is not a number brings up the
# error box ("box"); the month and day wrap instead, and an emptied year empties the results.
cases=("Month 14" "Month 0" "Month -" "Month 99" "Month -9" "Day 32" "Day 0" "Day -" "Year 0"
    "Year - box" "Year ''")
for c in "${cases[@]}"; do
    eval "set -- $c"
    start_calculator "$program"
    set_field "$1" "$2"
    # The box comes once the key has been handled, which a slow build takes a while to do.
    if [ "${3:-}" = box ]; then
        wait_for eval '[ "$(boxes)" -ge 1 ]' || fail "no error box for $1 '$2'"
    fi
    # Answered as a person would.
    while [ "$(boxes)" -gt 0 ]; do
        xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$box_title\$" | head -1)"
        xdotool key Return
        sleep 0.2
    done
    exit_by_alt_e
    no_sanitizer_report
done
start_calculator "$program"
set_field Month 14
xdotool mousemove --window "$calc" 381 342 click 1 # the Exit button, focus moving to it
ended_with_status_0 "a click on Exit after month 14"
no_sanitizer_report
echo "ok: every edge value, then Exit, ends with status 0"

# 2. The month's up arrow held down with the year empty.
start_calculator "$program"
set_field Year ""
xdotool mousemove --window "$calc" $month_up mousedown 1
sleep 1
xdotool mouseup 1
wait_for eval '[ "$(boxes)" -ge 1 ]' || fail "no error box while the year was empty"
sleep 1
[ "$(boxes)" = 1 ] || fail "$(boxes) error boxes for one held arrow"
sleep 1
[ "$(boxes)" = 1 ] || fail "boxes kept coming after the arrow was let go: $(boxes)"
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name "^$box_title\$" | head -1)"
xdotool key Return
wait_for eval '[ "$(boxes)" = 0 ]' || fail "the error box did not close"
sleep 0.5
[ "$(boxes)" = 0 ] || fail "another box after the first was answered"
exit_by_alt_e
no_sanitizer_report
echo "ok: a held arrow over an empty year gave one box"

# 3. Letters by every route leave the fields as they were.
start_calculator "$program"
for field in Month Day Year; do
    set_field "$field" 6
    for keys in alt+c alt+q ctrl+q ctrl+b shift+q; do
        xdotool mousemove --window "$calc" ${field_at[$field]} click 1
        xdotool key End "$keys"
        while [ "$(boxes)" -gt 0 ]; do xdotool key Escape; sleep 0.2; done
        got=$(field_text "$field")
        [ "$got" = 6 ] || fail "$keys in $field gave '$got'"
    done
    printf '1x' | xclip -selection clipboard
    xdotool mousemove --window "$calc" ${field_at[$field]} click 1
    xdotool key ctrl+a ctrl+v
    got=$(field_text "$field")
    [ "$got" = 6 ] || fail "pasting '1x' into $field gave '$got'"
    printf '3' | xclip -selection clipboard
    xdotool mousemove --window "$calc" ${field_at[$field]} click 1
    xdotool key ctrl+a ctrl+v
    got=$(field_text "$field")
    [ "$got" = 3 ] || fail "pasting '3' into $field gave '$got'"
done
echo "ok: Alt and Ctrl with letters and pasted letters left every field as it was"

# Text dragged from another program: "1x" is refused whole, "3" is taken.
drag_to() { # TEXT FIELD: drags TEXT from the drag source and drops it on FIELD
    "$drag_source" "$1" >/dev/null 2>&1 &
    local source_pid=$!
    local source
    source=$(timeout 10 xdotool search --sync --onlyvisible --name "^drag source\$" | head -1)
    [ -n "$source" ] || fail "the drag source did not appear"
    xdotool mousemove --window "$source" 80 30 mousedown 1
    # A drag starts after a few pixels, and drop targets answer as the pointer goes over them.
    for step in 5 10 20 40; do xdotool mousemove_relative -- "$step" "$step"; sleep 0.1; done
    xdotool mousemove --window "$calc" ${field_at[$2]}
    sleep 0.3
    xdotool mousemove_relative -- 1 0
    sleep 0.3
    xdotool mouseup 1
    sleep 0.3
    kill "$source_pid"
    wait "$source_pid" 2>/dev/null
}
for field in Month Day Year; do
    set_field "$field" 6
    drag_to 1x "$field"
    got=$(field_text "$field")
    [ "$got" = 6 ] || fail "dropping '1x' on $field gave '$got'"
    set_field "$field" ""
    drag_to 3 "$field"
    got=$(field_text "$field")
    [ "$got" = 3 ] || fail "dropping '3' on an empty $field gave '$got'"
done
echo "ok: dropped letters left every field as it was, a dropped digit was taken"

# 4. Another window takes the focus and gives it back: month 14 stays 14.
set_field Month 14
xmessage -name other "another window" &
other_pid=$!
other=$(timeout 10 xdotool search --sync --onlyvisible --class xmessage | head -1)
xdotool windowfocus --sync "$other"
sleep 0.3
xdotool windowfocus --sync "$calc"
sleep 0.3
kill "$other_pid"
[ "$(boxes)" = 0 ] || fail "switching windows showed a box"
got=$(field_text Month)
[ "$got" = 14 ] || fail "switching windows turned month 14 into '$got'"
echo "ok: switching windows left month 14 alone"

# 5. The links by keyboard: the first has the focus when the window opens; Enter or Space
# opens the focused one, Tab goes on to the next.
xdotool windowfocus --sync "$calc"
xdotool key alt+i
wait_for visible "Thank You for Using" || fail "Alt+I did not show the Internet window"
resources=$(xdotool search --onlyvisible --name "Thank You for Using" | head -1)
xdotool windowfocus --sync "$resources"
for key in Return space Return space; do
    before=$(wc -l <"$work/opened.log")
    xdotool key "$key"
    wait_for eval '[ "$(wc -l <"$work/opened.log")" -gt '"$before"' ]' ||
        fail "$key on a focused link opened nothing"
    xdotool key Tab
done
[ "$(sort -u "$work/opened.log" | wc -l)" = 4 ] || fail "the keyboard reached $(sort -u "$work/opened.log" | wc -l) links, not 4: $(cat "$work/opened.log")"
visible "Thank You for Using" || fail "a link closed the Internet window"
xdotool key Escape
wait_for hidden "Thank You for Using" || fail "Esc did not close the Internet window"
exit_by_alt_e
no_sanitizer_report
echo "ok: the four links open by keyboard"
