#!/usr/bin/env bash
# The calculator on Wayland. Under weston with a seat (its X11 backend, nested in the Xvfb this
# runs in) the program's modal-loop tests pass on Qt's wayland platform. Under weston's headless
# backend, which has no seat, the program itself stays up until it is told to stop, whether it
# finds the compositor by name or is handed a connection, and whatever input method is named.
#   wayland_test.sh APP_TESTS PROGRAM            (in an X server of its own)
set -u
app_tests=$1
program=$2
. "$(dirname "$0")/checks.sh"

runtime=${XDG_RUNTIME_DIR:-}
if [ -z "$runtime" ] || [ ! -d "$runtime" ]; then
    runtime=$(mktemp -d)
    trap 'rm -rf "$runtime"' EXIT
fi
export XDG_RUNTIME_DIR=$runtime
log=$(mktemp)
weston_pid=

start_weston() {  # backend, socket name
    weston --backend="$1" --socket="$2" --idle-time=0 --use-pixman --width=1024 --height=768 \
        >"$log" 2>&1 &
    weston_pid=$!
    weston_socket=$XDG_RUNTIME_DIR/$2
    wait_until 120 eval '[ -S "$weston_socket" ] || ! kill -0 "$weston_pid" 2>/dev/null'
    [ -S "$weston_socket" ] && kill -0 "$weston_pid" 2>/dev/null && return 0
    fail "weston ($1) did not start:"
    cat "$log"
    return 1
}

stop_weston() {
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
}

socket=brevant-seat-$$
if start_weston x11-backend.so "$socket"; then
    out=$(WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$app_tests" 2>&1)
    status=$?
    if [ "$status" -eq 0 ] && grep -q '^Qt platform: wayland$' <<<"$out"; then
        pass
    else
        fail "the modal-loop tests on wayland (status $status):"
        echo "$out" | tail -40
    fi
    stop_weston
fi

# Hands the program a connection already made, as a compositor does when it starts a client,
# with no display name to find the compositor by.
run_on_handed_socket() {  # socket path, program
    exec /usr/bin/python3 -c '
import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.connect(sys.argv[1])
os.set_inheritable(s.fileno(), True)
env = dict(os.environ, WAYLAND_SOCKET=str(s.fileno()))
env.pop("WAYLAND_DISPLAY", None)
os.execvpe(sys.argv[2], sys.argv[2:], env)
' "$@"
}

# Up means drawn, with the focused field's cursor, and drawn again twice as the cursor blinks:
# three frames committed, which Wayland's client library logs as it sends them.
stays_up() {  # what, then the command
    local what=$1
    shift
    local -x WAYLAND_DEBUG=client
    "$@" >/dev/null 2>"$log.program" &
    local pid=$!
    drawn() { [ "$(grep -c 'wl_surface@[0-9]*\.attach(wl_buffer' "$log.program")" -ge 3 ]; }
    wait_until 120 eval 'drawn || ! kill -0 "$pid" 2>/dev/null'
    local frames
    frames=$(grep -c 'wl_surface@[0-9]*\.attach(wl_buffer' "$log.program")
    if kill -0 "$pid" 2>/dev/null && [ "$frames" -ge 3 ]; then
        kill -TERM "$pid"
        wait "$pid"
        local status=$?
        # 128 + SIGTERM: it ended because it was told to, not of a fault of its own.
        if [ "$status" -eq 143 ]; then pass; else fail "$what: ended with status $status on SIGTERM"; fi
    elif kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        wait "$pid"
        fail "$what: $frames frames drawn in two minutes:"
        grep -v '^\[' "$log.program"
    else
        wait "$pid"
        fail "$what: the program ended by itself without a seat (status $?):"
        grep -v '^\[' "$log.program"
    fi
    rm -f "$log.program"
}

socket=brevant-seatless-$$
if start_weston headless-backend.so "$socket"; then
    stays_up "by display name" env WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$program"
    # An input method the user named cannot work without a seat either.
    stays_up "with QT_IM_MODULE=wayland" \
        env WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=wayland "$program"
    stays_up "on a handed-over socket" \
        run_on_handed_socket "$XDG_RUNTIME_DIR/$socket" env QT_QPA_PLATFORM=wayland "$program"
    # However the platform is named: on the command line, in any letter case, or the EGL one.
    stays_up "with -platform wayland" \
        env -u QT_QPA_PLATFORM WAYLAND_DISPLAY=$socket "$program" -platform wayland
    for name in WAYLAND Wayland wayland-egl; do
        stays_up "with QT_QPA_PLATFORM=$name" \
            env WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=$name "$program"
    done
    # Or second in a list, taken where X cannot start.
    stays_up "with QT_QPA_PLATFORM='xcb;wayland' and no X display" \
        env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM='xcb;wayland' "$program"
    stop_weston
fi

rm -f "$log"
finish
