#!/usr/bin/env bash
# The program started where no display can be opened: one clear line on stderr, exit status 1,
# and no core dump.
set -u
program=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE \
    "$program" >/dev/null 2>"$err"
status=$?
# A second case: a display is named but nothing answers there.
env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE DISPLAY=:97 \
    "$program" >/dev/null 2>>"$err"
status2=$?
fail=0
[ "$status" -eq 1 ] || { echo "exit status $status, expected 1"; fail=1; }
[ "$status2" -eq 1 ] || { echo "exit status $status2 with an unreachable display, expected 1"; fail=1; }
lines=$(wc -l <"$err")
[ "$lines" -eq 2 ] || { echo "expected one line per start, got:"; cat "$err"; fail=1; }
if grep -qv '^brevant: cannot open a display' "$err"; then
    echo "unexpected output:"; cat "$err"; fail=1
fi
[ "$fail" -eq 0 ] && echo "1 passed, 0 failed"
exit "$fail"
