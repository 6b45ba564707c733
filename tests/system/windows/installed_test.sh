#!/usr/bin/env bash
# The Windows installer as a user meets it, under Wine in the tests' X server: it installs
# silently under Program Files with a Start-menu shortcut and an uninstaller; the installed
# program shows its dialog, calculates the worked example's first two rows from the keyboard
# (read back through the clipboard), clears on Alt+L, calculates on Alt+C, reads units in
# arithmetic, clears on a first Escape and ends with status 0 on the second; the uninstaller
# removes it.
#
#   installed_test.sh INSTALLER CLIPBOARD_PROBE [SCREENSHOT.png]
set -u
installer=$1
probe=$2
screenshot=${3:-}
. "$(dirname "$0")/../checks.sh"

drive=$WINEPREFIX/drive_c
home="$drive/Program Files/Brevant"
# A desktop manages its windows; here Wine does, so the keyboard reaches the dialog.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d Y /f </dev/null >/dev/null 2>&1

timeout 120 wine "$installer" /S </dev/null >/dev/null 2>&1
check "the installer exits 0" 0 $?
check_ok "brevant.exe is installed under Program Files" test -s "$home/brevant.exe"
check_ok "an uninstaller is installed beside it" test -s "$home/Uninstall.exe"
check_ok "the licence is installed beside it" cmp -s "$(dirname "$0")/../../../LICENSE" "$home/LICENSE.txt"
shortcut=$(find "$drive" -path '*Start Menu/Programs/Brevant/Brevant.lnk' 2>/dev/null | head -n 1)
check_ok "a Start-menu shortcut is made" test -n "$shortcut"

. "$(dirname "$0")/../keys.sh"
KEY_DELAY=40
# The focused field's text, which Tab selected, copied through the clipboard: read once the
# clipboard has changed, or as empty when nothing was copied for 15 seconds.
field_text() {
    local before
    before=$(wine "$probe" </dev/null 2>/dev/null | tr -d '\r')
    key ctrl+c
    wine "$probe" "$before" 15000 </dev/null 2>/dev/null
}
ended() {
    ! kill -0 "$pid" 2>/dev/null
}

wine "$home/brevant.exe" </dev/null >/dev/null 2>&1 &
pid=$!
window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brevant$' 2>/dev/null | head -n 1)
if [ -z "$window" ]; then
    fail "no window named Brevant appeared"
    kill "$pid" 2>/dev/null
    finish
    exit
fi
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
check_ok "the window has an icon" bash -c "xprop -id $window _NET_WM_ICON | grep -q 'Icon ('"

type_keys "12"
key Tab Tab
type_keys "4k7"
key Return
key shift+Tab
check "row 1: Amps" "2.55319 mA" "$(field_text)"
key Tab Tab
check "row 1: Watts" "30.6383 mW" "$(field_text)"
key shift+Tab shift+Tab
type_keys "10m"
key Return
key Tab
check "row 2: Ohms" "1.2 kΩ" "$(field_text)"
key Tab
check "row 2: Watts" "120 mW" "$(field_text)"
if [ -n "$screenshot" ]; then
    import -window "$window" "$screenshot" 2>/dev/null
fi
# Alt+L clears and puts the focus in Volts; Alt+C presses Calculate, which takes the focus
# as a clicked button does on Windows.
key alt+l
type_keys "5-2"
key Tab
type_keys "20mA"
key alt+c
key shift+Tab shift+Tab
check "Alt+C: Ohms" "150 Ω" "$(field_text)"
# Units in arithmetic: Ohms written as U / I, the current's unit left out.
key alt+l
type_keys "12"
key Tab Tab
type_keys "12 V / 20m"
key Return
key shift+Tab
check "Ohms 12 V / 20m: Amps" "20 mA" "$(field_text)"
key Tab Tab
check "Ohms 12 V / 20m: Watts" "240 mW" "$(field_text)"
# The first Escape clears, and the program goes on taking keys; with every field empty, Escape
# ends it.
key Escape
type_keys "7"
key shift+Tab Tab
check "typed after the first Escape" "7" "$(field_text)"
ended && fail "the first Escape ended the program, with text in the fields"
key Escape
key Escape
wait_until 120 ended
if kill -0 "$pid" 2>/dev/null; then
    fail "Escape did not end the program"
    kill "$pid" 2>/dev/null
else
    wait "$pid"
    check "Escape ends the program with status 0" 0 $?
fi

# _?= keeps the uninstaller from copying itself away, so waiting for it waits for the removal.
# It takes the rest of the command line unquoted, so the path goes as two words.
timeout 60 wine "$home/Uninstall.exe" /S '_?=C:\Program' 'Files\Brevant' </dev/null >/dev/null 2>&1
check_ok "the uninstaller removes the program" test ! -e "$home/brevant.exe"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
finish
