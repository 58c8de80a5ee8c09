#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Flags go to ctest: ./test.sh -R Save
# PRESET=dev or PRESET=sanitize picks another build.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/setup.sh
preset=${PRESET:-release}

install_packages tools/packages.txt
[[ $preset != sanitize ]] || install_packages tools/packages-sanitize.txt
rm -f "build/$preset/leaks-unchecked.txt"
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
report_unchecked_leaks "$preset"
