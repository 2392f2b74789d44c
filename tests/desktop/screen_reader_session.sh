#!/usr/bin/env bash
# The part of screen_reader.sh that runs inside its own session bus.
set -u
program=$1
work=$2
log=$work/orca.log
pids=()
orca=
finish() {
    local status=$?
    # Orca first, then the program, the window manager and the bus.
    [ -n "$orca" ] && kill "$orca" 2>/dev/null
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    sleep 1
    for pid in $orca "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done
    wait 2>/dev/null
    [ "$status" = 0 ] || import -window root "$work/failure.png" 2>/dev/null
    exit "$status"
}
trap finish EXIT
fail() {
    echo "FAILED: $*"
    echo "Orca said:"
    grep -o "SPEECH OUTPUT: .*" "$log" | tail -n 15
    exit 1
}

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
: >"$log"
/usr/bin/python3 "$work/orca" --debug-file="$log" >"$work/orca.out" 2>&1 &
orca=$!
for _ in $(seq 300); do grep -q "Screen reader on" "$log" && break; sleep 0.1; done
grep -q "Screen reader on" "$log" || fail "Orca did not start"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LC_ALL=C.UTF-8 "$program" >"$work/program.log" 2>&1 &
app=$!
pids+=($app)
calc=$(timeout 20 xdotool search --sync --onlyvisible --name "Vuzovazu 1.1" | head -1)
[ -n "$calc" ] || fail "the calculator window did not appear"
xdotool windowactivate --sync "$calc" >/dev/null 2>&1 || xdotool windowfocus --sync "$calc"

# said PATTERN: waits until Orca has said, since the last key, a whole utterance matching
# the extended regular expression PATTERN.
mark=0
utterances() { # one a line, an utterance said over several lines joined by blanks
    tail -n "+$((mark + 1))" "$log" |
        perl -0777 -ne "while (/SPEECH OUTPUT: '(.*?)' *\[?\{'established/sg) {
            (my \$u = \$1) =~ s/\s*\n\s*/ /g; \$u =~ s/\s+\$//; print \"\$u\n\" }"
}
said() {
    for _ in $(seq 150); do
        utterances | grep -Eqx -- "$1" && return 0
        sleep 0.1
    done
    return 1
}
# Waits until Orca has said all it had to say (its log still for half a second), then marks
# where the answer to the next key begins.
quiet() {
    local lines=-1 still=0
    while [ "$still" -lt 5 ]; do
        sleep 0.1
        if [ "$(wc -l <"$log")" = "$lines" ]; then still=$((still + 1)); else
            still=0 lines=$(wc -l <"$log"); fi
    done
    mark=$lines
}
# Types KEY, a chord (ctrl+Right) as a person types it: the modifiers held down around the
# key. xdotool's own chord is over so fast that Orca, on a busy machine, may take the key as
# pressed without them.
type_key() {
    if [[ $1 == *+* ]]; then
        local held=${1%+*}
        xdotool keydown ${held//+/ }
        sleep 0.2
        xdotool key "${1##*+}"
        sleep 0.2
        xdotool keyup ${held//+/ }
    else
        xdotool key "$1"
    fi
}
press() { # KEY PATTERN WHAT
    quiet
    type_key "$1"
    said "$2" || fail "$3: after $1 Orca did not say /$2/"
}

said "Month [0-9]+ spin button\." ||
    fail "the Month field is not read as a spin button with its value"
month=$(utterances | sed -n 's/^Month \([0-9]*\) spin button\.$/\1/p' | head -n 1)
below=$((month == 1 ? 12 : month - 1))
press Home "${month:0:1}" "the character at the start of Month"
press ctrl+Right "$month" "the word to the end of Month (Qt's own answer froze the program)"
kill -0 "$app" 2>/dev/null || fail "the program ended"
press Down "$below" "a step down"
press Up "$month" "a step up"
press Tab "Day [0-9]+ spin button\." "Day"
press Tab "Year [0-9]{4} spin button\." "Year, with all four digits"
# Today lies after the end of the cycle: the results are empty, and say why.
if [ "$(utterances | sed -n 's/^Year \([0-9]*\) spin button\.$/\1/p' | tail -n 1)" -gt 2012 ]; then
    press Tab "Era combo box\." "the era list"
    press Tab "Great Cycle: read only text\." "the Great Cycle after the era"
    said " ?> +13\.0\.0\.0\.0\.?" || fail "the range message"
    press Tab "Elapsed Kin: read only text\." "an empty result"
    said "Blank: the date is after the end of the cycle\." || fail "an empty result without why"
    for _ in 1 2; do type_key shift+Tab; sleep 0.3; done
    press shift+Tab "Year [0-9]{4} spin button\." "back to Year"
fi
quiet
type_key ctrl+a
xdotool type --delay 100 2000
said "2000" || fail "the typed year read whole"
said "notification Great Cycle 12\.19\.[0-9.]+, Tzolkin Day .+" ||
    fail "the new results were not heard once the typing paused"
press Tab "Era combo box\." "the era list"
# While a screen reader listens, the results follow the date in the Tab chain, each read with
# its caption, and a day count with its per cent.
# Each is read once: not selected on arrival (its value would be read a second time), and
# left without "Text unselected".
result() { # CAPTION VALUE_PATTERN [DESCRIPTION_PATTERN]
    press Tab "$1: read only text\." "$1 next in the Tab chain"
    said "($2)\.?" || fail "$1 read without its value /$2/"
    [ -z "${3:-}" ] || said "$3" || fail "$1 read without /$3/"
    local from=$mark
    quiet # all it had to say about the result, still counted from the Tab
    mark=$from
    [ "$(utterances | grep -Ecx -- "($2)\.?( selected\.?)?")" = 1 ] || fail "$1 read more than once"
    ! utterances | grep -q "unselected" || fail "$1 told as unselected"
}
result "Great Cycle" "12\.19\.[0-9.]+"
result "Elapsed Kin" "1,8[0-9]{2},[0-9]{3}" "Elapsed per cent 9[0-9]\.[0-9]{5}%\. .*"
result "Remaining Kin" "[0-9]+,[0-9]{3}" "Remaining per cent [0-9]\.[0-9]{5}%\. .*"
result "Cycle Harmonic" "none|\([0-9]+/[0-9]+\) .+"
result "Tzolkin Day" "[0-9]+ +[A-Za-z]+ .*"
press Tab " ?Auto Calculate check box checked\." "Auto Calculate after the results"
for _ in 1 2 3 4 5; do type_key shift+Tab; sleep 0.3; done
press shift+Tab "Era combo box\." "back to the era list"
# Dropped down, the list is read at its choice; Esc closes it.
press alt+Down "A\.D\..*" "the era the dropped-down list opens at"
press Escape "Era combo box\.( A\.D\.)?" "the era list closed again"
press Down "notification B\.C\., Great Cycle [0-9]+\.[0-9.]+, Tzolkin Day .+" \
    "the new era, told with its results"

# The error box that an emptied field brings up is read, and answering it leaves the user in
# the field that is wrong.
for _ in 1 2; do type_key shift+Tab; sleep 0.3; done
press shift+Tab "Month [0-9]+ spin button\." "back to Month"
type_key ctrl+a
xdotool key BackSpace
quiet
xdotool key Tab Tab
press 1 ".*is not a valid integer value.*" "the error box"
# Orca reads the box as soon as Qt has made it; the window manager may give it the keyboard a
# little later on a busy machine.
for _ in $(seq 30); do
    active=$(xdotool getactivewindow 2>/dev/null) && [ "$active" != "$calc" ] && break
    sleep 0.1
done
# (An empty field has no value, but Qt 6.4 cannot say so over the bus: Orca reads it as 0.)
press Return "Month [0-9]* ?spin button\." "Month, the field that is wrong, after the box"
xdotool type --delay 100 7
said "notification Great Cycle [0-9.]+, Tzolkin Day .+" || fail "the mended date not heard"
press Tab "Day [0-9]+ spin button\." "on to Day"
# Eight quick steps: each new day is read, and the answers once, for the last day, after the
# steps stop. (How long after is printed, not held: a busy machine may take longer.)
quiet
xdotool key --delay 80 Up Up Up Up Up Up Up Up
stepped=$(date +%s.%N)
said "notification Great Cycle [0-9.]+, Tzolkin Day .+" || fail "no answers after quick steps"
echo "quick steps: the answers heard $(awk "BEGIN { printf \"%.1f\", $(date +%s.%N) - $stepped }") s after the last"
from=$mark
quiet
mark=$from
[ "$(utterances | grep -c "^notification")" = 1 ] || fail "quick steps told more than once"

# Help: the reader lands in the document, Tab moves from link to link, Enter follows one and
# the topic it leads to is read, the arrow keys read on from there, Esc goes back to the
# calculator.
press alt+h "Vuzovazu Help read only document frame Vuzovazu Calendar Calculator\\." \
    "the help document, at its first line"
# Flat review, line by line down the contents, reads a line with a link once (the link's
# words are the document's text).
press KP_Up "Vuzovazu Calendar Calculator" "the flat review of the first line"
for _ in 1 2 3 4 5 6; do
    quiet
    xdotool key KP_Page_Up
    said "Entering a date\.?|.*Entering a date.*Entering a date.*" && break
done
utterances | grep -q "Entering a date.*Entering a date" && fail "flat review read the link twice"
said "Entering a date\.?" || fail "flat review did not reach the first link's line"
press Tab "Entering a date link\." "the first link of the contents"
press Return "Vuzovazu Help read only document frame Entering a date\." "the topic the link leads to"
# The arrow keys read the text under a caret: a line at a time, a word with Ctrl+Right; a
# heading and a list are named as such when the caret reaches them.
press Down "The calculator opens on today's date\. The date is made of four fields:" \
    "the line below, read with Down"
press ctrl+Right "The" "the word the caret moved over"
press Down "Month: 1 for January up to 12 for December\." "the first item of a list"
said "List with 4 items\." || fail "a list reached without being named as one"
press Down "Day: the day of the month, 1 to 31\." "the next item of the list"
press alt+Left "Vuzovazu Calendar Calculator heading\." "Back (Alt+Left) at the contents' heading"
# (Orca names the document again when the caret leaves a heading or a list for plain text.)
press Down "(Vuzovazu Help read only document frame )?The calculator shows where a date falls .*" \
    "the text below a heading"
press ctrl+End "(.* )?rest\." "the last line, with Ctrl+End"
press Escape "Day [0-9]+ spin button\." "back in the calculator after the help"

# The Internet window: read as a dialog with its links, and left with Esc.
press alt+i "Thank You for Using the Vuzovazu Calendar Calculator dialog\." "the Internet window"
said ".+ link\." || fail "the Internet window's first link"
press Tab "The Author, author@example\.org link\." "the next link, its address without brackets"
said "[a-z]+:.+\." || fail "the next link without where it leads"
press Escape "Day [0-9]+ spin button\." "back in the calculator after the Internet window"
# Qt's own news of the caret is of the help window, which has no text; the bridge would warn
# of it on every key.
! grep -q "does not implement text interface" "$work/program.log" ||
    fail "news of a caret sent from an object without text"
echo "ok: under Orca the date fields are spin buttons read whole, the results are reached by Tab and heard when they change, and the error box is read and left for the wrong field"
