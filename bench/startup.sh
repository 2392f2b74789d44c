#!/usr/bin/env bash
# Start-up time (process start to the first paint of the main window) and peak memory of
# the calculator against a 449 x 366 Qt window showing one line of bold text, side by side,
# under Xvfb.
#   bench/startup.sh BUILD_DIR [RUNS]
set -eu
build=$1
runs=${2:-15}
calc="$build/bench/calculator_probe" # the program with a probe on its first paint
floor="$build/bench/empty_window"

if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:97
    Xvfb "$DISPLAY" -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb' EXIT
    sleep 1
fi

measure() { # program -> "milliseconds peak_kb"
    local start line
    start=$(date +%s%N)
    line=$("$1" 2>/dev/null | grep '^first-paint')
    set -- $line
    echo "$(( ($2 - start) / 1000 )) $3"
}
median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

: >/tmp/startup.calc
: >/tmp/startup.floor
measure "$floor" >/dev/null # warm the file cache for both
measure "$calc" >/dev/null
for _ in $(seq "$runs"); do
    measure "$floor" >>/tmp/startup.floor
    measure "$calc" >>/tmp/startup.calc
done
for who in floor calc; do
    us=$(cut -d' ' -f1 /tmp/startup.$who | median)
    kb=$(cut -d' ' -f2 /tmp/startup.$who | median)
    printf '%-6s first paint %6.1f ms   peak RSS %6d KiB\n' "$who" "$(echo "$us / 1000" | bc -l)" "$kb"
    eval "${who}_us=$us ${who}_kb=$kb"
done
printf 'ratio  time %.2f x   memory %.2f x   (%d runs each, medians)\n' \
    "$(echo "$calc_us / $floor_us" | bc -l)" "$(echo "$calc_kb / $floor_kb" | bc -l)" "$runs"
