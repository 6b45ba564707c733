# The keyboard and the clipboard for the shell tests that drive a real window, sourced by each:
# key presses through xdotool, each followed by a pause for the program to take it, typing, and
# what the clipboard holds. KEY_DELAY (milliseconds between keys) and KEY_PAUSE (seconds after a
# press) suit the program under test.
key() {
    xdotool key --clearmodifiers --delay "${KEY_DELAY:-30}" "$@"
    sleep "${KEY_PAUSE:-0.15}"
}

type_keys() {
    xdotool type --delay "${KEY_DELAY:-30}" "$1"
}

clipboard() {
    xclip -o -selection clipboard 2>/dev/null
}
