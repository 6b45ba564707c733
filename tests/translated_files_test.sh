#!/usr/bin/env bash
# The desktop entry and the AppStream metadata that msgfmt made from the tests' templates, as the
# build makes the program's: each valid, and translated into every language of LINGUAS, but for
# the program's name.
# Usage: translated_files_test.sh DESKTOP_ENTRY METAINFO LINGUAS
set -euo pipefail
desktop=$1 metainfo=$2 linguas=$3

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
grep -qx 'GenericName\[de\]=Rechner für das ohmsche Gesetz' "$desktop" ||
    missing "the German generic name is not as tests/po/de.po has it"
grep -q '<summary xml:lang="pt_BR">Calcule tensão' "$metainfo" ||
    missing "the Brazilian Portuguese summary is not as tests/po/pt_BR.po has it"
exit "$fail"
