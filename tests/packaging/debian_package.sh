#!/usr/bin/env bash
# The Debian package: built by scripts/package.sh, it holds the expected paths, its tool runs
# from an unpacked copy, and lintian reports neither errors nor warnings.
#   debian_package.sh SOURCE_DIR WORK_DIR
set -u
source_dir=$1
work=$2
source "$(dirname "$0")/checks.sh"
rm -rf "$work" && mkdir -p "$work"
deb=$(bash "$source_dir/scripts/package.sh") || fail "scripts/package.sh failed"
[ -f "$deb" ] || fail "no package at '$deb'"

dpkg-deb --contents "$deb" | awk '{ print $NF }' | sed 's|^\./||' >"$work/contents"
while read -r path; do
    grep -qxF "$path" "$work/contents" || fail "the package lacks $path"
done <"$here/expected_files"
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "Depends lacks the Qt libraries"
dpkg-deb -f "$deb" Depends | grep -q 'xdg-utils' || fail "Depends lacks xdg-utils"
# The windows were laid out for metric-compatible fonts, which a minimal system lacks.
dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation2 | fonts-liberation' ||
    fail "Depends lacks the Liberation fonts"
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-wayland' || fail "Recommends lacks qt6-wayland"

dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root"
check_tool_runs "$work/root"

# Built as a build daemon builds it: the tests ran at build time.
build_log=$(dirname "$deb")/build.log
grep -q "override_dh_auto_test" "$build_log" && grep -q "100% tests passed" "$build_log" ||
    fail "the package build ran no tests"

# Every protection Debian checks for, on both programs.
if command -v hardening-check >/dev/null; then
    for program in vuzovazu vuzovazu-cycle; do
        hardening-check "$work/root/usr/bin/$program" >"$work/hardening.log" 2>&1 || {
            cat "$work/hardening.log"
            fail "hardening-check $program"
        }
    done
fi

lintian --fail-on error,warning "$deb" >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log"
    fail "lintian"
}
echo "ok: $(basename "$deb") built, complete, runs unpacked, lintian clean"
