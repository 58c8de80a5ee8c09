#!/usr/bin/env bash
# Runs a sanitized test program: tools/sanitized-test.sh PROGRAM [ARGUMENTS...]. The leak checker stops the process
# once its tests have ended to look for leaks, and its own tracer can die doing so: it prints "LeakSanitizer has
# encountered a fatal error" and the run fails although no test failed and nothing was found. Only then does the
# program run again; when the tracer dies a second time, a third run checks all but leaks and says so, in its output
# and, when it passes, in the file that KELVORA_LEAKS_UNCHECKED names, where CI reads it. A failed test, a leak report
# or any other sanitizer finding is never run again.
set -uo pipefail
output=$(mktemp)
trap 'rm -f "$output"' EXIT
tracer_died() {
    grep -q 'LeakSanitizer has encountered a fatal error' "$output" && grep -q '^\[       OK \]' "$output" &&
        ! grep -qE '^\[  FAILED  \]|ERROR: [A-Za-z]+Sanitizer|runtime error:|^leak check:' "$output"
}
for attempt in 1 2 3; do
    if ((attempt == 3)); then
        echo "sanitized-test: the leak checker died twice; this run checks everything but leaks"
        ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" "$@" >"$output" 2>&1
    else
        "$@" >"$output" 2>&1
    fi
    status=$?
    cat "$output"
    if ((attempt == 3 && status == 0)) && [[ -n ${KELVORA_LEAKS_UNCHECKED:-} ]]; then
        echo "${1##*/} ${*:2}${GTEST_SHARD_INDEX:+ (shard $((GTEST_SHARD_INDEX + 1)) of ${GTEST_TOTAL_SHARDS:-?})}" \
            >>"$KELVORA_LEAKS_UNCHECKED"
    fi
    if ((status == 0 || attempt == 3)) || ! tracer_died; then
        exit "$status"
    fi
    echo "sanitized-test: no test failed but the leak checker itself died; running once more"
done
