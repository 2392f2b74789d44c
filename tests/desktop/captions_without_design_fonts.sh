#!/usr/bin/env bash
# Both windows on a real X server, on a desktop without the fonts they were laid out for: with
# the metric-compatible faces hidden from fontconfig, and on a system with the DejaVu fonts
# alone, every caption and link must still be whole.
# Skips (77) where Xvfb or xdotool is missing.
#   captions_without_design_fonts.sh CAPTION_TEST WORK_DIR
set -u
caption_test=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
source "$(dirname "$0")/session.sh"

cat >"$work/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <cachedir>$work/fontconfig</cachedir>
  <selectfont><rejectfont>
    <glob>/usr/share/fonts/truetype/liberation/*</glob>
    <glob>/usr/share/fonts/truetype/liberation2/*</glob>
    <glob>/usr/share/fonts/truetype/msttcorefonts/*</glob>
  </rejectfont></selectfont>
</fontconfig>
CONF
FONTCONFIG_FILE="$work/fonts.conf" fc-match "Liberation Sans" | grep -qv Liberation ||
    fail "the Liberation fonts are still found"

QT_QPA_PLATFORM=xcb FONTCONFIG_FILE="$work/fonts.conf" VUZOVAZU_DESIGN_FONTS_HIDDEN=1 \
    "$caption_test" || fail "a caption is cut"
echo "every caption whole without the design fonts"

# With those hidden, fontconfig offers faces of the same metrics from other packages where
# they are installed (Nimbus Sans, with ImageMagick's fonts): a system that has the DejaVu
# fonts alone is another test, with the system's rules and DejaVu's folder the only one (and a
# home of its own, whose font folders the rules add, empty).
cat >"$work/dejavu.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <include ignore_missing="yes">/etc/fonts/conf.d</include>
  <cachedir>$work/fontconfig-dejavu</cachedir>
</fontconfig>
CONF
dejavu_only=(env HOME="$work" XDG_DATA_HOME="$work/data" FONTCONFIG_FILE="$work/dejavu.conf")
others=$("${dejavu_only[@]}" fc-list : family | grep -v '^DejaVu')
[ -z "$others" ] || fail "fonts other than DejaVu are still offered: $others"
"${dejavu_only[@]}" fc-match "Liberation Sans" | grep -q DejaVu ||
    fail "no DejaVu font in place of Liberation Sans"
"${dejavu_only[@]}" QT_QPA_PLATFORM=xcb VUZOVAZU_DESIGN_FONTS_HIDDEN=1 "$caption_test" ||
    fail "a caption is cut with the DejaVu fonts alone"
echo "every caption whole with the DejaVu fonts alone"
