#!/usr/bin/env bash
# Installs the game into a fresh prefix and plays it from there, started from another folder, until its first town has
# been built.    usage: installed.sh PATH-OF-CMAKE BUILD-DIR
set -euo pipefail

cmake=$1
build=$2
patience=1200
# shellcheck source=tests/app/headless.sh
source "$(dirname "$0")/headless.sh"
prefix=$work/prefix
data=$work/data
log=$data/orvalia.log

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
game=$prefix/bin/orvalia
[[ -x $game ]] || fail "nothing was installed as bin/orvalia"
[[ -f $prefix/share/orvalia/content/config/project.yaml ]] || fail "the content was not installed"
[[ $("$game" --version) == "orvalia "* ]] || fail "the installed game does not tell its version"

start_display 600x1000

# From a folder that has nothing of the game in it. The first town's fields are saved once it has been built, and a quit
# commits them; a slow machine gets a longer while on the same data folder.
mkdir "$work/elsewhere"
cd "$work/elsewhere"
for seconds in 6 20 60; do
    "$game" --data-dir "$data" &
    running=$!
    eventually grep -F "content from $prefix/share/orvalia/content" "$data/orvalia.log"
    sleep $seconds
    kill -TERM $running
    wait $running || fail "the exit code after SIGTERM was $?"
    grep -q '"TownFieldStation_Key_Wheat"' "$data/gameData.es3" && break
done
grep -q '"TownFieldStation_Key_Wheat"' "$data/gameData.es3" || fail "the first town was never built"
! grep -q " error: " "$data/orvalia.log" || fail "an error was logged"
[[ -z $(ls -A "$work/elsewhere") ]] || fail "the game wrote into the folder it was started from"
