#!/usr/bin/env bash
# Fails when a file below the given layer (src/engine, src/game...) includes against the arrows of docs/architecture.md.
# The game's folders take their order from the list in that page that follows "form no cycle": a game header includes
# only its own folder or an earlier one, so the headers of the folders form no cycle.
set -euo pipefail
[ -d "$1" ] || exit 0
checkout=$(dirname "$(readlink -f "$0")")/..

order=$(awk '/form no cycle:/ { list = 1; next } list && /^$/ { if (seen) exit; next } list { seen = 1; print }' \
    "$checkout/docs/architecture.md" | grep -oE '`[a-z]+`' | tr -d '`' | tr '\n' ' ')
for folder in "$checkout"/src/game/*/; do
    folder=$(basename "$folder")
    [[ " $order " == *" $folder "* ]] || {
        echo "docs/architecture.md: error: the order of the game's folders leaves out $folder" >&2
        exit 1
    }
done

{ grep -rnE --include='*.h' --include='*.cpp' '^#include' "$1" || true; } | awk -F: -v order="$order" '
BEGIN {
    count = split(order, folders, " ")
    for (i = 1; i <= count; i++) rank[folders[i]] = i
}
function refuse(why) { print $1 ":" $2 ": error: " why ": " $3; failed = 1 }
{
    split($1, from, "/")
    target = $3; sub(/^#include ["<]/, "", target); split(target, to, "/")
    if ($3 ~ /"/ && to[1] ~ /^(game|platform|bake|apps|tests)$/ && to[1] != from[2])
        refuse("a layer includes only itself and the engine")
    else if (from[2] == "game" && target ~ /^(SDL|GLES|EGL|AL\/|bt[A-Z]|Bullet|LinearMath|Recast|Detour|curl\/)/)
        refuse("the game reaches libraries only through the engine")
    else if (from[2] == "game" && !(from[3] in rank))
        refuse("a game file belongs in a folder of the order")
    else if (from[2] == "game" && to[1] == "game" && !(to[2] in rank))
        refuse("a game file includes only from folders of the order")
    else if (from[2] == "game" && to[1] == "game" && $1 ~ /\.h$/ && rank[to[2]] > rank[from[3]])
        refuse("a game header includes only its own folder or an earlier one")
}
END { exit failed }'
