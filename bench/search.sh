#!/usr/bin/env bash
# Searches over the whole Great Cycle (GMT) through the real tool, beside the time to print as
# many answers: the tool answering the same days as a batch of their Long Counts, and the
# floor program writing as many lines of the same length. Patterns as scholars write them: a
# Calendar Round, a Tzolkin day, a Haab month, partial Long Counts, a Lord of the Night, and
# parts together.
#   bench/search.sh BUILD_DIR
set -eu
build=$1
tool=$build/cli/vuzovazu-cycle
floor=$build/bench/batch_floor
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The best of five runs of a command, in seconds; its input is $work/in.
best() {
    local best="" start end t
    for run in 1 2 3 4 5; do
        start=$(date +%s.%N)
        "$@" <"$work/in" >/dev/null 2>&1 || true
        end=$(date +%s.%N)
        t=$(echo "$end - $start" | bc -l)
        if [ -z "$best" ] || [ "$(echo "$t < $best" | bc -l)" = 1 ]; then best=$t; fi
    done
    echo "$best"
}

printf '%-22s %8s %10s %12s %10s\n' pattern found "search ms" "batch ms" "floor ms"
for pattern in "4 Ahau 8 Cumku" "4 Ajaw" "Kumk'u" "9.*.*.5.18" "*.*.5.*.*" "G9" \
    "9.*.*.5.18 G1" "4 Ahau 3 Kankin G9" "12.*.*.*.0 1 Ahau"; do
    : >"$work/in"
    LC_ALL=C "$tool" --correlation gmt --find "$pattern" >"$work/found" || true
    lines=$(wc -l <"$work/found")
    [ "$lines" -gt 0 ] || continue
    search=$(best env LC_ALL=C "$tool" --correlation gmt --find "$pattern")
    # The same days answered as a batch of Long Counts, with their Calendar Round.
    cut -f 1 "$work/found" >"$work/in"
    batch=$(best env LC_ALL=C "$tool" --correlation gmt --calendar-round --batch --long-count)
    yes "1 1 2000" | head -n "$lines" >"$work/in"
    floor_time=$(best "$floor" $(( $(wc -c <"$work/found") / lines )))
    awk -v p="$pattern" -v n="$lines" -v s="$search" -v b="$batch" -v f="$floor_time" 'BEGIN {
        printf "%-22s %8d %10.1f %12.1f %10.1f\n", p, n, s * 1000, b * 1000, f * 1000 }'
done
