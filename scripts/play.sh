#!/usr/bin/env bash
# Starts the game built in BIN, as ./run.sh does once it has built it. Without a server in deployment.json it plays
# against the sandbox, unless given --no-server; every other option goes to the game. A sandbox that already runs over
# the sandbox's data folder is played against rather than started again, and it runs until the last game on it closes.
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

if $wants_sandbox; then
    # Stops the sandbox once this game and every other on it have closed.
    stop_sandbox() {
        exec {playing}>&-
        flock "$starting"
        if flock -n -x "$data/games.lock" true; then
            kill "$sandbox" 2>/dev/null || true
            wait_until_gone
            return
        fi
        echo "The sandbox goes on for the other games on it, and stops once they have closed."
        flock -u "$starting"
        (
            exec {starting}>&- {sandbox_output}<&-
            while flock -x "$data/games.lock" true; do
                exec {starting}>>"$data/start.lock"
                flock "$starting"
                if flock -n -x "$data/games.lock" true; then
                    [[ /proc/$sandbox/exe -ef $bin/zozi-sandbox ]] && kill "$sandbox"
                    wait_until_gone
                    exit
                fi
                exec {starting}>&-
            done
        ) &
    }

    # Bounded: a sandbox that does not stop is left to its owner.
    wait_until_gone() {
        for ((tries = 0; tries < 100; tries++)); do
            flock -n "$lock" true && return
            sleep 0.1
        done
    }

    data=${XDG_DATA_HOME:-$HOME/.local/share}/zozi-sandbox
    mkdir -p "$data"
    # Held while a game finds or starts the sandbox, or while the game that started it decides whether to stop it.
    exec {starting}>>"$data/start.lock"
    # Held, shared, by every game that plays against the sandbox.
    exec {playing}>>"$data/games.lock"
    flock "$starting"
    flock -s "$playing"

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
        exec {sandbox_output}< <(exec setsid "$bin/zozi-sandbox" --data "$data" {starting}>&- {playing}>&-)
        sandbox=$!
        trap 'stop_sandbox' EXIT
        read -r _ server <&"$sandbox_output"
        echo "No server is configured, so the game plays against the sandbox on $server."
    fi
    # The terms of service are the sandbox's own agreement; the other settings of deployment.json stay. Written while
    # no other game is starting, so that none reads it half written.
    deployment=$("$root/scripts/sandbox-deployment.sh" "$server" "$root/deployment.json" \
        "$(dirname "$bin")/sandbox-deployment.json")
    flock -u "$starting"
    options+=(--server "$server" --deployment "$deployment")
fi

"$bin/zozi" "${options[@]}"
