#!/usr/bin/env bash
# Tries the kabbit executable as a player would: executable.sh BUILD_FOLDER CASE
set -euo pipefail
build=$1
work=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
touch log
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
export XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work LC_ALL=C ALSOFT_DRIVERS=none
# SDL never frees a little of what it takes from D-Bus, which a sanitizer build would report.
echo leak:libdbus >known-leaks
export LSAN_OPTIONS=suppressions=$work/known-leaks:print_suppressions=0

fail() {
    echo "FAILED: $*"
    cat log
    exit 1
}

eventually() {
    local deadline=$((SECONDS + 120))
    while ((SECONDS < deadline)); do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "never came true: $*"
}

# Starts the game and waits until it has loaded, which ends with a save.
start() {
    rm -rf data
    "$@" 2>log &
    game=$!
    eventually test -s data/kabbit/Save/0
}

has_ended() { ! kill -0 "$game"; }

expect_clean_quit() {
    eventually has_ended
    wait "$game" || fail "exit status $?"
    game=
    grep -qi quit log || fail "the game was not told to quit"
    ! grep -q '^error in' log || fail "the host caught an error"
}

# The command has to end with status 1, and with a last line that matches the pattern.
expect_failure() {
    local pattern=$1 status=0
    shift
    "$@" 2>log || status=$?
    [ "$status" = 1 ] || fail "exit status $status from $*"
    tail -n 1 log | grep -q "^kabbit: .*$pattern" || fail "no word of $pattern"
}

expect_refusal() {
    expect_failure "$@"
    [ "$(wc -l <log)" = 1 ] || fail "more than one line"
}

Refusals() {
    "$build/kabbit" --help | grep -- --ranking-url
    "$build/kabbit" --version | grep '^Kabbit Guard [0-9]'
    expect_refusal --bogus "$build/kabbit" --bogus
    expect_refusal 'no bundle' "$build/kabbit" --bundle nowhere
    expect_refusal 'no display' env -u DISPLAY "$build/kabbit"
    expect_refusal 'no OpenGL' env SDL_VIDEODRIVER=dummy "$build/kabbit"
}

DamagedBundle() {
    cp -r "$build/bundle" bundle
    echo rubbish >bundle/Data/enemy.zip
    expect_failure enemy env SDL_VIDEODRIVER=offscreen "$build/kabbit" --bundle bundle
    [ ! -e data ] || fail "something was saved"
}

Signals() {
    for signal in INT TERM; do
        # A background job would otherwise inherit the shell's deafness to SIGINT.
        start env --default-signal=INT SDL_VIDEODRIVER=offscreen "$build/kabbit" --size 320x180
        kill "-$signal" "$game"
        expect_clean_quit
        [ "$(grep -c 'no sound device' log)" = 1 ] || fail "the silence was not explained once"
    done
}

Installed() {
    cmake --install "$build" --prefix prefix
    grep -q "^Exec=\"$work/prefix/bin/kabbit\"" prefix/share/applications/kabbit.desktop || fail "wrong desktop entry"
    start env SDL_VIDEODRIVER=offscreen prefix/bin/kabbit --size 320x180
    kill "$game"
    expect_clean_quit
}

# The cases below need an X display. Points are in game pixels, of which the window shows 320 across.
open_window() {
    start "$build/kabbit"
    window=$(xdotool search --sync --name '^Kabbit Guard$')
    scale=4
    xdotool getwindowgeometry "$window" | grep 1280x720 || fail "wrong size"
    xdotool windowfocus --sync "$window"
}

click() { xdotool mousemove --window "$window" $(($1 * scale)) $(($2 * scale)) click 1 sleep 0.4; }

answer_yes() {
    { xdotool key Escape sleep 0.3 && click 215 155; } || true
    has_ended
}

# The window is made smaller, and the game is left through its quit question by key and mouse.
Window() {
    open_window
    xdotool windowsize --sync "$window" 640 360
    scale=2
    eventually answer_yes
    expect_clean_quit
}

# Start, stage select, the first stage, its first part, and twice on the departure. A click that comes too early does no
# harm, so the round is repeated until the battle has begun, which writes the game record.
click_towards_battle() {
    click 160 130
    click 50 39
    click 160 45
    click 160 45
    click 160 60
    click 160 60
    test -s data/kabbit/Save/1
}

Battle() {
    open_window
    eventually click_towards_battle
    sleep 3
    eventually answer_yes
    expect_clean_quit
}

"$2"
