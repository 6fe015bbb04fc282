#!/usr/bin/env bash
# Builds the game and starts it. Without a server in deployment.json it plays against the sandbox, unless given
# --no-server. Every other option goes to the game: see ./run.sh --help.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

(
    cd "$root"
    source scripts/setup.sh
    install_packages
    build release build zozi zozi-drive zozi-sandbox resources
)

exec "$root/scripts/play.sh" "$root/build/bin" "$@"
