#!/usr/bin/env bash
# The window and the command-line tool show one decimal separator under each locale,
# among them those whose locale data differ between libraries (Arabic, Persian, Kurdish).
# Builds the locales into a private folder (LOCPATH); skips (77) where none can be built.
#   separator.sh PROBE TOOL WORK_DIR
set -u
probe=$1
tool=$2
dir=$3
mkdir -p "$dir"
built=0
for locale in ar_EG ar_SA fa_IR ckb_IQ de_DE en_US; do
    [ -d "$dir/$locale.UTF-8" ] || localedef -i "$locale" -f UTF-8 "$dir/$locale.UTF-8" \
        >/dev/null 2>&1 || continue
    built=$((built + 1))
    window=$(env -u LC_ALL -u LC_NUMERIC LOCPATH="$dir" LANG="$locale.UTF-8" \
        QT_QPA_PLATFORM=offscreen "$probe" 2>/dev/null)
    cli=$(env -u LC_ALL -u LC_NUMERIC LOCPATH="$dir" LANG="$locale.UTF-8" "$tool" 1 1 2000 AD |
        sed -n 3p | tr -d ' ')
    if [ -z "$window" ] || [ "$window" != "$cli" ]; then
        echo "$locale: the window shows '$window', the tool '$cli'"
        exit 1
    fi
    echo "$locale: $window"
done
[ "$built" -gt 0 ] || { echo "skipped: no locale could be built"; exit 77; }
