#!/usr/bin/env bash
# Plays the real program in a real window, with a real mouse.    usage: real-window.sh PATH-OF-ORVALIA
set -euo pipefail

game=$1
# shellcheck source=tests/app/headless.sh
source "$(dirname "$0")/headless.sh"
log=$work/data/orvalia.log

noted() {
    eventually grep -E "TouchProbe\] $1" "$log"
}

# The program must fail with exactly one line, which contains the text.
refuses() {
    local expected=$1 said
    shift
    said=$("$game" "$@" 2>&1) && fail "it ran with: $*"
    [[ $said == *"$expected"* && $said != *$'\n'* ]] || fail "expected one line with \"$expected\", got: $said"
}

refuses "no display" --scene touch
refuses "540x960" --size big

start_display 1200x1200

__EGL_VENDOR_LIBRARY_FILENAMES=/none refuses "no OpenGL ES 3 driver" --scene touch
printf '<?xml version="1.0"?>\n<fontconfig></fontconfig>\n' >"$work/no-fonts.conf"
FONTCONFIG_FILE=$work/no-fonts.conf refuses "these fonts are not installed: Comfortaa Bold" --scene touch
refuses "no scene \"nowhere\"" --scene nowhere

"$game" --scene touch --data-dir "$work/data" &
running=$!
noted ready
refuses "another copy" --scene touch --data-dir "$work/data"

window=$(xdotool search --sync --name '^Orvalia$')
point=(mousemove --window "$window")
xdotool windowfocus --sync "$window"

xdotool "${point[@]}" 100 700 click 1
noted "tap on nothing at 200 520"
xdotool "${point[@]}" 270 860 click 1
noted "rang the bell"
xdotool "${point[@]}" 100 700 mousedown 1 "${point[@]}" 200 650 "${point[@]}" 300 600 mouseup 1
noted "drag by 400 200"
# As on an upgrade button: pressed and held still.
# Held for a second of the wall clock; a machine under load draws fewer frames in it, and the game counts less.
xdotool "${point[@]}" 100 700 mousedown 1 sleep 1 mouseup 1
noted "hold for [0-9]\.[0-9] s"
xdotool click 4
noted "pinch by 1\.[12]"

# In a square window the picture keeps its shape, between bars.
xdotool windowsize --sync "$window" 960 960 sleep 0.5 "${point[@]}" 260 100 click 1
noted "tap on nothing at 100 1720"

xdotool windowunmap --sync "$window" sleep 1 windowmap --sync "$window" windowfocus --sync "$window"
noted "back after"

kill -TERM $running
wait $running || fail "the exit code after SIGTERM was $?"
grep -q quit "$work/data/preferences.json" || fail "the quit saved nothing"
! grep -q " error: " "$log" || fail "an error was logged"
[[ ! -e $XDG_DATA_HOME ]] || fail "a developer scene touched the player's data folder"
