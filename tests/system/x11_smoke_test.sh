#!/usr/bin/env bash
# The built program in a real X server: its window "Brevant" appears with the desktop's class,
# takes typed values from the keyboard, calculates on Enter and on Alt+C, clears on Alt+L, keeps
# what was typed, reads units in arithmetic and refuses a unit of another field, clears on a
# first Escape and ends with status 0 on the second, in the C locale and in a comma-decimal one,
# whatever its command line says.
# Runs in an X server of its own (scripts/xvfb); reads results back through the clipboard.
set -u
program=$1
. "$(dirname "$0")/checks.sh"
. "$(dirname "$0")/keys.sh"
pid=

field_text() {  # The focused field's text, copied through the clipboard.
    copied ctrl+a ctrl+c
}

# Checks the focused field's text, read again until it is the one expected or a minute has
# passed: a button pressed from the keyboard is clicked a moment later, not at once.
check_field() {  # what, expected
    local text end=$((SECONDS + 60))
    while :; do
        text=$(COPY_WAIT=2 field_text)
        if [ "$text" = "$2" ] || [ "$SECONDS" -ge "$end" ]; then break; fi
    done
    check "$1" "$2" "$text"
}

# The focused field's text, or nothing where it is empty: copying an empty field leaves the
# clipboard as it was, so it is emptied first.
empty_or_text() {
    xclip -selection clipboard -i </dev/null >/dev/null 2>&1
    key ctrl+a ctrl+c
    clipboard
}

# Types the text into the focused field until it shows there whole: xdotool maps a key for a
# character outside the keymap, such as U+2212, and the server can drop the first press of it.
type_field() {
    local attempt
    for attempt in 1 2 3; do
        key ctrl+a BackSpace
        type_keys "$1"
        [ "$(field_text)" = "$1" ] && return
    done
}

start() {  # locale, then the program's arguments
    local locale=$1
    shift
    env -u QT_QPA_PLATFORM LANG="$locale" LC_ALL="$locale" LANGUAGE=en "$program" "$@" \
        2>/dev/null &
    pid=$!
    window=$(timeout 120 xdotool search --sync --onlyvisible --name '^Brevant$' | head -n 1)
    if [ -z "$window" ]; then
        fail "no window named Brevant appeared ($locale)"
        kill "$pid" 2>/dev/null
        return 1
    fi
    # No window manager runs here: give the window the keyboard the way one would.
    xdotool mousemove --window "$window" 40 40 windowfocus --sync "$window"
}

ended() {
    ! kill -0 "$pid" 2>/dev/null
}

session() {  # locale, its decimal mark, then the program's arguments
    local locale=$1 mark=$2
    shift 2
    start "$locale" "$@" || return
    check "WM_CLASS" 'WM_CLASS(STRING) = "brevant", "brevant"' "$(xprop -id "$window" WM_CLASS)"

    # Focus starts in Volts. Volts 12, Ohms in the resistor code, and Enter in Ohms calculates;
    # what was typed stays as typed.
    type_keys "12"
    key Tab Tab
    type_keys "4k7"
    key Return
    kill -0 "$pid" 2>/dev/null || { fail "Enter closed the program ($locale)"; return; }
    check_field "Ohms ($locale)" "4k7"
    key shift+Tab
    check_field "Amps ($locale)" "2${mark}55319 mA"
    key shift+Tab
    check_field "Volts ($locale)" "12"
    key Tab Tab Tab
    check_field "Watts ($locale)" "30${mark}6383 mW"

    # A new current decides with the voltage; the resistance follows, and a second Enter keeps
    # every text.
    key shift+Tab shift+Tab
    type_keys "10m"
    key Return
    key Tab
    check_field "Ohms from Volts and Amps ($locale)" "1${mark}2 kΩ"
    key Tab
    check_field "Watts from Volts and Amps ($locale)" "120 mW"
    key Return
    check_field "Watts again ($locale)" "120 mW"
    key shift+Tab shift+Tab
    check_field "Amps again ($locale)" "10m"

    # A paste of a million characters into Volts keeps the edit's limit, and Calculate neither
    # writes over it nor solves from a value past the limit.
    key shift+Tab
    head -c 1000000 /dev/zero | tr '\0' '7' | xclip -selection clipboard -i
    key ctrl+a ctrl+v
    check "pasted length ($locale)" 32767 "$(field_text | wc -c)"
    key Return
    check "Volts after the paste ($locale)" 32767 "$(field_text | wc -c)"
    key Tab Tab
    check_field "Ohms after the paste ($locale)" "1${mark}2 kΩ"

    # Clear empties every field and puts the focus back in Volts.
    key Tab Tab Tab space
    type_field "−12"
    check_field "Volts after Clear ($locale)" "−12"

    # What resistor for 20 mA from 12 V: 600 Ω, turning 240 mW into heat.
    key ctrl+a
    type_keys "12"
    key Tab
    type_keys "20m"
    key Return Tab
    check_field "Ohms for 20 mA ($locale)" "600 Ω"
    key Tab
    check_field "Watts for 20 mA ($locale)" "240 mW"

    # Alt+L clears and puts the focus in Volts; arithmetic reads; Alt+C calculates and leaves
    # the focus where it was.
    key alt+l
    type_field "5-2"
    key Tab
    type_keys "20mA"
    key alt+c
    check_field "Amps after Alt+C ($locale)" "20mA"
    key Tab
    check_field "Ohms after Alt+C ($locale)" "150 Ω"
    key shift+Tab shift+Tab
    check_field "Volts after Alt+C ($locale)" "5-2"

    # Alt+L, Escape and Clear act at once: a digit typed 50 ms after each, a key press of its
    # own, lands in Volts, where the focus went, and stays there. The 50 ms pause is the typist
    # being tested, not a wait for the program: check_field waits for the field with a deadline.
    key Tab
    xdotool key --clearmodifiers alt+l sleep 0.05 key 7
    check_field "typed 50 ms after Alt+L ($locale)" "7"
    xdotool key Escape sleep 0.05 key 8
    check_field "typed 50 ms after Escape ($locale)" "8"
    key Tab Tab Tab Tab Tab
    xdotool key space sleep 0.05 key 9
    check_field "typed 50 ms after Clear ($locale)" "9"

    # The point groups thousands where the comma is the decimal mark.
    key alt+l
    type_field "12"
    key Tab Tab
    type_keys "1.000"
    key Return shift+Tab
    if [ "$mark" = "," ]; then
        check_field "Amps for 1.000 Ω ($locale)" "12 mA"
    else
        check_field "Amps for 1.000 Ω ($locale)" "12 A"
    fi

    # Units in arithmetic: a resistance written as U / I with the current's unit left out solves
    # as 600 Ω and keeps its text; a voltage typed in Amps is refused, so nothing is solved.
    key alt+l
    type_field "12"
    key Tab Tab
    type_keys "12 V / 20m"
    key Return shift+Tab
    check_field "Amps from Ohms 12 V / 20m ($locale)" "20 mA"
    key Tab
    check_field "Ohms 12 V / 20m keeps its text ($locale)" "12 V / 20m"
    key Tab
    check_field "Watts from Ohms 12 V / 20m ($locale)" "240 mW"
    key alt+l
    type_field "12"
    key Tab
    type_keys "12 V"
    key Return Tab
    check "no Ohms from Amps 12 V ($locale)" "" "$(COPY_WAIT=2 field_text)"

    # The first Escape clears what is typed, and the program goes on taking keys; with every
    # field empty, Escape ends it.
    key Escape
    type_field "7"
    check_field "typed after the first Escape ($locale)" "7"
    ended && { fail "the first Escape closed the program ($locale)"; return; }
    key Escape
    key Escape
    local status=0
    wait_until 60 ended
    if kill -0 "$pid" 2>/dev/null; then
        fail "Escape did not end the program ($locale)"
        kill "$pid"
        return
    fi
    wait "$pid" || status=$?
    check "exit status ($locale)" 0 "$status"
}

session C.UTF-8 .
session de_DE.UTF-8 , --volts 99 "words on the command line"

finish
