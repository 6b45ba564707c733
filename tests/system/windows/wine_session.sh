#!/usr/bin/env bash
# Runs a command with a fresh Wine prefix of its own, set up as the Windows tests need it, and
# removes the prefix afterwards; only this prefix's wineserver is stopped.
#
#   wine_session.sh COMMAND...
set -u
prefix=$(mktemp -d "${TMPDIR:-/tmp}/brevant-wine.XXXXXX")
export WINEPREFIX=$prefix
export WINEDEBUG=-all
# winemenubuilder would write menu entries into the real home; mono and gecko are not needed.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
cleanup() {
    exec 3>&-
    wineserver -k >/dev/null 2>&1
    rm -rf "$prefix"
}
trap cleanup EXIT

# The server stays up between the tests' processes; its and wineboot's output go nowhere, or
# whatever waits on the inherited pipes (ctest) waits minutes.
wineserver -p </dev/null >/dev/null 2>&1
wineboot -i </dev/null >/dev/null 2>&1
# Debian's Wine does not find its own fonts; without them the dialog units come out wrong.
mkdir -p "$prefix/drive_c/windows/Fonts"
cp /usr/share/wine/fonts/*.ttf "$prefix/drive_c/windows/Fonts/" 2>/dev/null
reg() { wine reg add "$@" /f </dev/null >/dev/null 2>&1; }
# 96 DPI, as the tests' measurements assume, and no crash dialog waiting for a user.
reg 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96
reg 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0
# No window manager runs in the tests' X server; Wine waits on one unless it manages none.
reg 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N
# Wine's desktop process ends a few seconds after its last window, and the next one then takes
# ten seconds to start; a console program waiting on a pipe for the whole session keeps it up.
mkfifo "$prefix/hold"
wine cmd <"$prefix/hold" >/dev/null 2>&1 &
exec 3>"$prefix/hold"
"$@"
