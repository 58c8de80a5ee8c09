#!/usr/bin/env bash
# Installs what is missing, builds the game and plays it. Flags go to the game: ./run.sh --help
set -euo pipefail
checkout=$(dirname "$(readlink -f "$0")")

# In a subshell, so that paths in the flags stay relative to where the player is.
(
    cd "$checkout"
    source tools/setup.sh
    install_packages tools/packages.txt
    build release kelvora content
) >&2
exec "$checkout/build/release/kelvora" "$@"
