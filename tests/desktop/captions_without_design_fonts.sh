#!/usr/bin/env bash
# Both windows on a real X server, on a desktop without the fonts they were laid out for:
# the metric-compatible faces are hidden from fontconfig, as on a system that has only the
# DejaVu fonts, and every caption and link must still be whole.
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
