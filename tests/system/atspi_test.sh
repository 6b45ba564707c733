#!/usr/bin/env bash
# The program under a real X server, with a private session bus and the accessibility bus that
# screen readers use, checked through AT-SPI by atspi_check.py. Runs in an X server of its own
# (scripts/xvfb).
#
#   atspi_test.sh PROGRAM [de]    with de, in German with German number settings
set -u
program=$1
language=${2:-}
here=$(dirname "$0")
if [ "$language" = de ]; then
    export LANGUAGE=de LC_ALL=de_DE.UTF-8
fi
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The session bus asks for the accessibility bus on first use; both end with the session.
exec dbus-run-session -- bash -c '
    env -u QT_QPA_PLATFORM "$1" 2>/dev/null &
    pid=$!
    /usr/bin/python3 "$2" $3
    status=$?
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit "$status"
' bash "$program" "$here/atspi_check.py" "$language" 2> >(grep -v -e "dbus-daemon" -e "SpiRegistry" >&2)
