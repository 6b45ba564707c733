# Pass/fail counting for the shell tests, sourced by each: check what expected actual, or
# check_ok what command...; finish prints the counts and gives the test's status.
passed=0
failed=0

fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

pass() {
    passed=$((passed + 1))
}

check() {  # what expected actual
    if [ "$2" = "$3" ]; then passed=$((passed + 1)); else fail "$1: expected '$2', got '$3'"; fi
}

check_ok() {  # what, then a command that must succeed
    local what=$1
    shift
    if "$@" >/dev/null 2>&1; then passed=$((passed + 1)); else fail "$what"; fi
}

finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}

# Waits for a condition, never for a set time: runs the command until it succeeds, and fails once
# the seconds are up. The deadline is for a program that is stuck, not for a slow machine.
wait_until() {  # seconds, then a command
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$end" ] || return 1
        sleep 0.05
    done
}
