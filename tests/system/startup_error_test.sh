#!/usr/bin/env bash
# The program started where the window system cannot come up. With no display at all it says so
# in one line whose hint runs the program as it was started; for any other failure it passes on
# what Qt said and ends with one line of its own. Either says it in the user's language. Always
# exit status 1, never a core dump. Asked only for its help or version, it answers with no display
# at all, or says that the answer could not be written and exits 1. Where Qt does come up, its
# warnings pass through.
set -u
program=$(realpath "$1")
version=$2
. "$(dirname "$0")/checks.sh"
out=$(mktemp)
trap 'rm -f "$out"' EXIT

check_run() {  # what, then a command that must succeed; a failure shows what the program said
    local what=$1
    shift
    if "$@"; then pass; else fail "$what"; cat "$out"; fi
}

run() {  # environment changes, then the command; its stderr goes to $out, its status to $status
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE "$@" >/dev/null 2>"$out"
    status=$?
}

hint='cannot open a display; set DISPLAY or WAYLAND_DISPLAY, or run it on a virtual X server'

run "$program"
check_run "no display: status 1, not $status" test "$status" -eq 1
check_run "no display: one line, naming the program by its path" \
    test "$(cat "$out")" = "brevant: $hint: xvfb-run $program"

run PATH="$(dirname "$program"):$PATH" brevant
check_run "no display, from PATH: status 1, not $status" test "$status" -eq 1
check_run "no display, from PATH: the hint runs it by name" \
    test "$(cat "$out")" = "brevant: $hint: xvfb-run brevant"

# In the user's language.
run LANGUAGE=de LC_ALL=de_DE.UTF-8 "$program"
check_run "no display, in German: status 1, not $status" test "$status" -eq 1
check_run "no display, in German: the line is German" test "$(cat "$out")" = \
    "brevant: Es kann keine Anzeige geöffnet werden; setzen Sie DISPLAY oder WAYLAND_DISPLAY, oder starten Sie das Programm auf einem virtuellen X-Server: xvfb-run $program"

# A failure to start that is not a missing display: what Qt said, then the program's own line.
cannot_start() {  # what, what Qt's words must name, then the environment
    local what=$1 named=$2
    shift 2
    run "$@" timeout 60 "$program"
    check_run "$what: status 1, not $status" test "$status" -eq 1
    check_run "$what: Qt's reason comes first" grep -q -- "$named" "$out"
    check_run "$what: the program's line comes last" \
        test "$(tail -n 1 "$out")" = "brevant: cannot start the window system"
    check_run "$what: no hint about setting a display" test "$(grep -c 'set DISPLAY' "$out")" -eq 0
}
cannot_start "unreachable display" 'could not connect to display :97' DISPLAY=:97
cannot_start "unknown platform" 'nosuchplatform' DISPLAY=:97 QT_QPA_PLATFORM=nosuchplatform
# Platforms that come up without a screen, or with one nobody can see, would abort or wait.
cannot_start "a framebuffer that is none" 'linuxfb: Failed to initialize screen' \
    QT_QPA_PLATFORM=linuxfb:fb=/dev/null
if [ ! -e /dev/dri ]; then
    cannot_start "EGL with no graphics device" 'Could not find DRM device' QT_QPA_PLATFORM=eglfs
fi
taken_port='
import os, socket, sys
s = socket.socket()
s.bind(("127.0.0.1", 0))
s.listen()
os.set_inheritable(s.fileno(), True)
os.execvpe(sys.argv[1], sys.argv[1:],
           dict(os.environ, QT_QPA_PLATFORM="vnc:port=%d" % s.getsockname()[1]))
'
cannot_start "a VNC port already taken" 'QVncServer could not connect' \
    /usr/bin/python3 -c "$taken_port"
# A handed-over Wayland connection that is none: the socket's other end shut, a server of another
# protocol that answers and hangs up, a peer that never answers, a file that is no socket, a
# descriptor that is not open, and no number at all. Whatever Qt makes of it, the program's line
# comes last.
handed='
import os, socket, sys
kind, program = sys.argv[1], sys.argv[2:]
fd = kind
if kind in ("shut", "other", "silent"):
    a, b = socket.socketpair()
    if kind == "shut":
        b.close()
    elif os.fork() == 0:
        a.close()
        if kind == "other":
            b.sendall(b"HTTP/1.1 400 Bad Request\r\n\r\n")
        else:
            while b.recv(4096):
                pass
        os._exit(0)
    b.close()
    fd = a.fileno()
    os.set_inheritable(fd, True)
elif kind == "file":
    fd = os.open("/dev/null", os.O_RDONLY)
os.execvpe(program[0], program, dict(os.environ, WAYLAND_SOCKET=str(fd)))
'
not_wayland() {  # what, the kind of socket, then the environment
    local what=$1 kind=$2
    shift 2
    run QT_QPA_PLATFORM=wayland "$@" timeout 60 /usr/bin/python3 -c "$handed" "$kind" "$program"
    check_run "$what: status 1, not $status" test "$status" -eq 1
    check_run "$what: the program says so last" \
        test "$(tail -n 1 "$out")" = "brevant: cannot start the window system"
}
# Qt's own Wayland client, left to it, ends this one two ways as the timing falls.
for attempt in $(seq 20); do
    not_wayland "a socket whose other end is shut (try $attempt)" shut
done
not_wayland "a socket to a server of another protocol" other
not_wayland "a socket that never answers" silent
not_wayland "a file that is no socket" file
not_wayland "a descriptor that is not open" 99
not_wayland "no descriptor at all" x
# Where the platforms named go on past Wayland, Qt takes the next one, and the program waits.
run QT_QPA_PLATFORM='wayland;offscreen' /usr/bin/python3 -c "$handed" shut timeout 5 "$program"
check_run "a shut socket, then offscreen: still running after five seconds (status $status)" \
    test "$status" -eq 124
check_run "a shut socket, then offscreen: Qt tried Wayland first" grep -q 'wl_display' "$out"

# --help and --version answer without a display, and leave the window system alone.
run "$program" --version
check_run "--version: status 0, not $status" test "$status" -eq 0
check_run "--version: the program's name and version" \
    test "$("$program" --version 2>/dev/null)" = "brevant $version"
run "$program" --help
check_run "--help: status 0, not $status" test "$status" -eq 0
help=$("$program" --help 2>/dev/null)
check_run "--help: tells the keys" grep -q 'Alt+L' <<<"$help"
check_run "-h: the same as --help" test "$("$program" -h 2>/dev/null)" = "$help"
# The first of them is answered, and only it.
check_run "--version --help: the version only" \
    test "$("$program" --version --help 2>/dev/null)" = "brevant $version"
check_run "--help --version: the help only" test "$("$program" --help --version 2>/dev/null)" = "$help"

# Output that cannot be written is no answer: the program says so, in the user's language, and
# exits 1.
# (French puts a no-break space before its colon.)
while IFS='|' read -r language line; do
    for asked in --help --version; do
        env -u DISPLAY -u WAYLAND_DISPLAY LANGUAGE="$language" LC_ALL="$language.UTF-8" \
            "$program" "$asked" >/dev/full 2>"$out"
        status=$?
        check_run "$asked to a full disk ($language): status 1, not $status" test "$status" -eq 1
        check_run "$asked to a full disk ($language): says so" test "$(cat "$out")" = "brevant$line"
    done
done <<'LINES'
en|: cannot write to the standard output
de|: In die Standardausgabe kann nicht geschrieben werden
fr| : impossible d’écrire sur la sortie standard
es|: no se puede escribir en la salida estándar
it|: impossibile scrivere sullo standard output
pt_BR|: não é possível escrever na saída padrão
nl|: kan niet naar de standaarduitvoer schrijven
pl|: nie można zapisać na standardowe wyjście
LINES

# Up and running: Qt's warnings while it starts reach the user as they come, and the dialog
# waits until it is told to stop.
env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u XDG_RUNTIME_DIR \
    QT_QPA_PLATFORM=offscreen "$program" >/dev/null 2>"$out" &
pid=$!
warned_or_ended() { grep -q 'XDG_RUNTIME_DIR not set' "$out" || ! kill -0 "$pid" 2>/dev/null; }
wait_until 120 warned_or_ended
check_run "a warning while starting: it passes through" grep -q 'XDG_RUNTIME_DIR not set' "$out"
kill -TERM "$pid" 2>/dev/null
wait "$pid"
status=$?
check_run "a warning while starting: still running until told to stop (status $status)" \
    test "$status" -eq 143

finish
