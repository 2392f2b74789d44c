#!/usr/bin/env bash
# The per cent separator follows the user's locale. Builds a German locale into a private
# folder (LOCPATH), so the test needs no change to the system's locales; skips (77) where
# the locale sources are not installed.
set -u
tool=$1
dir=$2
mkdir -p "$dir"
if [ ! -d "$dir/de_DE.UTF-8" ]; then
    localedef -i de_DE -f UTF-8 "$dir/de_DE.UTF-8" >/dev/null 2>&1 || {
        echo "skipped: cannot build the de_DE.UTF-8 locale (package 'locales' missing?)"
        exit 77
    }
fi
# Runs the tool with the given environment; fails on any exit status but 0 or any message.
run() {
    local out status
    out=$(env -u LC_ALL -u LC_NUMERIC -u LANG LOCPATH="$dir" "$@" 2>"$dir/stderr")
    status=$?
    if [ "$status" -ne 0 ] || [ -s "$dir/stderr" ]; then
        echo "$*: exit status $status"
        cat "$dir/stderr"
        exit 1
    fi
    printf '%s\n' "$out"
}
expect() {
    local what=$1 want=$2 got
    shift 2
    got=$(run "$@" "$tool" 1 1 2000 AD) || { echo "$what: $got"; exit 1; }
    got=$(sed -n 3p <<<"$got" | tr -d ' ')
    if [ "$got" != "$want" ]; then
        echo "$what: got '$got', expected '$want'"
        exit 1
    fi
}
expect "LANG" "99,76934%" LANG=de_DE.UTF-8
expect "LC_NUMERIC over LANG" "99,76934%" LANG=C LC_NUMERIC=de_DE.UTF-8
expect "LC_ALL over LC_NUMERIC" "99,76934%" LC_NUMERIC=C LC_ALL=de_DE.UTF-8
expect "C" "99.76934%" LC_ALL=C
expect "a locale that is not installed" "99.76934%" LANG=xx_YY.UTF-8
batch=$(echo "1 1 2000 AD" | run LC_ALL=de_DE.UTF-8 "$tool" --batch) || { echo "$batch"; exit 1; }
[ "$(cut -f3 <<<"$batch")" = "99,76934%" ] || { echo "batch: got '$batch'"; exit 1; }
echo "ok"
