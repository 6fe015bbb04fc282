#!/usr/bin/env bash
# How ./run.sh starts the game once it is built. With a display, two games at once play against one sandbox as two
# players, each from a data folder of its own, which the game holds for itself; the sandbox stops by itself once the
# last of them has closed, however they ended, and nothing of the script signals a process that has taken its id. A
# second sandbox over its folder is refused. Without a display, the driver's offline hand is given the options.
# In place of the game's window a stand-in plays the driver with the options that the window would have been given,
# holds its data folder as the game does, and stays until the test lets it go or has ended.
# Usage: PlayScriptTest.sh PLAY-SCRIPT BIN
set -uo pipefail
play=$1 built=$2
folder=$(mktemp -d)
# Held while the test runs, and by nothing that it starts: the stand-ins go once it is free, however the test ended.
exec {alive}>>"$folder/test.lock"
flock "$alive"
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
# Logs in as a new guest where the game would, from the folder that the game would use, and holds that folder as the
# game does; then tells its options and waits until its file is taken away or the test has ended. Given GAME_WAITS, it
# first waits until that file is there.
args=$STUBS/game-$$.args
options=("$@") data=
for ((at = 0; at + 1 < $#; at++)); do [[ ${options[at]} == --data ]] && data=${options[at + 1]}; done
[[ -n $data ]] || { data=$XDG_DATA_HOME/zozi && options+=(--data "$data"); }
if [[ -n ${GAME_WAITS:-} ]]; then
    touch "$GAME_WAITS.asked"
    until [[ -e $GAME_WAITS ]]; do sleep 0.1; done
fi
printf 'wait 8\n' | "$DRIVE" "${options[@]}" >/dev/null || exit
exec {held}>>"$data/zozi.lock"
flock -n "$held" || exit
echo "pid $$" >"$data/zozi.lock"
printf '%s\n' "$@" >"$args.new" && mv "$args.new" "$args"
while [[ -e $args ]] && ! flock -n "$STUBS/test.lock" true; do sleep 0.1; done
EOF
chmod +x "$bin/zozi"

export STUBS=$folder DRIVE=$bin/zozi-drive XDG_DATA_HOME=$folder/share DISPLAY=:stand-in
data=$XDG_DATA_HOME/zozi-sandbox

games() { compgen -G "$folder/game-*.args" | wc -l; }
has_games() { [[ $(games) == "$1" ]]; }
option_of() { [[ -n $2 ]] && sed -n "/^$1\$/{n;p}" "$2"; }
players() { jq length "$data/players.json" 2>/dev/null; }
answers() { (exec 3<>"/dev/tcp/${1%:*}/${1#*:}") 2>/dev/null; }
ended() { ! runs "$1"; }
unlocked() { flock -n "$data/sandbox.lock" true; }
gone() { ! answers "$1" && unlocked; }
yes_no() { "$@" && echo true || echo false; }
runs() { kill -0 "$1" 2>/dev/null; }
# The process id of the stand-in game that wrote this options file.
pid_of() {
    local name=${1##*/game-}
    echo "${name%.args}"
}
# play NAME BIN [OPTION...]: starts the script in the background, its output in NAME.out.
play() {
    local name=$1
    shift
    "$play" "$@" >"$folder/$name.out" 2>&1 {alive}>&- &
    started+=($!)
}
# The options file of the one game started since these were listed.
new_game() { compgen -G "$folder/game-*.args" | grep -vxF -f <(printf '%s\n' "$@"); }

play first "$bin"
first=$!
until_within 60 has_games 1
check "the first game starts" 1 "$(games)"
first_args=$(compgen -G "$folder/game-*.args")
first_data=$(option_of --data "$first_args")
check "it plays from the game's own data folder" "$XDG_DATA_HOME/zozi" "$first_data"

play second "$bin"
second=$!
until_within 60 has_games 2
check "the second game starts beside it" 2 "$(games)"
second_args=$(new_game "$first_args")

server=$(option_of --server "$first_args")
check "both play against one sandbox" "$server" "$(option_of --server "$second_args")"
check "the second says that it found it" 1 "$(grep -c "A sandbox already runs over $data" "$folder/second.out")"
check "the second plays from a folder beside the first" "$XDG_DATA_HOME/zozi-2" "$(option_of --data "$second_args")"
check "and says so" 1 "$(grep -c "so this one plays as another player, from $XDG_DATA_HOME/zozi-2" \
    "$folder/second.out")"
check "both accounts are kept" 2 "$(players)"

# The game itself, given a folder that another game holds, is refused before it opens a window.
"$built/zozi" --data "$first_data" >/dev/null 2>"$folder/refused.err" {alive}>&-
check "a game over the first one's folder is refused" 1 $?
check "and says which folder is taken, and by which game" 1 \
    "$(grep -c "zozi: another game (process $(pid_of "$first_args")) plays from $first_data:" "$folder/refused.err")"
check "the first game plays on" "true 2" "$(yes_no runs "$first") $(games)"

"$built/zozi-sandbox" --data "$data" >/dev/null 2>"$folder/third.err" {alive}>&-
check "a sandbox started by hand over the folder is refused" 1 $?
check "and says why" 1 "$(grep -c "another sandbox keeps its accounts in $data, with its web server on $server" \
    "$folder/third.err")"

rm "$first_args"
until_within 30 ended "$first"
check "the first game ends" true "$(yes_no ended "$first")"
check "it says that the sandbox goes on" 1 "$(grep -c "The sandbox goes on for the other games" "$folder/first.out")"
check "the sandbox serves the second game still" true "$(yes_no answers "$server")"

[[ -n $second_args ]] && rm "$second_args"
until_within 30 ended "$second"
until_within 30 gone "$server"
check "the sandbox stops after the last game" false "$(yes_no answers "$server")"
check "it has let go of its folder" true "$(yes_no unlocked)"
check "nothing of either game is lost" 2 "$(players)"

# A sandbox that dies while its game plays, and whose process id another program then takes: when the game ends,
# nothing signals that program.
dying=$folder/dying
mkdir "$dying"
ln -s "$bin/zozi" "$bin/zozi-drive" "$dying/"
cat >"$dying/zozi-sandbox" <<'EOF'
#!/usr/bin/env bash
# Serves until the test says, then dies and leaves its process id to another program.
"$SANDBOX" "$@" &
until [[ -e $STUBS/sandbox-dies ]] || flock -n "$STUBS/test.lock" true; do sleep 0.1; done
kill -KILL $! && wait $!
echo $$ >"$STUBS/stranger.pid"
exec -a stranger "$BASH" -c 'until flock -n "$0" true; do sleep 0.1; done' "$STUBS/test.lock"
EOF
chmod +x "$dying/zozi-sandbox"
stranger_runs() {
    [[ -s $folder/stranger.pid ]] && [[ $(tr '\0' ' ' <"/proc/$(cat "$folder/stranger.pid")/cmdline") == stranger* ]]
} 2>/dev/null
SANDBOX=$built/zozi-sandbox play dying "$dying"
dying_script=$!
until_within 60 has_games 1
touch "$folder/sandbox-dies"
until_within 30 stranger_runs
started+=("$(cat "$folder/stranger.pid")")
rm -f "$folder"/game-*.args
until_within 30 ended "$dying_script"
check "the game ends" true "$(yes_no ended "$dying_script")"
check "the program that took the sandbox's process id is left alone" true "$(yes_no stranger_runs)"

# The script and its game killed outright: the sandbox goes by itself, and leaves its folder to the next one.
play killed "$bin"
killed_script=$!
until_within 60 has_games 1
killed_args=$(compgen -G "$folder/game-*.args")
server=$(option_of --server "$killed_args")
check "a new sandbox is started" 1 "$(grep -c "No server is configured" "$folder/killed.out")"
killed_at=$(date +%s%N)
kill -KILL "$killed_script" "$(pid_of "$killed_args")"
wait "$killed_script" 2>/dev/null
until_within 60 gone "$server"
check "the sandbox goes once its games are killed" false "$(yes_no answers "$server")"
echo "The sandbox went $((($(date +%s%N) - killed_at) / 1000000)) ms after its games were killed."
rm -f "$killed_args"

# A game started while another is starting: it waits until that one holds its folder, and then chooses the next. The
# first starts a new sandbox over the folder.
GAME_WAITS=$folder/go play next "$bin"
next=$!
until_within 60 test -e "$folder/go.asked"
play beside "$bin"
beside=$!
until_within 60 grep -q "this one waits until that one has taken its data folder" "$folder/beside.out"
check "the second waits for the first to take its folder" 1 \
    "$(grep -c "this one waits until that one has taken its data folder" "$folder/beside.out")"
touch "$folder/go"
until_within 60 has_games 2
check "both games start" 2 "$(games)"
check "the first starts a sandbox of its own" 1 "$(grep -c "No server is configured" "$folder/next.out")"
check "they play from the first two data folders" "$XDG_DATA_HOME/zozi $XDG_DATA_HOME/zozi-2" \
    "$(for args in "$folder"/game-*.args; do option_of --data "$args"; done | sort | xargs)"
server=$(option_of --server "$(compgen -G "$folder/game-*.args" | head -1)")
rm -f "$folder"/game-*.args
until_within 30 ended "$next"
until_within 30 ended "$beside"
until_within 30 gone "$server"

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
