#!/usr/bin/env bash
# Fails when a file below the given layer (src/engine, src/game...) includes against the arrows of docs/architecture.md.
set -euo pipefail
[ -d "$1" ] || exit 0

{ grep -rnE --include='*.h' --include='*.cpp' '^#include' "$1" || true; } | awk -F: '
BEGIN {
    count = split("app tools delivery content sdk ui services level people mission store hud menus offers events arena", order, " ")
    for (i = 1; i <= count; i++) rank[order[i]] = i
}
function refuse(why) { print $1 ":" $2 ": error: " why ": " $3; failed = 1 }
{
    split($1, from, "/")
    target = $3; sub(/^#include ["<]/, "", target); split(target, to, "/")
    if ($3 ~ /"/ && to[1] ~ /^(game|platform|bake|apps|tests)$/ && to[1] != from[2])
        refuse("a layer includes only itself and the engine")
    else if (from[2] == "game" && target ~ /^(SDL|GLES|EGL|AL\/|bt[A-Z]|Bullet|LinearMath|Recast|Detour|curl\/)/)
        refuse("the game reaches libraries only through the engine")
    else if (from[2] == "game" && to[1] == "game" && $1 ~ /\.h$/ && rank[to[2]] > rank[from[3]])
        refuse("a game header includes only its own folder or an earlier one")
}
END { exit failed }'
