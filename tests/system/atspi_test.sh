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
# The accessibility bus's socket is named after the display in the runtime folder: a session of
# its own folder, so that one ending as the next starts on the same display takes nothing of it.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/brevant-atspi.XXXXXX")
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
# The session bus starts the accessibility bus when first asked; both end with the session. It is
# asked before the program starts, which then finds it up rather than waiting to hear of it.
dbus-run-session -- bash -c '
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null
    env -u QT_QPA_PLATFORM "$1" 2>/dev/null &
    pid=$!
    shift
    /usr/bin/python3 "$@"
    status=$?
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    exit "$status"
' bash "$program" "$@" 2> >(grep -v -e "dbus-daemon" -e "SpiRegistry" >&2)
