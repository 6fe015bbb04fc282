#!/usr/bin/env bash
# Starts the game built in BIN, as ./run.sh does once it has built it. Without a server in deployment.json it plays
# against the sandbox, unless given --no-server; every other option goes to the game. A sandbox that already runs over
# the sandbox's data folder is played against rather than started again; one started here stops by itself once no game
# plays against it, however the games ended. Each game holds its data folder for itself: without --data, one started
# while another plays is another player, with a data folder of its own beside the first one's.
# Without a display the driver plays one offline hand with the same options, and leaves its pictures in BIN/../shots.
# Usage: play.sh BIN [OPTION...]
set -euo pipefail
root=$(dirname "$(dirname "$(realpath "$0")")")
bin=$(realpath "$1")
shift

wants_sandbox=true
options=()
for option in "$@"; do
    case $option in
        --no-server | --server | --server=* | --deployment | --deployment=* | -h | --help) wants_sandbox=false ;;&
        -h | --help) wants_help=true ;;&
        --data | --data=*) has_data=true ;;&
        --no-server) ;;
        *) options+=("$option") ;;
    esac
done
if grep -Eqs '"SERVER_HOST"[[:space:]]*:[[:space:]]*"[^"]' "$root/deployment.json"; then wants_sandbox=false; fi

if [[ -n ${wants_help:-} ]]; then
    "$bin/zozi" --help
    echo "run.sh itself also takes:"
    echo "  --no-server                 Start no sandbox: only the game against the robots can be played"
    exit
fi

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    echo "There is no display, so one offline hand is played without a window."
    # The hand is played without a server, so a server given is of no use to it; the driver takes the other options.
    offline=()
    for ((at = 0; at < ${#options[@]}; at++)); do
        case ${options[at]} in
            --server) at=$((at + 1)) && echo "--server is left out: the hand is played offline." ;;
            --server=*) echo "--server is left out: the hand is played offline." ;;
            *) offline+=("${options[at]}") ;;
        esac
    done
    shots=$(dirname "$bin")/shots
    mkdir -p "$shots"
    sed "s|^shot |shot $shots/|" "$root/Tools/Drive/Scripts/offline-hand.txt" |
        "$bin/zozi-drive" --no-server --seed 3 "${offline[@]}"
    echo "The pictures are in $shots"
    exit
fi

if [[ -z ${has_data:-} ]]; then
    # The first game plays from the game's own default folder, and each one started while others play from the first
    # free folder beside it. Chosen under a lock, which is let go once the game holds its folder (it then writes its
    # process id into the folder's lock), or once this script has ended: two games started at once choose apart.
    shared=${XDG_DATA_HOME:-$HOME/.local/share}
    first=$shared/zozi
    mkdir -p "$first"
    exec {choosing}>>"$first/choosing.lock"
    if ! flock -n "$choosing"; then
        echo "Another game is starting, so this one waits until that one has taken its data folder."
        flock "$choosing"
    fi
    folder=$first
    for ((player = 2; ; player++)); do
        flock -n "$folder/zozi.lock" truncate -s 0 "$folder/zozi.lock" && break
        ((player <= 100)) || { echo "Every data folder beside $first is taken." >&2 && exit 1; }
        folder=$shared/zozi-$player
        mkdir -p "$folder"
    done
    if [[ $folder != "$first" ]]; then
        echo "Another game plays from $first, so this one plays as another player, from $folder."
    fi
    options+=(--data "$folder")
    script=$$
    (
        while [[ ! -s $folder/zozi.lock ]] && kill -0 "$script" 2>/dev/null; do sleep 0.1; done
    ) </dev/null >/dev/null 2>&1 &
    exec {choosing}>&-
fi

if $wants_sandbox; then
    # The game, and every program that it starts, holds the games' lock until it ends; a sandbox started here stops by
    # itself once none has held it for a second.
    leave_sandbox() {
        exec {playing}>&-
        if ! flock -w 1 -x "$data/games.lock" true; then
            echo "The sandbox goes on for the other games on it, and stops once they have closed."
        fi
    }

    data=${XDG_DATA_HOME:-$HOME/.local/share}/zozi-sandbox
    mkdir -p "$data"
    # Held while a game finds or starts the sandbox.
    exec {starting}>>"$data/start.lock"
    # Held, shared, by every game that plays against the sandbox.
    exec {playing}>>"$data/games.lock"
    flock "$starting"
    flock -s "$playing"
    trap 'leave_sandbox' EXIT

    # The sandbox holds its own lock on the folder, and writes its addresses into it once it serves.
    lock=$data/sandbox.lock
    if [[ -e $lock ]] && ! flock -n "$lock" true; then
        for ((tries = 0; tries < 100; tries++)); do
            server=$(sed -n 's/^web //p' "$lock")
            [[ -n $server ]] && break
            sleep 0.1
        done
        [[ -n $server ]] || { echo "A sandbox holds $data but does not say where it serves." >&2 && exit 1; }
        echo "A sandbox already runs over $data, so the game plays against it on $server."
    else
        # A session of its own, so that an interrupt of this game leaves it to the others that play against it.
        exec {sandbox_output}< <(exec setsid "$bin/zozi-sandbox" --data "$data" --until-games-leave "$data/games.lock" \
            {starting}>&- {playing}>&-)
        read -r _ server <&"$sandbox_output"
        exec {sandbox_output}<&-
        echo "No server is configured, so the game plays against the sandbox on $server."
    fi
    # The terms of service are the sandbox's own agreement; the other settings of deployment.json stay. Written while
    # no other game is starting, so that none reads it half written.
    deployment=$("$root/scripts/sandbox-deployment.sh" "$server" "$root/deployment.json" \
        "$(dirname "$bin")/sandbox-deployment.json")
    flock -u "$starting"
    exec {starting}>&-
    options+=(--server "$server" --deployment "$deployment")
fi

"$bin/zozi" "${options[@]}"
