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
# A copy of Orca's launcher, changed in three ways. Orca writes its log block by block; the
# copy writes it line by line, so that each utterance can be read as soon as it is said. The
# launcher looks for "other Orcas" by process name among all of this user's processes, across
# the machine, and refuses to start beside one (or, told to replace it, kills it): the copy
# looks for none, and names its process apart, so that no other launcher finds it either. Its
# bus and display are this test's own: the screen reader a person is listening to, and another
# run of this test, are left alone.
python3 - "$(command -v orca)" "$work/orca" <<'PATCH' || fail "cannot adapt Orca's launcher"
import sys
text = open(sys.argv[1]).read()
for old, new in [
    ("open(args.debug_file, 'w')", "open(args.debug_file, 'w', buffering=1)"),
    ("def otherOrcas():\n", "def otherOrcas():\n    return []\n"),
    ("setProcessName('orca')", "setProcessName('orca-under-test')"),
]:
    if text.count(old) != 1:
        sys.exit(f"not once in Orca's launcher: {old!r}")
    text = text.replace(old, new)
open(sys.argv[2], "w").write(text)
PATCH
# A process named orca, as the screen reader of the person running the tests would be: it must
# outlive the test.
mkdir -p "$work/theirs"
cp "$(command -v sleep)" "$work/theirs/orca"
"$work/theirs/orca" 600 &
theirs=$!
# Not exec'd: this shell stays to stop the X server when the session ends.
dbus-run-session -- bash "$(dirname "$0")/screen_reader_session.sh" "$program" "$work"
status=$?
kill -0 "$theirs" 2>/dev/null || { echo "FAILED: the test ended another process named orca"; exit 1; }
kill "$theirs"
exit "$status"
