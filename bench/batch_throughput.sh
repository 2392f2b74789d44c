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

# One run through a pipe, as a script would read it, in seconds.
timed() {
    local start end
    start=$(date +%s.%N)
    "$@" <"$work/dates" 2>/dev/null | cat >/dev/null
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
# The tool and the floor take turns, seven runs each, and each keeps its fastest: on a shared
# machine the load changes from second to second, and runs one after the other would meet
# different loads.
tool_time="" floor_time=""
for run in 1 2 3 4 5 6 7; do
    t=$(LC_ALL=C timed "$tool" --batch)
    if [ -z "$tool_time" ] || [ "$(echo "$t < $tool_time" | bc -l)" = 1 ]; then tool_time=$t; fi
    t=$(timed "$floor" "$length")
    if [ -z "$floor_time" ] || [ "$(echo "$t < $floor_time" | bc -l)" = 1 ]; then floor_time=$t; fi
done
awk -v n="$n" -v t="$tool_time" -v f="$floor_time" 'BEGIN {
    printf "tool:  %.3f s = %.2f million dates/s\n", t, n / t / 1e6
    printf "floor: %.3f s = %.2f million dates/s\n", f, n / f / 1e6
    printf "tool / floor = %.2f\n", t / f }'
