#!/usr/bin/env bash
# The real program under a real screen reader, GNOME's Orca, as a blind user meets it: Orca's
# speech goes to speech-dispatcher's dummy output and is read from Orca's debug log, and
# every key comes from xdotool. What Orca says after each key is held to what the user must
# hear: a date field is a spin button read with its whole value, moving by character and by
# word reads the text (Qt's own answer froze the program on the word at the end), a step is
# told by its new value.
#   screen_reader.sh PROGRAM WORK_DIR
# Skips (77) where Orca, speech-dispatcher, openbox or the AT-SPI bus is missing.
set -u
program=$1
work=$2
rm -rf "$work" && mkdir -p "$work"
for needed in orca speech-dispatcher openbox dbus-run-session; do
    command -v "$needed" >/dev/null || { echo "skipped: $needed is not installed"; exit 77; }
done
[ -x /usr/libexec/at-spi-bus-launcher ] || { echo "skipped: no AT-SPI bus launcher"; exit 77; }
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "skipped: no pyatspi"; exit 77; }
source "$(dirname "$0")/session.sh"
export HOME=$work/home
mkdir -p "$HOME"
# Orca writes its log block by block; a copy of its launcher writes it line by line, so that
# each utterance can be read as soon as it is said.
sed "s/open(args.debug_file, 'w')/open(args.debug_file, 'w', buffering=1)/" "$(command -v orca)" \
    >"$work/orca"
grep -q "buffering=1" "$work/orca" || fail "cannot make Orca's log line-buffered"
# Not exec'd: this shell stays to stop the X server when the session ends.
dbus-run-session -- bash "$(dirname "$0")/screen_reader_session.sh" "$program" "$work"
