#!/usr/bin/env bash
# `cmake --install` into a temporary DESTDIR gives a tree a desktop accepts: every file in its
# place, a valid desktop entry and AppStream data, manual pages that render without warnings
# and name every option of the tool, a tool that runs from there, and a program that finds
# its help in that tree's data folder.
#   install_tree.sh BUILD_DIR WORK_DIR
set -u
build=$1
work=$2
source "$(dirname "$0")/checks.sh"
rm -rf "$work" && mkdir -p "$work"
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" || fail "install failed"
check_tree "$root"

desktop-file-validate "$root/usr/share/applications/org.example.Vuzovazu.desktop" ||
    fail "desktop-file-validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/org.example.Vuzovazu.metainfo.xml" \
    >"$work/appstream.log" 2>&1 || { cat "$work/appstream.log"; fail "appstreamcli validate"; }
grep -qE '^[EW]:' "$work/appstream.log" && { cat "$work/appstream.log"; fail "AppStream warnings"; }

for page in "$root"/usr/share/man/man1/*.1; do
    warnings=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
    lint=$(mandoc -Tlint "$page" 2>&1)
    [ -z "$lint" ] || fail "$(basename "$page"): $lint"
done
page=$(MANWIDTH=200 man -l "$root/usr/share/man/man1/vuzovazu-cycle.1" 2>/dev/null | col -b)
for option in $("$root/usr/bin/vuzovazu-cycle" --help | grep -E '^ +-' |
    grep -oE -- '-{1,2}[a-z-]+' | sort -u); do
    grep -qF -- "$option" <<<"$page" || fail "vuzovazu-cycle(1) does not mention $option"
done
check_tool_runs "$root"

# The installed program, with no help file beside it, finds the one in the tree's data folder.
[ ! -e "$root/usr/bin/vuzovazu.hlp" ] || fail "a help file beside the installed program"
source "$(dirname "$0")/../desktop/session.sh"
start_calculator "$root/usr/bin/vuzovazu"
xdotool key alt+h
wait_for visible "Vuzovazu Help" || fail "Alt+H did not open the installed help"
exit_by_alt_e
echo "ok: installed tree complete and valid; the installed program opened its help"
