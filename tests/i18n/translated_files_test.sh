#!/usr/bin/env bash
# A desktop entry and AppStream metadata that msgfmt made from templates: each valid, translated
# into every language of LINGUAS but for the program's name, and holding each EXPECTED text.
# Usage: translated_files_test.sh DESKTOP_ENTRY METAINFO LINGUAS [EXPECTED...]
set -euo pipefail
desktop=$1 metainfo=$2 linguas=$3
shift 3

desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"

fail=0
missing() {
    echo "FAIL: $*"
    fail=1
}
for language in $(sed 's/#.*//' "$linguas"); do
    for key in GenericName Comment Keywords; do
        grep -q "^$key\[$language\]=." "$desktop" || missing "no $key[$language] in $desktop"
    done
    for element in summary p; do
        grep -q "<$element xml:lang=\"$language\">" "$metainfo" ||
            missing "no <$element xml:lang=\"$language\"> in $metainfo"
    done
done
if grep -q '^Name\[' "$desktop" || grep -q '<name xml:lang=' "$metainfo"; then
    missing "the program's name is translated"
fi
for expected in "$@"; do
    grep -qF -e "$expected" "$desktop" "$metainfo" || missing "no \"$expected\""
done
exit "$fail"
