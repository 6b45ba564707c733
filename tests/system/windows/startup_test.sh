#!/usr/bin/env bash
# The program's start-up under Wine: --version and --help (or -h) print their text and exit 0
# without a window, or exit 1 saying so where it cannot be written; and with no display to show
# one on it says so on stderr and exits 1; in German where the user's language is German (under
# Wine, the Unix locale's).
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
check "-h: the same as --help" "$out" "$(wine "$program" -h </dev/null 2>/dev/null)"
check "--version --help: the version only" "brevant $version" \
    "$(wine "$program" --version --help </dev/null 2>/dev/null | tr -d '\r')"

# Output that cannot be written is no answer: the program says so and exits 1.
for asked in --help --version; do
    err=$(wine "$program" "$asked" </dev/null 2>&1 >/dev/full)
    check "$asked to a full disk: status" 1 $?
    err=$(tr -d '\r' <<<"$err")
    check "$asked to a full disk: says so" "brevant: cannot write to the standard output" "$err"
    err=$(LC_ALL=de_DE.UTF-8 wine "$program" "$asked" </dev/null 2>&1 >/dev/full | tr -d '\r')
    check "$asked to a full disk, in German" \
        "brevant: In die Standardausgabe kann nicht geschrieben werden" "$err"
done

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
