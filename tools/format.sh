#!/usr/bin/env bash
# Formats the C++ and Jsonnet sources. With --check it changes nothing, and fails if a file is not formatted.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
install_packages tools/packages-format.txt

cpp() { find apps src tests \( -name '*.h' -o -name '*.cpp' \) -print0; }
jsonnet() { find assets tests \( -name '*.jsonnet' -o -name '*.libsonnet' \) -print0; }

if [[ ${1:-} == --check ]]; then
    cpp | xargs -0 -r -n 64 -P "$(nproc)" clang-format-16 --dry-run --Werror
    jsonnet | xargs -0 -r -n 1 -P "$(nproc)" sh -c 'jsonnetfmt --test "$0" || { echo "$0: not formatted"; exit 1; }'
else
    cpp | xargs -0 -r -n 64 -P "$(nproc)" clang-format-16 -i
    jsonnet | xargs -0 -r jsonnetfmt -i
fi
