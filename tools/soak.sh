#!/usr/bin/env bash
# Plays missions in a row, drawn, and checks that memory, GL objects and the engine's objects stay flat:
# tools/soak.sh [MISSIONS] (default 100) cycles through a mission of each city. After the first round has filled the
# caches, none of them may keep growing: the last reading may exceed the one after the first round by at most 5 %
# each. Each round spawns other people and cars, so all go up and down a little.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../build/${PRESET:-release}"
missions=${1:-100}
levels=(Avelin_Normal_6 Dunmara_Normal_3 Lumen_Normal_2 Norvask_Normal_4 Avelin_Normal_29)
script=$(mktemp)
output=$(mktemp)
trap 'rm -f "$script" "$output"' EXIT
for ((mission = 0; mission < missions; ++mission)); do
    level=${levels[mission % ${#levels[@]}]}
    printf 'arm %s\nplay %s\nwin\nmemory\n' "$level" "$level" >>"$script"
done
pattern='^memory: \([0-9]*\) MiB, peak \([0-9]*\) MiB, \([0-9]*\) GL objects.*, \([0-9]*\) MiB of it allocated, '
pattern+='\([0-9]*\) engine objects$'
./kelvora-drive --mount fixtures --draw-all --set TestController.beCancleGuide=true "$script" >"$output"
readings=$(sed -n "s/$pattern/\1 \2 \3 \4 \5/p" "$output")
awk -v round=${#levels[@]} 'NR % round == 0 {
    printf "  after %d missions: %s MiB (%s MiB allocated), %s GL objects, %s engine objects\n", NR, $1, $4, $3, $5
}' <<<"$readings"
read -r first_mib _ first_gl _ first_objects <<<"$(sed -n "${#levels[@]}p" <<<"$readings")"
read -r last_mib peak_mib last_gl _ last_objects <<<"$(tail -1 <<<"$readings")"
echo "$missions missions: after the first round $first_mib MiB, $first_gl GL objects and $first_objects engine" \
    "objects, at the end $last_mib MiB, $last_gl GL objects and $last_objects engine objects, peak $peak_mib MiB"
((last_gl * 100 <= first_gl * 105)) || { echo "the GL objects keep growing" >&2; exit 1; }
((last_objects * 100 <= first_objects * 105)) || { echo "the engine objects keep growing" >&2; exit 1; }
# Where the allocated memory lay after each mission, to find the mission after which it grew and what grew.
((last_mib * 100 <= first_mib * 105)) || {
    echo "the memory keeps growing; after each mission:" >&2
    awk '/^heap: / { print "  " ++mission ": " substr($0, 7) }' "$output" >&2
    exit 1
}
