# Checks shared by the install and package tests. Source it; each function fails the test
# with a message.
set -u
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

fail() {
    echo "FAILED: $*"
    exit 1
}

# ROOT: every expected file is there, with and without the man pages' compression.
check_tree() {
    local root=$1 path
    while read -r path; do
        [ -f "$root/$path" ] || fail "missing $path"
    done <"$here/expected_files"
    # A package compresses these; an install does not.
    for path in usr/share/man/man1/vuzovazu.1 usr/share/man/man1/vuzovazu-cycle.1 \
        usr/share/doc/vuzovazu/README.md; do
        [ -f "$root/$path" ] || [ -f "$root/$path.gz" ] || fail "missing $path"
    done
}

# ROOT: the tool runs from there and prints the worked example.
check_tool_runs() {
    local root=$1 got
    got=$(LC_ALL=C "$root/usr/bin/vuzovazu-cycle" 10 28 2011 A.D.) || fail "the tool failed"
    [ "$got" = "Great Cycle:    13.0.0.0.0
Elapsed Kin:    1,872,000
                100.00000%
Remaining Kin:  0
                0.00000%
Cycle Harmonic: (1/1) 1,872,000
Tzolkin Day:    13  Ahau  (Light, Lord)" ] || fail "the tool printed: $got"
}
