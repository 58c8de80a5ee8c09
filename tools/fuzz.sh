#!/usr/bin/env bash
# Fuzzes the readers of what comes from outside the program: tools/fuzz.sh [SECONDS [NAME...]] runs each fuzzer
# (save, preferences, manifest, bundle, rank-answer, picture) for SECONDS (default 600), all at once, from seeds made
# of real files. Needs the release build for the seeds; builds the fuzzers with clang in build/sanitize. What a fuzzer
# finds is left in build/sanitize/fuzz/NAME/ as crash-*, leak-*, timeout-* or oom-*: turn each into a regression test.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source tools/setup.sh
seconds=${1:-600}
shift || true
names=("$@")
((${#names[@]})) || names=(save preferences manifest bundle rank-answer picture)
[[ -x build/release/kelvora-drive ]] || { echo "build the release preset first" >&2; exit 1; }
build sanitize "${names[@]/%/-fuzzer}"

work=build/sanitize/fuzz
seed_user=$(mktemp -d)
trap 'rm -rf "$seed_user"' EXIT
(cd build/release && printf 'profile fixtures/Profiles/Rested.json\nwait 2\n' |
    ./kelvora-drive --mount fixtures --no-draw --user-dir "$seed_user" >/dev/null)

seed() {
    mkdir -p "$work/$1/corpus"
    cp "${@:2}" "$work/$1/corpus/" 2>/dev/null || true
}
seed save "$seed_user"/savegame.bin*
seed preferences "$seed_user"/preferences.json*
seed manifest build/release/content/Bundles/Manifest
seed bundle $(find build/release/remote/host -type f -size -64k | head -4)
mkdir -p "$work/rank-answer/corpus"
echo '{"code":0,"data":{"data":[{"uid":"7","nickname":"A","rank":1,"score":3950,"score_ext":2}]},"myRank":{"uid":"9","rank":120,"score":"480"}}' \
    >"$work/rank-answer/corpus/list"
echo '{"code":0,"data":{"score":61,"score_ext":3}}' >"$work/rank-answer/corpus/upload"

seed picture $(find build/release/content -name '*.png' -size -8k | head -8)

failed=0
for name in "${names[@]}"; do
    (cd "$work/$name" && "../../$name-fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 corpus \
        >log 2>&1) &
done
wait || failed=1
for name in "${names[@]}"; do
    found=$(find "$work/$name" -maxdepth 1 \( -name 'crash-*' -o -name 'leak-*' -o -name 'timeout-*' -o -name 'oom-*' \) |
        wc -l)
    runs=$(grep -oE '#[0-9]+' "$work/$name/log" | tail -1)
    echo "$name: ${runs:-no} runs, $found findings"
    ((found == 0)) || failed=1
done
exit "$failed"
