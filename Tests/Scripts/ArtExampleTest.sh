#!/usr/bin/env bash
# The example of the art language's guide, put as it stands into a recipe file beside the game's recipes, renders:
# it makes nothing that the game's recipes make too.
# Usage: ArtExampleTest.sh ART-FOLDER ZOZI-ARTGEN
set -euo pipefail
art=$1 artgen=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

cp -r "$art" "$folder/Art"
# The first block of code after the heading of the language.
awk '/^## The language/ { found = 1 } found && /^```/ { fence++; next } found && fence == 1 { print }' \
    "$art/README.md" >"$folder/Art/Example.art"
[[ -s $folder/Art/Example.art ]] || { echo "no example found in $art/README.md"; exit 1; }
made=$(grep -c '^ *picture ' "$folder/Art/Example.art")
# Only the folder of its pictures is rendered; every recipe is read all the same.
first=$(awk '$1 == "picture" { print $2; exit }' "$folder/Art/Example.art")
# A generator built with the sanitizers leaves the caches that the font libraries keep for the life of the process.
printf 'leak:libfontconfig\nleak:libpango\nleak:libcairo\n' >"$folder/font-caches.supp"
cd "$folder"
LSAN_OPTIONS="suppressions=$folder/font-caches.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" "$artgen" Art render out "${first%%/*}/"
rendered=$(find out -name '*.png' | wc -l)
[[ $rendered -ge $made ]] || { echo "the example made $rendered pictures"; exit 1; }
