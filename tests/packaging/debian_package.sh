#!/usr/bin/env bash
# The Debian package: debian/rules runs the tests unless nocheck is set; built by
# scripts/package.sh, the package holds the expected paths, its tool runs from an unpacked
# copy (WORK_DIR/root, where packaging_autopkgtest runs the package's own tests), and lintian
# reports neither errors nor warnings.
#   debian_package.sh SOURCE_DIR WORK_DIR
set -u
source_dir=$1
work=$2
source "$(dirname "$0")/checks.sh"
rm -rf "$work" && mkdir -p "$work"

# As a build daemon builds it, the package runs the tests at build time; here they have just
# run in this build tree, so the package is built once without them, and what debian/rules
# would do either way is read from it: the tests configured and run unless nocheck is set.
rules() { # [DEB_BUILD_OPTIONS]: the commands of the configure and test steps
    (cd "$source_dir" && DEB_BUILD_OPTIONS=$1 make -s -n -f debian/rules \
        override_dh_auto_configure override_dh_auto_test 2>&1)
}
checked=$(rules "")
grep -q -- "-DVUZOVAZU_TESTS=ON" <<<"$checked" && grep -q "^ctest " <<<"$checked" ||
    fail "debian/rules does not build and run the tests without nocheck: $checked"
unchecked=$(rules "nocheck")
grep -q -- "-DVUZOVAZU_TESTS=OFF" <<<"$unchecked" && ! grep -q "^ctest " <<<"$unchecked" ||
    fail "debian/rules builds or runs the tests under nocheck: $unchecked"

deb=$(DEB_BUILD_OPTIONS=nocheck bash "$source_dir/scripts/package.sh") ||
    fail "scripts/package.sh failed"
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
