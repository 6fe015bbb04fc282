#!/usr/bin/env bash
# The deployment settings of a game that plays against the sandbox on HOST:PORT: those of SETTINGS, when the file
# exists, with the terms of service on the sandbox's own agreement, written to OUT. Prints the file for the game's
# --deployment: OUT, or SETTINGS itself when it holds no settings object, so that the game says what is wrong with it.
# Usage: sandbox-deployment.sh HOST:PORT SETTINGS OUT
set -euo pipefail
server=$1 settings=$2 out=$3

contract="http://$server/site/contract.html"
if [[ ! -e $settings ]]; then
    jq -n --arg contract "$contract" '{CONTRACT_LINK: $contract}' >"$out"
elif jq -es 'length == 1 and (first | type == "object")' "$settings" >/dev/null 2>&1; then
    jq --arg contract "$contract" '. + {CONTRACT_LINK: $contract}' "$settings" >"$out"
else
    out=$settings
fi
echo "$out"
