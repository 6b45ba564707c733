#!/usr/bin/env bash
# scripts/run as a newcomer meets it. With no display it says what to do instead, before it
# installs or builds anything, and what it names is there: the setup profile it names asks for
# the packages that hold xvfb-run and the xauth it needs. With a display, a named platform or
# arguments for the program, it installs, builds and starts the program as usual. Runs the script
# in a copy of the tree whose setup and cmake only say that they were called, with a program that
# does the same, and once with the real program on a virtual X server of its own, whose window
# must appear and close on Escape.
#
#   run_script_test.sh SOURCE_DIR PROGRAM
set -u
src=$(realpath "$1")
program=$(realpath "$2")
. "$src/tests/system/checks.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tree=$work/tree
mkdir -p "$tree/scripts" "$tree/build" "$work/bin"
cp "$src/scripts/run" "$tree/scripts/run"
calls=$work/calls
cat >"$tree/scripts/setup" <<EOF
#!/bin/sh
echo "setup \$*" >>"$calls"
EOF
cat >"$work/bin/cmake" <<EOF
#!/bin/sh
echo "cmake \$*" >>"$calls"
EOF
cat >"$tree/build/brevant" <<EOF
#!/bin/sh
echo "brevant \$* on \${DISPLAY:-no display}" >>"$calls"
EOF
chmod +x "$tree/scripts/setup" "$work/bin/cmake" "$tree/build/brevant"

run() {  # environment changes, then the script's arguments; stderr to $work/err, status to $status
    : >"$calls"
    env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u QT_QPA_PLATFORM \
        PATH="$work/bin:$PATH" "$@" >/dev/null 2>"$work/err"
    status=$?
}

run bash "$tree/scripts/run"
check "no display: status" 1 "$status"
check "no display: nothing installed or built" "" "$(cat "$calls")"
check "no display: the first line says so" \
    "scripts/run: there is no display here to show Brevant on (DISPLAY and WAYLAND_DISPLAY are unset)." \
    "$(head -n 1 "$work/err")"
check_ok "no display: it names the setup profile" grep -q '^  scripts/setup headless ' "$work/err"
check_ok "no display: it names xvfb-run" grep -q '^  xvfb-run scripts/run ' "$work/err"
check_ok "no display: it names the page" grep -q '^  scripts/run web ' "$work/err"

# Where the program can show its window, or is asked for something that needs none.
started() {  # what, what the program is started with, then the environment and arguments
    local what=$1 expected=$2
    shift 2
    run "$@"
    check "$what: status" 0 "$status"
    check "$what: installs, configures, builds, starts" \
        "setup build|cmake -S . -B build|cmake --build build -j $(nproc) --target brevant|$expected" \
        "$(paste -sd'|' "$calls")"
}
started "a display (xvfb-run's)" "brevant  on :99" DISPLAY=:99 bash "$tree/scripts/run"
started "Wayland" "brevant  on no display" WAYLAND_DISPLAY=wayland-0 bash "$tree/scripts/run"
started "a named platform" "brevant  on no display" QT_QPA_PLATFORM=offscreen bash "$tree/scripts/run"
started "arguments for the program" "brevant --version on no display" \
    bash "$tree/scripts/run" --version

# The real program, started by the script on a display as xvfb-run gives one: its window appears,
# and Escape in its empty fields ends it with status 0.
cat >"$work/session" <<'SESSION'
#!/usr/bin/env bash
. "$2"
bash "$1" 2>/dev/null &
pid=$!
shown_or_ended() {
    window=$(xdotool search --onlyvisible --name '^Brevant$' 2>/dev/null | head -n 1)
    [ -n "$window" ] || ! kill -0 "$pid" 2>/dev/null
}
wait_until 120 shown_or_ended
if [ -z "$window" ]; then
    echo "no window named Brevant appeared" >&2
    kill "$pid" 2>/dev/null
    exit 1
fi
# No window manager runs here: give the window the keyboard the way one would. Escape again
# while it runs, in case the first came before the window took keys.
xdotool mousemove --window "$window" 40 40 windowfocus --sync "$window"
escaped() {
    ! kill -0 "$pid" 2>/dev/null || { xdotool key Escape; false; }
}
wait_until 60 escaped || { echo "Escape did not end the program" >&2; kill "$pid"; }
status=0
wait "$pid" || status=$?
exit "$status"
SESSION
rm "$tree/build/brevant"
ln -s "$program" "$tree/build/brevant"
run env LANGUAGE=en timeout 180 bash "$src/scripts/xvfb" bash "$work/session" "$tree/scripts/run" \
    "$src/tests/system/checks.sh"
check "the real program on a virtual X server: shown, then closed by Escape" 0 "$status"
check "the real program: installed, configured and built first" \
    "setup build|cmake -S . -B build|cmake --build build -j $(nproc) --target brevant" \
    "$(paste -sd'|' "$calls")"

# The profile it names, on a machine that has none of its packages, asks apt-get for the
# packages that hold xvfb-run and xauth here.
# realpath: where /bin comes before /usr/bin in PATH, dpkg knows the file by its /usr name only.
wanted=$(dpkg -S "$(realpath "$(command -v xvfb-run)")" "$(realpath "$(command -v xauth)")" |
    cut -d: -f1 | sort -u)
check_ok "the packages of xvfb-run and xauth are known here" test -n "$wanted"
cat >"$work/bin/dpkg-query" <<'EOF'
#!/bin/sh
exit 1
EOF
cat >"$work/bin/apt-get" <<EOF
#!/bin/sh
echo "apt-get \$*" >>"$calls"
EOF
cat >"$work/bin/sudo" <<'EOF'
#!/bin/sh
exec "$@"
EOF
chmod +x "$work/bin/dpkg-query" "$work/bin/apt-get" "$work/bin/sudo"
run bash "$src/scripts/setup" headless
check "scripts/setup headless: status" 0 "$status"
installed=$(sed -n 's/^apt-get install .*--no-install-recommends //p' "$calls" | tr ' ' '\n')
for package in $wanted; do
    check_ok "scripts/setup headless installs $package" grep -qx "$package" <<<"$installed"
done

finish
