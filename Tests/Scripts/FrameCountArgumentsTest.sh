#!/usr/bin/env bash
# zozi-framecount tells how it is used when asked, and refuses arguments that are not frames before it plays anything.
# Usage: FrameCountArgumentsTest.sh ZOZI-FRAMECOUNT
set -uo pipefail
framecount=$1
failed=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

# run EXPECTED_STATUS ARGUMENT...: a refusal or the help comes at once, where playing the hands takes minutes.
run() {
    local expected=$1
    shift
    timeout 30 "$framecount" "$@" >"$out" 2>"$err"
    local status=$?
    if ((status != expected)); then
        echo "zozi-framecount $*: ended with $status, not $expected"
        failed=1
    fi
    if grep -q '^frame [0-9]' "$out"; then
        echo "zozi-framecount $*: played the hands"
        failed=1
    fi
}

for help in --help -h; do
    run 0 "$help"
    grep -q '^usage: zozi-framecount \[FIRST \[LAST\]\]' "$out" || { echo "$help shows no usage" && failed=1; }
done
run 0 3 --help

# Each refusal says what was wrong, then how the tool is used.
while IFS='|' read -r arguments said; do
    read -ra words <<<"$arguments"
    run 2 "${words[@]}"
    grep -qF "zozi-framecount: $said" "$err" || { echo "$arguments: not told \"$said\"" && cat "$err" && failed=1; }
    grep -q '^usage:' "$err" || { echo "$arguments: no usage" && failed=1; }
done <<'CASES'
x|FIRST is a frame's number, from 0, not "x"
-1|FIRST is a frame's number, from 0, not "-1"
3 10x|LAST is a frame's number, from 0, not "10x"
10 3|LAST comes before FIRST
1 2 3|at most two frames, FIRST and LAST
CASES
exit $failed
