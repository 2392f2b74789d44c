#!/usr/bin/env bash
# Runs the package's as-installed tests (debian/tests) against a package unpacked with
# dpkg-deb -x, as autopkgtest runs them against an installed one: from the source tree, with
# its own AUTOPKGTEST_TMP and AUTOPKGTEST_ARTIFACTS, standard input empty, and any output on
# standard error a failure unless the test allows it. It checks no Depends: this machine is
# expected to have the test group of scripts/deps.sh.
#   autopkgtest.sh ROOT SOURCE_DIR
set -u
# Skipped (77) where there is no unpacked package: the package test was skipped or failed.
[ -x "$1/usr/bin/vuzovazu-cycle" ] || { echo "skipped: no unpacked package in $1"; exit 77; }
root=$(cd "$1" && pwd) || exit 1
source_dir=$(cd "$2" && pwd) || exit 1
control=$source_dir/debian/tests/control
[ -f "$control" ] || { echo "FAILED: no $control"; exit 1; }

# One line per test: NAME, then its restrictions, comma or space separated as in the file.
# Field names are matched in any case and a field may go on over indented lines, as in any
# Debian control file.
tests=$(awk '
    function flush() {
        if (names != "") { n = split(names, list, /[ ,\t]+/)
            for (i = 1; i <= n; i++) if (list[i] != "") print list[i] "\t" restrictions }
        names = ""; restrictions = ""; field = ""
    }
    /^[ \t]*$/ { flush(); next }
    /^#/ { next }
    /^[ \t]/ { if (field == "tests") names = names " " $0
               else if (field == "restrictions") restrictions = restrictions " " $0
               next }
    { field = tolower(substr($0, 1, index($0, ":") - 1)); value = substr($0, index($0, ":") + 1)
      if (field == "tests") names = value
      else if (field == "restrictions") restrictions = value
      else if (field == "test-command") {
          print "FAILED: Test-Command is not run here" > "/dev/stderr"; exit 1 } }
    END { flush() }
' "$control") || exit 1
[ -n "$tests" ] || { echo "FAILED: no tests in $control"; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=() passed=0 skipped=0
while IFS=$'\t' read -r name restrictions; do
    allow_stderr=0 skippable=0 needs_root=0
    for restriction in ${restrictions//,/ }; do
        case $restriction in
        allow-stderr) allow_stderr=1 ;;
        skippable) skippable=1 ;;
        needs-root) needs_root=1 ;;
        superficial) ;;
        *)
            echo "$name: FAIL restriction '$restriction' is not honoured here"
            failed+=("$name")
            continue 2
            ;;
        esac
    done
    if [ "$needs_root" = 1 ] && [ "$(id -u)" != 0 ]; then
        echo "$name: SKIP needs root"
        skipped=$((skipped + 1))
        continue
    fi
    if [ ! -x "$source_dir/debian/tests/$name" ]; then
        echo "$name: FAIL debian/tests/$name is missing or not executable"
        failed+=("$name")
        continue
    fi
    echo "--- $name"
    mkdir -p "$work/$name/tmp"
    artifacts=$(mktemp -d "${TMPDIR:-/tmp}/autopkgtest-$name.XXXXXX")
    started=$SECONDS
    (cd "$source_dir" &&
     VUZOVAZU_ROOT=$root AUTOPKGTEST_TMP=$work/$name/tmp AUTOPKGTEST_ARTIFACTS=$artifacts \
         "debian/tests/$name") </dev/null 2>"$work/$name/stderr"
    status=$?
    took=$((SECONDS - started))
    if [ -s "$work/$name/stderr" ]; then
        sed 's/^/stderr: /' "$work/$name/stderr"
    fi
    verdict=PASS
    if [ "$status" = 77 ] && [ "$skippable" = 1 ]; then
        verdict=SKIP
    elif [ "$status" != 0 ]; then
        verdict="FAIL non-zero exit status $status"
    elif [ -s "$work/$name/stderr" ] && [ "$allow_stderr" = 0 ]; then
        verdict="FAIL stderr: $(head -n 1 "$work/$name/stderr")"
    fi
    echo "$name: $verdict (${took}s)"
    case $verdict in
    PASS) passed=$((passed + 1)) ;;
    SKIP) skipped=$((skipped + 1)) ;;
    *) failed+=("$name") ;;
    esac
    if [ "$verdict" != PASS ] && [ -n "$(ls -A "$artifacts")" ]; then
        echo "$name: artifacts kept in $artifacts"
    else
        rm -rf "$artifacts"
    fi
done <<<"$tests"

echo "autopkgtest: $passed passed, $skipped skipped," \
    "${#failed[@]} failed${failed[*]:+: ${failed[*]}}"
[ ${#failed[@]} = 0 ]
