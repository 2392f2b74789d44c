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
# The q-th quantile (0 < q < 1) of the numbers on standard input, nearest rank.
quantile() { sort -n | awk -v q="$1" '{ a[NR] = $1 } END { r = int(q * NR + 0.999999); print a[r < 1 ? 1 : r] }'; }

: >/tmp/startup.calc
: >/tmp/startup.floor
measure "$floor" >/dev/null # warm the file cache for both
measure "$calc" >/dev/null
for _ in $(seq "$runs"); do
    measure "$floor" >>/tmp/startup.floor
    measure "$calc" >>/tmp/startup.calc
done
# Start-up times on a busy or small machine spread widely: the quartiles show how far apart
# two medians must be before they say anything.
for who in floor calc; do
    us=$(cut -d' ' -f1 /tmp/startup.$who | quantile 0.5)
    q1=$(cut -d' ' -f1 /tmp/startup.$who | quantile 0.25)
    q3=$(cut -d' ' -f1 /tmp/startup.$who | quantile 0.75)
    kb=$(cut -d' ' -f2 /tmp/startup.$who | quantile 0.5)
    printf '%-6s first paint %6.1f ms (quartiles %.1f-%.1f)   peak RSS %6d KiB\n' "$who" \
        "$(echo "$us / 1000" | bc -l)" "$(echo "$q1 / 1000" | bc -l)" "$(echo "$q3 / 1000" | bc -l)" "$kb"
    eval "${who}_us=$us ${who}_kb=$kb"
done
printf 'ratio  time %.2f x   memory %.2f x   (%d runs each, medians)\n' \
    "$(echo "$calc_us / $floor_us" | bc -l)" "$(echo "$calc_kb / $floor_kb" | bc -l)" "$runs"
# The runs alternate, so each calculator run has a floor run beside it under the same load:
# the ratios of those pairs drift less than the ratio of two medians does.
paste -d' ' /tmp/startup.floor /tmp/startup.calc | awk '{ print $3 / $1 }' >/tmp/startup.pairs
printf 'pairs  time %.2f x (quartiles %.2f-%.2f)\n' "$(quantile 0.5 </tmp/startup.pairs)" \
    "$(quantile 0.25 </tmp/startup.pairs)" "$(quantile 0.75 </tmp/startup.pairs)"
