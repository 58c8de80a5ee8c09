#!/usr/bin/env bash
# Kills the game at random moments while it plays and saves, and checks after each kill that the next start reads a
# save at least as far on as the last one read: tools/kill-test.sh [KILLS] (default 200). Also starts it once in a
# folder that cannot be written and checks that the save there stays as it was.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../build/${PRESET:-release}"
kills=${1:-200}
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
play=$folder/play.drive
printf 'win-all Avelin\n' >"$play"

progress() {
    echo progress | ./kelvora-drive --user-dir "$folder/user" --no-draw --set TestController.beCancleGuide=true |
        sed -n 's/^progress: //p'
}

fail() {
    echo "kill $1: $2" >&2
    grep -hiE 'savegame|unreadable|fault' "$folder"/user/*.log | tail -5 >&2 || true
    exit 1
}

last=(0 0)
RANDOM=1
for ((kill = 1; kill <= kills; ++kill)); do
    ./kelvora-drive --user-dir "$folder/user" --no-draw --seed "$kill" --set TestController.beCancleGuide=true "$play" \
        >/dev/null 2>&1 &
    pid=$!
    sleep "$((RANDOM % 4)).$((RANDOM % 10))"
    kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    read -r -a now <<<"$(progress)" || fail "$kill" "the game did not start after the kill"
    ((${#now[@]} == 2)) || fail "$kill" "the game did not start after the kill"
    if ((now[0] < last[0] || (now[0] == last[0] && now[1] < last[1]))); then
        fail "$kill" "the progress went back from ${last[*]} to ${now[*]}"
    fi
    if compgen -G "$folder/user/*.damaged*" >/dev/null; then fail "$kill" "a save was unreadable"; fi
    last=("${now[@]}")
    ((kill % 20)) || echo "$kill kills, progress ${last[*]}"
done

# A folder that cannot be written: the game plays, and the save is left as it was.
before=$(sha256sum "$folder/user/savegame.bin")
chmod -R a-w "$folder/user"
# Root writes anywhere, unless it gives up that right.
unprivileged=()
((EUID != 0)) || unprivileged=(setpriv --bounding-set -dac_override,-dac_read_search,-fowner --)
"${unprivileged[@]}" ./kelvora-drive --user-dir "$folder/user" --no-draw --set TestController.beCancleGuide=true "$play" >/dev/null 2>&1 &
pid=$!
sleep 3
kill -KILL "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
chmod -R u+w "$folder/user"
[[ $(sha256sum "$folder/user/savegame.bin") == "$before" ]] || fail read-only "the save changed in a read-only folder"
read -r -a now <<<"$(progress)"
[[ ${now[*]} == "${last[*]}" ]] || fail read-only "the progress reads ${now[*]} after the read-only run, not ${last[*]}"
echo "$kills kills and a read-only folder: no save lost, progress ${last[*]}"
