#!/usr/bin/env bash
# The program's start-up under Wine: --version and --help print their text and exit 0 without a
# window, and with no display to show one on it says so on stderr and exits 1.
#
#   startup_test.sh PROGRAM VERSION
set -u
program=$1
version=$2
. "$(dirname "$0")/../checks.sh"

out=$(wine "$program" --version </dev/null 2>/dev/null)
check "--version: status" 0 $?
check "--version: the text" "brevant $version" "$(tr -d '\r' <<<"$out")"
out=$(wine "$program" --help </dev/null 2>/dev/null)
check "--help: status" 0 $?
check_ok "--help: tells the keys" grep -q 'Alt+C' <<<"$out"

err=$(env -u DISPLAY -u WAYLAND_DISPLAY wine "$program" </dev/null 2>&1 >/dev/null)
check "no display: status" 1 $?
check_ok "no display: says so, not a programming error ($err)" \
    grep -q '^brevant: cannot open a display' <<<"$err"
finish
