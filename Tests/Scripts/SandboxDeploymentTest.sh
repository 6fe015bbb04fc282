#!/usr/bin/env bash
# The settings with which ./run.sh plays against the sandbox: its agreement behind the terms of service, whatever the
# project's deployment.json says of them, everything else of that file kept, and a broken file left for the game to
# report.
# Usage: SandboxDeploymentTest.sh SCRIPT ZOZI-DRIVE
set -uo pipefail
script=$1 drive=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
failed=0 passed=0

# check NAME EXPECTED ACTUAL
check() {
    if [[ $2 == "$3" ]]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "$1: expected [$2], got [$3]"
    fi
}

agreement=http://127.0.0.1:4321/site/contract.html
out=$folder/out.json

# No deployment.json at all.
check "no file: the file read" "$out" "$("$script" 127.0.0.1:4321 "$folder/missing.json" "$out")"
check "no file: the settings" "{\"CONTRACT_LINK\":\"$agreement\"}" "$(jq -c . "$out")"
"$drive" --no-server --deployment "$out" </dev/null
check "no file: the game reads them" 0 $?

# A copy of the example, with its stand-in link and no server.
cat >"$folder/copied.json" <<'EOF'
{"SERVER_HOST": "", "CONTRACT_LINK": "https://example.com/zozi/contract.html", "PRODUCT_NAME": "牌友"}
EOF
check "copied example: the file read" "$out" "$("$script" 127.0.0.1:4321 "$folder/copied.json" "$out")"
check "copied example: the link" "$agreement" "$(jq -r .CONTRACT_LINK "$out")"
check "copied example: the rest" '{"SERVER_HOST":"","PRODUCT_NAME":"牌友"}' "$(jq -c 'del(.CONTRACT_LINK)' "$out")"
"$drive" --no-server --deployment "$out" </dev/null
check "copied example: the game reads them" 0 $?

# What is no settings object goes to the game unchanged.
for broken in '' '[1]' '{"CONTRACT_LINK": '; do
    printf '%s' "$broken" >"$folder/broken.json"
    rm -f "$out"
    check "broken [$broken]: the file read" "$folder/broken.json" \
        "$("$script" 127.0.0.1:4321 "$folder/broken.json" "$out")"
    check "broken [$broken]: nothing written" false "$([[ -e $out ]] && echo true || echo false)"
done

echo "$passed passed, $failed failed"
((failed == 0))
