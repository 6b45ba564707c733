#!/usr/bin/env bash
# The status line in every language the program speaks, through the accessibility bus: the
# program once in each, checked by atspi_status_check.py; in English the window is resized from
# outside too. Runs inside xvfb-run.
#
#   atspi_status_test.sh PROGRAM LINGUAS
set -u
here=$(dirname "$0")
status=0
for language in en $(grep -v '^#' "$2"); do
    echo "== $language"
    mode=
    [ "$language" = en ] && mode=resize
    LANGUAGE=$language bash "$here/atspi_test.sh" "$1" "$here/atspi_status_check.py" $mode ||
        status=1
done
exit "$status"
