#!/usr/bin/env bash
# The status line in every language the program speaks, through the accessibility bus: the
# program once in each, checked by atspi_status_check.py; in English the window is resized from
# outside too. Each run has an X server of its own: Qt finds the accessibility bus by a property
# of the X server's root window, which a session just ended may still name.
#
#   atspi_status_test.sh PROGRAM LINGUAS
set -u
here=$(dirname "$0")
status=0
for language in en $(grep -v '^#' "$2"); do
    echo "== $language"
    mode=
    [ "$language" = en ] && mode=resize
    LANGUAGE=$language bash "$here/../../scripts/xvfb" \
        bash "$here/atspi_test.sh" "$1" "$here/atspi_status_check.py" $mode || status=1
done
exit "$status"
