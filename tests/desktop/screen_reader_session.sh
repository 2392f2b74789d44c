#!/usr/bin/env bash
# The part of screen_reader.sh that runs inside its own session bus.
set -u
program=$1
work=$2
log=$work/orca.log
pids=()
orca=
finish() {
    local status=$?
    # Orca first, then the program, the window manager and the bus.
    [ -n "$orca" ] && kill "$orca" 2>/dev/null
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    sleep 1
    for pid in $orca "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ "$status" = 0 ] || import -window root "$work/failure.png" 2>/dev/null
    exit "$status"
}
trap finish EXIT
fail() {
    echo "FAILED: $*"
    echo "Orca said:"
    grep -o "SPEECH OUTPUT: .*" "$log" | tail -n 15
    exit 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
: >"$log"
/usr/bin/python3 "$work/orca" --replace --debug-file="$log" >"$work/orca.out" 2>&1 &
orca=$!
for _ in $(seq 300); do grep -q "Screen reader on" "$log" && break; sleep 0.1; done
grep -q "Screen reader on" "$log" || fail "Orca did not start"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
calc=$(timeout 20 xdotool search --sync --onlyvisible --name "Vuzovazu 1.1" | head -1)
[ -n "$calc" ] || fail "the calculator window did not appear"
xdotool windowactivate --sync "$calc" >/dev/null 2>&1 || xdotool windowfocus --sync "$calc"

# said PATTERN: waits until Orca has said, since the last key, a whole utterance matching
# the extended regular expression PATTERN.
mark=0
utterances() {
    tail -n "+$((mark + 1))" "$log" | sed -n "s/.*SPEECH OUTPUT: '\(.*\)' *{'established.*/\1/p"
}
said() {
    for _ in $(seq 150); do
        utterances | grep -Eqx -- "$1" && return 0
        sleep 0.1
    done
    return 1
}
# Waits until Orca has said all it had to say (its log still for half a second), then marks
# where the answer to the next key begins.
quiet() {
    local lines=-1 still=0
    while [ "$still" -lt 5 ]; do
        sleep 0.1
        if [ "$(wc -l <"$log")" = "$lines" ]; then still=$((still + 1)); else
            still=0 lines=$(wc -l <"$log"); fi
    done
    mark=$lines
}
press() { # KEY PATTERN WHAT
    quiet
    xdotool key "$1"
    said "$2" || fail "$3: after $1 Orca did not say /$2/"
}

said "Month [0-9]+ spin button\." ||
    fail "the Month field is not read as a spin button with its value"
month=$(utterances | sed -n 's/^Month \([0-9]*\) spin button\.$/\1/p' | head -n 1)
below=$((month == 1 ? 12 : month - 1))
press Home "${month:0:1}" "the character at the start of Month"
press ctrl+Right "$month" "the word to the end of Month (Qt's own answer froze the program)"
kill -0 "$app" 2>/dev/null || fail "the program ended"
press Down "$below" "a step down"
press Up "$month" "a step up"
press Tab "Day [0-9]+ spin button\." "Day"
press Tab "Year [0-9]{4} spin button\." "Year, with all four digits"
quiet
xdotool key ctrl+a
xdotool type --delay 100 2000
said "2000" || fail "the typed year read whole"
# After all of that the program still answers at once.
press shift+Tab "Day [0-9]+ spin button\." "back to Day"
echo "ok: Orca reads the date fields as spin buttons, whole, and the program answers throughout"
