# shellcheck shell=bash
# What the window tests share: a scratch folder, a private X server, and waiting. A test sources it, then sets $log to
# the game's log, which `fail` shows; $patience, set before, counts the steps of 0.05 s that `eventually` waits (600).
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_DATA_HOME=$work/home

fail() {
    echo "FAILED: $1"
    cat "${log:-/dev/null}" 2>/dev/null
    exit 1
}

eventually() {
    for _ in $(seq "${patience:-600}"); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.05
    done
    fail "waited in vain for: $*"
}

# start_display WIDTHxHEIGHT: an X server of that size, which the game finds through DISPLAY.
start_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
    eventually test -s "$work/display"
    DISPLAY=:$(cat "$work/display")
    export DISPLAY
}
