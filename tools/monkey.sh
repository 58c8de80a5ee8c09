#!/usr/bin/env bash
# Random play over many seeds and save states: tools/monkey.sh [SEEDS [ACTIONS [FIRST]]] runs SEEDS games (default 8)
# of ACTIONS actions each (default 12500), from seed FIRST on (default 1), split into stretches between restarts hours
# apart. Each seed starts from
# another saved state. PRESET=sanitize runs it under the sanitizers. Stops at the first seed that fails.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
preset=${PRESET:-release}
seeds=${1:-8}
actions=${2:-12500}
first=${3:-1}
[[ -x build/$preset/kelvora-drive ]] || { echo "build build/$preset/kelvora-drive first" >&2; exit 1; }
# Where the scenarios run, so that the fixtures' profiles are found.
cd "build/$preset"
states=("" Recruit Rested Drained)

for ((seed = first; seed < first + seeds; ++seed)); do
    script=$(mktemp)
    state=${states[seed % ${#states[@]}]}
    [[ -z $state ]] || echo "profile fixtures/Profiles/$state.json" >>"$script"
    RANDOM=$seed
    for ((left = actions, stretch = 0; left > 0; ++stretch)); do
        count=$((200 + RANDOM % 800))
        ((count < left)) || count=$left
        echo "monkey $((seed * 1000 + stretch)) $count" >>"$script"
        echo "restart $((RANDOM % 30))" >>"$script"
        left=$((left - count))
    done
    echo "seed $seed, ${state:-a new profile}, $actions actions"
    if ! ./kelvora-drive --mount fixtures --no-draw --seed "$seed" "$script" >"$script.log" 2>&1; then
        tail -20 "$script.log"
        echo "seed $seed failed; its script is $script" >&2
        exit 1
    fi
    grep -c '^monkey:' "$script.log" | xargs printf '  %s stretches played\n'
    rm -f "$script" "$script.log"
done
