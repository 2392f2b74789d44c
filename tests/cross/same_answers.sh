#!/usr/bin/env bash
# The tool built for another architecture answers byte for byte as the native one: every day
# of the Great Cycle, every Long Count and 300,000 hostile lines, in every output mode, read
# from a file, and the hostile lines through a pipe that splits lines across reads too; then
# single dates given as arguments. Standard output, standard error and the exit status are
# compared.
#   same_answers.sh WORK REFERENCE              writes the inputs and the native answers
#   same_answers.sh WORK REFERENCE COMMAND...   and holds COMMAND's answers to them
# REFERENCE is the native vuzovazu-cycle; COMMAND runs the other one (the emulator, then the
# tool). Inputs and the native answers are kept in WORK and made only when missing, so that
# several architectures share them: write them first, then compare several at once.
# SAME_ANSWERS_INPUTS=NAME holds COMMAND to the answers to that input alone.
set -euo pipefail
work=$1
reference=$2
shift 2
other=("$@")
here=$(cd "$(dirname "$0")" && pwd)
inputs=$work/inputs
[ -f "$inputs/done" ] || { python3 "$here/inputs.py" "$inputs" && touch "$inputs/done"; }

# NAME, the inputs it reads, then its arguments.
modes=(
    "tsv|days hostile|--batch"
    "csv|days hostile|--batch --format csv"
    "json|days hostile|--batch --format json"
    "calendar_round|days hostile|--batch --calendar-round"
    "side_by_side|days hostile|--batch --correlation gmt --correlation program"
    "everything|days|--batch --format json --calendar-round --correlation gmt --correlation lounsbury"
    "csv_round|days|--batch --format csv --calendar-round --correlation martin-skidmore"
    "long_count|long_counts hostile|--batch --long-count"
    "long_count_json|long_counts|--batch --long-count --format json"
    "julian|days hostile|--batch --format csv --calendar julian --lord-of-the-night"
    "reform|days|--batch --format json --calendar reform --correlation gmt"
    "long_count_reform|long_counts|--batch --long-count --calendar reform --calendar-round"
)

# run OUT INPUT HOW COMMAND...: the answers to INPUT in OUT.out, OUT.err and OUT.status. HOW
# is "file" (standard input is the file) or "split" (a pipe fed 509 bytes at a time, so that
# lines are cut across reads and the last one waits for its end).
# ways INPUT: how INPUT is given. Lines cut across reads are where the reader's kernels and its
# carrying of a line from one read to the next could differ between architectures; the hostile
# lines, of every length and byte, have every kind of cut, while the days and Long Counts, nine
# lines in ten, are lines of a few shapes whose answers the file already compares.
ways() { [ "$1" = hostile ] && echo file split || echo file; }
run() {
    local out=$1 input=$2 how=$3 status
    shift 3
    if [ "$how" = file ]; then
        status=0
        "$@" <"$input" >"$out.out" 2>"$out.err" || status=$?
    else
        set +e
        dd if="$input" bs=509 status=none | "$@" >"$out.out" 2>"$out.err"
        status=${PIPESTATUS[1]}
        set -e
    fi
    echo "$status" >"$out.status"
}

failed=0
same() { # WHAT EXPECTED ACTUAL
    local part
    for part in out err status; do
        if ! cmp -s "$2.$part" "$3.$part"; then
            echo "DIFFERS: $1 ($part)"
            diff <(head -c 20000000 "$2.$part" | cat -v) <(head -c 20000000 "$3.$part" | cat -v) |
                head -n 6 || true
            failed=1
        fi
    done
}

# Single dates as arguments, the captioned texts: every 9,973rd day, in each spelling, and
# the same day as a Long Count; then searches.
single() { # TOOL...
    local line
    awk 'NR % 9973 == 1' "$inputs/days" | while IFS= read -r line; do
        read -ra words <<<"$line"
        "$@" --calendar-round -- "${words[@]}" 2>&1 || echo "status $?"
    done
    awk 'NR % 9973 == 1' "$inputs/long_counts" | while IFS= read -r line; do
        "$@" --long-count "$line" 2>&1 || echo "status $?"
    done
    # Searches over the whole cycle, whose periods and steps are 64-bit arithmetic.
    for pattern in "4 Ahau 8 Cumku" "9.*.*.5.18 G1" "*.*.5.*.*" "Imix 0 Pop" "4 Imix 8 Cumku"; do
        "$@" --correlation gmt --find "$pattern" 2>&1 || echo "status $?"
    done
}

# The native answers to every mode's inputs, made once for all the tools held to them.
mkdir -p "$work/reference"
if [ ! -f "$work/reference/done" ]; then
    for mode in "${modes[@]}"; do
        IFS='|' read -r name files args <<<"$mode"
        read -ra args <<<"$args"
        for file in $files; do
            expected=$work/reference/$name.$file
            run "$expected" "$inputs/$file" file "$reference" "${args[@]}"
            # The native tool itself answers a split pipe as it answers the file.
            [ "$(ways "$file")" = file ] && continue
            run "$expected.split" "$inputs/$file" split "$reference" "${args[@]}"
            same "native $name $file, split" "$expected" "$expected.split"
            rm "$expected.split".*
        done
    done
    single "$reference" >"$work/reference/single.out"
    [ "$failed" = 0 ] && touch "$work/reference/done"
fi
[ ${#other[@]} -gt 0 ] || exit "$failed"

answers=$(mktemp -d "$work/answers.XXXXXX")
only=${SAME_ANSWERS_INPUTS:-}
for mode in "${modes[@]}"; do
    IFS='|' read -r name files args <<<"$mode"
    read -ra args <<<"$args"
    for file in $files; do
        [ -z "$only" ] || [ "$file" = "$only" ] || continue
        for how in $(ways "$file"); do
            run "$answers/$name.$file.$how" "$inputs/$file" "$how" "${other[@]}" "${args[@]}"
            same "$name $file, $how" "$work/reference/$name.$file" "$answers/$name.$file.$how"
        done
    done
done
single "${other[@]}" >"$answers/single.out"
if ! cmp -s "$work/reference/single.out" "$answers/single.out"; then
    echo "DIFFERS: single dates"
    diff "$work/reference/single.out" "$answers/single.out" | head -n 6 || true
    failed=1
fi

rm -rf "$answers"
[ "$failed" = 0 ] && echo "same answers as the native tool: ${other[*]}"
exit "$failed"
