#!/usr/bin/env bash
# Dates per second through the real tool: a file of N dates piped through --batch.
#   bench/batch_throughput.sh path/to/vuzovazu-cycle [N]
set -eu
tool=$1
n=${2:-5000000}
input=$(mktemp)
trap 'rm -f "$input"' EXIT
awk -v n="$n" 'BEGIN { srand(7); for (i = 0; i < n; i++)
    printf "%d %d %d %s\n", 1 + int(rand() * 12), 1 + int(rand() * 28), 1 + int(rand() * 3000),
           (rand() < 0.25 ? "B.C." : "A.D.") }' >"$input"
for run in 1 2 3; do
    start=$(date +%s.%N)
    LC_ALL=C "$tool" --batch <"$input" >/dev/null
    end=$(date +%s.%N)
    awk -v n="$n" -v s="$start" -v e="$end" -v r="$run" \
        'BEGIN { printf "run %d: %d dates in %.3f s = %.2f million dates/s\n", r, n, e - s, n / (e - s) / 1e6 }'
done
