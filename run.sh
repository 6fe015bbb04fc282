#!/usr/bin/env bash
# Builds the game and starts it. Without a server in deployment.json it plays against the sandbox, unless given
# --no-server. Every other option goes to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(realpath "$0")")
bin=$root/build/bin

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

(
    cd "$root"
    source scripts/setup.sh
    install_packages
    build release build zozi zozi-drive zozi-sandbox resources
)

if [[ -n ${wants_help:-} ]]; then
    "$bin/zozi" --help
    echo "run.sh itself also takes:"
    echo "  --no-server                 Start no sandbox: only the game against the robots can be played"
    exit
fi

if [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    echo "There is no display, so one offline hand is played without a window."
    mkdir -p "$root/build/shots"
    (cd "$root/build/shots" && "$bin/zozi-drive" --no-server --seed 3 <"$root/Tools/Drive/Scripts/offline-hand.txt")
    echo "The pictures are in $root/build/shots"
    exit
fi

if $wants_sandbox; then
    exec {sandbox_output}< <(exec "$bin/zozi-sandbox" --data "${XDG_DATA_HOME:-$HOME/.local/share}/zozi-sandbox")
    sandbox=$!
    trap 'kill "$sandbox" 2>/dev/null' EXIT
    read -r _ server <&"$sandbox_output"
    echo "No server is configured, so the game plays against the sandbox on $server."
    # The terms of service are the sandbox's own agreement; the other settings of deployment.json stay.
    deployment=$("$root/scripts/sandbox-deployment.sh" "$server" "$root/deployment.json" \
        "$root/build/sandbox-deployment.json")
    options+=(--server "$server" --deployment "$deployment")
fi

"$bin/zozi" "${options[@]}"
