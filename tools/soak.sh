#!/usr/bin/env bash
# Plays missions in a row, drawn, and checks that memory and GL objects stay flat: tools/soak.sh [MISSIONS] (default
# 100) cycles through a mission of each city. After the first round has filled the caches, neither the live GL
# objects nor the memory in use may keep growing: the last reading may exceed the one after the first round by at
# most 5 % each. Each round spawns other people and cars, so both go up and down a little.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../build/${PRESET:-release}"
missions=${1:-100}
levels=(Avelin_Normal_6 Dunmara_Normal_3 Lumen_Normal_2 Norvask_Normal_4 Avelin_Normal_29)
script=$(mktemp)
trap 'rm -f "$script"' EXIT
for ((mission = 0; mission < missions; ++mission)); do
    level=${levels[mission % ${#levels[@]}]}
    printf 'arm %s\nplay %s\nwin\nmemory\n' "$level" "$level" >>"$script"
done
readings=$(./kelvora-drive --mount fixtures --draw-all --set TestController.beCancleGuide=true "$script" |
    sed -n 's/^memory: \([0-9]*\) MiB, peak \([0-9]*\) MiB, \([0-9]*\) GL objects.*/\1 \2 \3/p')
awk -v round=${#levels[@]} 'NR % round == 0 { printf "  after %d missions: %s MiB, %s GL objects\n", NR, $1, $3 }' \
    <<<"$readings"
read -r first_mib _ first_gl <<<"$(sed -n "${#levels[@]}p" <<<"$readings")"
read -r last_mib peak_mib last_gl <<<"$(tail -1 <<<"$readings")"
echo "$missions missions: after the first round $first_mib MiB and $first_gl GL objects, at the end $last_mib MiB" \
    "and $last_gl GL objects, peak $peak_mib MiB"
((last_gl * 100 <= first_gl * 105)) || { echo "the GL objects keep growing" >&2; exit 1; }
((last_mib * 100 <= first_mib * 105)) || { echo "the memory keeps growing" >&2; exit 1; }
