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
