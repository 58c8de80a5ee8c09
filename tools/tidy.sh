#!/usr/bin/env bash
# Runs clang-tidy with the checkout's .clang-tidy over the sources of src/ and apps/, one jumbo batch at a time, in the
# sanitize build (clang's), which it configures if need be. tools/tidy.sh [PATTERN] checks only the batches whose name
# holds PATTERN, such as src-game-mission. Fails if a warning is left. The whole tree takes about ten minutes at three
# jobs. JOBS=N runs N at a time.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
install_packages tools/packages-sanitize.txt tools/packages-tidy.txt
[[ -f build/sanitize/build.ninja ]] || cmake --preset sanitize --log-level=WARNING
# A batch reads the precompiled header of its layer.
cmake --build build/sanitize --target $(printf 'CMakeFiles/%s.dir/cmake_pch.hxx.pch ' engine game platform bake) >/dev/null

log=$(mktemp)
trap 'rm -f "$log"' EXIT
find build/sanitize/batches -name "${1:+*}${1:-}*.cpp" | grep -E '/(src|apps)-' | sort |
    xargs -r -n 1 -P "${JOBS:-$(nproc)}" clang-tidy-16 -p build/sanitize --quiet --warnings-as-errors='*' >"$log" 2>/dev/null ||
    true
# A header's warnings come once for every batch that includes it.
if grep -E '(warning|error):' "$log" | sort -u | grep .; then
    echo "clang-tidy: the warnings above are left" >&2
    exit 1
fi
echo "clang-tidy: no warnings"
