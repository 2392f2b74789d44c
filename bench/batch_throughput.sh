#!/usr/bin/env bash
# Dates per second through the real tool, next to the floor: a program that only reads the
# same lines, parses their three integers and writes lines of the tool's average length.
#   bench/batch_throughput.sh BUILD_DIR [N]      (BUILD_DIR: a release build)
set -eu
build=$1
n=${2:-5000000}
tool=$build/cli/vuzovazu-cycle
floor=$build/bench/batch_floor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
awk -v n="$n" 'BEGIN { srand(7); for (i = 0; i < n; i++)
    printf "%d %d %d %s\n", 1 + int(rand() * 12), 1 + int(rand() * 28), 1 + int(rand() * 3000),
           (rand() < 0.25 ? "B.C." : "A.D.") }' >"$work/dates"
LC_ALL=C "$tool" --batch <"$work/dates" >"$work/answers"
length=$(( $(wc -c <"$work/answers") / n ))
echo "$n random dates; average answer $length bytes"

best() { # the fastest of five runs, in seconds, output to a pipe as a script would read it
    local t fastest=""
    for run in 1 2 3 4 5; do
        local start end
        start=$(date +%s.%N)
        "$@" <"$work/dates" 2>/dev/null | cat >/dev/null
        end=$(date +%s.%N)
        t=$(echo "$end - $start" | bc -l)
        if [ -z "$fastest" ] || [ "$(echo "$t < $fastest" | bc -l)" = 1 ]; then fastest=$t; fi
    done
    echo "$fastest"
}
tool_time=$(LC_ALL=C best "$tool" --batch)
floor_time=$(best "$floor" "$length")
awk -v n="$n" -v t="$tool_time" -v f="$floor_time" 'BEGIN {
    printf "tool:  %.3f s = %.2f million dates/s\n", t, n / t / 1e6
    printf "floor: %.3f s = %.2f million dates/s\n", f, n / f / 1e6
    printf "tool / floor = %.2f\n", t / f }'
