# The keyboard and the clipboard for the shell tests that drive a real window, sourced by each
# after checks.sh: key presses and typing through xdotool, and what the program copies. Nothing
# here waits a set time: X delivers the keys to the program in order, and a copy is read once the
# program has taken the clipboard for it, which it does only after every key before it. KEY_DELAY
# (milliseconds between keys) suits the program under test.
key() {
    xdotool key --clearmodifiers --delay "${KEY_DELAY:-30}" "$@"
}

type_keys() {
    xdotool type --delay "${KEY_DELAY:-30}" "$1"
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}

# When the clipboard's owner took it: with Qt a new time at each copy, even of the same text. (Wine
# says 0 whatever the copy; the Windows tests read the Windows clipboard instead.)
clipboard_time() {
    xclip -o -selection clipboard -t TIMESTAMP 2>/dev/null
}

clipboard_taken_since() {  # the time before
    local now
    now=$(clipboard_time)
    [ -n "$now" ] && [ "$now" != "$1" ]
}

# Presses the keys that copy (ctrl+a ctrl+c, say), and gives what the program copied. An empty
# selection copies nothing, so a field that is empty reads as empty once COPY_WAIT seconds have
# passed with no copy; a field that holds text reads as soon as it is copied.
copied() {  # keys
    local before
    before=$(clipboard_time)
    key "$@"
    if wait_until "${COPY_WAIT:-15}" clipboard_taken_since "$before"; then
        clipboard
    fi
}
