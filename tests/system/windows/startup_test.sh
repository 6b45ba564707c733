#!/usr/bin/env bash
# The program's start-up under Wine: --version and --help print their text and exit 0 without a
# window, and with no display to show one on it says so on stderr and exits 1; both in German
# where the user's language is German (under Wine, the Unix locale's).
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

out=$(LC_ALL=de_DE.UTF-8 wine "$program" --help </dev/null 2>/dev/null)
check_ok "--help in German" grep -q '^Aufruf: brevant \[--help | --version\]' <<<"$out"
check_ok "--help in German: the German buttons' keys" grep -q 'Alt+B' <<<"$out"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=de_DE.UTF-8 wine "$program" </dev/null 2>&1 >/dev/null)
check_ok "no display, in German ($err)" \
    grep -q '^brevant: Es kann keine Anzeige geöffnet werden; Windows hat keinen Desktop' <<<"$err"
finish
