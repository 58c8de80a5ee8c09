#!/usr/bin/env bash
# Runs a sanitized test program: tools/sanitized-test.sh PROGRAM [ARGUMENTS...]. The leak checker stops the process at
# exit to look for leaks, and its own tracer can die doing so: it prints "LeakSanitizer has encountered a fatal error"
# and the run fails although every test had passed and nothing was found. Only then does the program run once more.
# A failed test, a leak report or any other sanitizer finding is never run again.
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2; do
    "$@" >"$output" 2>&1
    status=$?
    cat "$output"
    if ((status == 0 || attempt == 2)) || ! grep -q 'LeakSanitizer has encountered a fatal error' "$output" ||
        ! grep -q '^\[  PASSED  \]' "$output" || grep -qE '^\[  FAILED  \]|ERROR: [A-Za-z]+Sanitizer|runtime error:' "$output"; then
        exit "$status"
    fi
    echo "sanitized-test: every test passed but the leak checker itself failed at exit; running once more"
done
