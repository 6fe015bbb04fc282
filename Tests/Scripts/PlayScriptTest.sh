#!/usr/bin/env bash
# How ./run.sh starts the game once it is built. With a display, two games at once play against one sandbox, which
# keeps the accounts of both and stops once the last of them has closed; a second sandbox over its folder is refused.
# Without one, the driver's offline hand is given the options. In place of the game's window a stand-in plays the
# driver with the options that the window would have been given, and stays until the test lets it go.
# Usage: PlayScriptTest.sh PLAY-SCRIPT BIN
set -uo pipefail
play=$1 built=$2
folder=$(mktemp -d)
started=()
cleanup() {
    rm -f "$folder"/game-*.args
    for pid in "${started[@]}"; do kill "$pid" 2>/dev/null; done
    rm -rf "$folder"
}
trap cleanup EXIT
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

# until SECONDS COMMAND...: true once the command holds, false if it does not within the time.
until_within() {
    local tries=$(($1 * 10))
    shift
    while ! "$@"; do
        ((tries-- > 0)) || return 1
        sleep 0.1
    done
}

bin=$folder/bin
mkdir "$bin"
ln -s "$built/zozi-sandbox" "$built/zozi-drive" "$bin/"
cat >"$bin/zozi" <<'EOF'
#!/usr/bin/env bash
# Logs in as a new guest where the game would, then tells its options and waits until its file is taken away.
args=$STUBS/game-$$.args
printf 'wait 8\n' | "$DRIVE" "$@" >/dev/null || exit
printf '%s\n' "$@" >"$args.new" && mv "$args.new" "$args"
while [[ -e $args ]]; do sleep 0.1; done
EOF
chmod +x "$bin/zozi"

export STUBS=$folder DRIVE=$bin/zozi-drive XDG_DATA_HOME=$folder/share DISPLAY=:stand-in
data=$XDG_DATA_HOME/zozi-sandbox

games() { compgen -G "$folder/game-*.args" | wc -l; }
has_games() { [[ $(games) == "$1" ]]; }
server_of() { [[ -n $1 ]] && sed -n '/^--server$/{n;p}' "$1"; }
players() { jq length "$data/players.json" 2>/dev/null; }
answers() { (exec 3<>"/dev/tcp/${1%:*}/${1#*:}") 2>/dev/null; }
ended() { ! kill -0 "$1" 2>/dev/null; }
unlocked() { flock -n "$data/sandbox.lock" true; }

"$play" "$bin" >"$folder/first.out" 2>&1 &
first=$!
started+=("$first")
until_within 60 has_games 1
check "the first game starts" 1 "$(games)"
first_args=$(compgen -G "$folder/game-*.args")

"$play" "$bin" >"$folder/second.out" 2>&1 &
second=$!
started+=("$second")
until_within 60 has_games 2
check "the second game starts beside it" 2 "$(games)"
second_args=$(compgen -G "$folder/game-*.args" | grep -vx "$first_args")

server=$(server_of "$first_args")
check "both play against one sandbox" "$server" "$(server_of "$second_args")"
check "the second says that it found it" 1 "$(grep -c "A sandbox already runs over $data" "$folder/second.out")"
check "both accounts are kept" 2 "$(players)"

"$built/zozi-sandbox" --data "$data" >/dev/null 2>"$folder/third.err"
check "a sandbox started by hand over the folder is refused" 1 $?
check "and says why" 1 "$(grep -c "another sandbox keeps its accounts in $data, with its web server on $server" \
    "$folder/third.err")"

rm "$first_args"
until_within 30 ended "$first"
check "the first game ends" true "$(ended "$first" && echo true || echo false)"
check "it says that the sandbox goes on" 1 "$(grep -c "The sandbox goes on for the other games" "$folder/first.out")"
check "the sandbox serves the second game still" true "$(answers "$server" && echo true || echo false)"

[[ -n $second_args ]] && rm "$second_args"
until_within 30 ended "$second"
until_within 30 unlocked
check "the sandbox stops after the last game" false "$(answers "$server" && echo true || echo false)"
check "it has let go of its folder" true "$(unlocked && echo true || echo false)"
check "nothing of either game is lost" 2 "$(players)"

# Without a display: the options reach the driver's hand, all but the server, which it cannot use.
unset DISPLAY WAYLAND_DISPLAY
out=$("$play" "$bin" --resources "$folder/missing" 2>&1)
check "a missing resource folder is refused" 1 "$(grep -c -- "--resources: Directory does not exist" <<<"$out")"
out=$("$play" "$bin" --size 640x360 --data "$folder/data" --server 127.0.0.1:1 2>&1)
check "the hand is played" 0 $?
check "it says that the server is left out" 1 "$(grep -c -- "--server is left out" <<<"$out")"
check "the pictures are of the size given" "640 360" \
    "$(od -An -tu1 -j16 -N8 "$folder/shots/4-result.png" | awk '{print $3 * 256 + $4, $7 * 256 + $8}')"
check "the game keeps its settings in the folder given" true \
    "$([[ -n $(ls -A "$folder/data" 2>/dev/null) ]] && echo true || echo false)"

echo "$passed passed, $failed failed"
((failed == 0))
