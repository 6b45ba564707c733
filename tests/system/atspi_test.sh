#!/usr/bin/env bash
# The program under a real X server, with a private session bus and the accessibility bus that
# screen readers use, checked through AT-SPI by a Python check, in the language and number
# settings of the environment it is given. Runs in an X server of its own (scripts/xvfb).
#
#   atspi_test.sh PROGRAM CHECK.py [ARGUMENT...]
set -u
program=$1
shift
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
# The session bus asks for the accessibility bus on first use; both end with the session.
exec dbus-run-session -- bash -c '
    env -u QT_QPA_PLATFORM "$1" 2>/dev/null &
    pid=$!
    shift
    /usr/bin/python3 "$@"
    status=$?
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit "$status"
' bash "$program" "$@" 2> >(grep -v -e "dbus-daemon" -e "SpiRegistry" >&2)
