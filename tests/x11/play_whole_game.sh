#!/bin/bash
# One whole game on a real X display, played with real input events: the title
# label clicked, Yes by Return, a name typed, the catcher steered off to the left
# with the arrow keys, the game left to end on its own, and the end button pressed
# by Return. No window manager runs: the game has to raise and activate its
# windows itself, or the keys go elsewhere.
#
#   play_whole_game.sh <kuwantera> <window_probe> [shot directory]
#
# Screens are saved as PNG files in the shot directory (default ./x11-shots).
set -u

game_binary=$1
probe_binary=$2
shots=${3:-$PWD/x11-shots}

readonly START_TIMEOUT=30    # s: a window to appear, under a sanitizer too
readonly GAME_TIMEOUT=150    # s: three missed fruit, 3.8 s each, animals in between
readonly EXIT_TIMEOUT=20     # s: the process to end after the button
readonly LEFT_PRESSES=35     # catcher left 3480 - 35 x 110 = -370 twips: it catches nothing

# Places in the client areas, pixels (15 twips each).
readonly TITLE_LABEL="224 200"  # Label1: 32..417 x 176..225
# Catcher rows 520..542; columns 241..255 lie between the slots of lanes 2 and 3,
# so no falling object ever passes there.
readonly CATCHER_STRIP="241 520 15 23"
readonly CATCHER_RED=80
readonly PLAYFIELD_RED=40

work=$(mktemp -d)
xvfb_pid=""
game_pid=""

cleanup() {
    if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null
        sleep 1
        kill -KILL "$game_pid" 2>/dev/null
    fi
    if [[ -n $xvfb_pid ]] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $work/game.log ]]; then
        echo "--- the game's output:" >&2
        cat "$work/game.log" >&2
    fi
    exit 1
}

for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done
mkdir -p "$shots" || fail "cannot create $shots"

# --- An X server of our own, on a display number it picks itself. ---------------
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb gave no display number"
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
echo "X display $DISPLAY"

# --- Helpers. --------------------------------------------------------------------
# Those used as $(...) run in a subshell: their callers add `|| exit 1`.

game_running() {
    kill -0 "$game_pid" 2>/dev/null
}

# The visible window with this exact caption, waited for while the game runs.
window_named() {
    local caption=$1 seconds=$2 found=""
    for _ in $(seq "$seconds"); do
        game_running || fail "the game exited while waiting for \"$caption\""
        found=$(timeout 1 xdotool search --sync --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1)
        [[ -n $found ]] && break
    done
    [[ -n $found ]] || fail "no window \"$caption\" within $seconds s"
    echo "$found"
}

# Keys go to the window with the input focus; it has to be this one.
expect_focus() {
    local window=$1 caption=$2 focused=""
    for _ in $(seq 50); do
        focused=$(xdotool getwindowfocus 2>/dev/null)
        [[ $focused == "$window" ]] && return
        sleep 0.1
    done
    fail "\"$caption\" does not have the keyboard focus (focus on $focused: $(xdotool getwindowname "$focused" 2>/dev/null))"
}

# Mean red of a rectangle of a window; the whole screen saved as $3.png.
mean_red() {
    local window=$1 rect=$2 shot=$3 colour
    # shellcheck disable=SC2086  # the rectangle is four numbers
    colour=$("$probe_binary" "$window" $rect "$shots/$shot.png" 2>>"$work/probe.log") ||
        fail "cannot read the screen: $(cat "$work/probe.log")"
    echo "${colour%% *}"
}

shot() {
    "$probe_binary" 0 0 0 1 1 "$shots/$1.png" >/dev/null 2>>"$work/probe.log" || fail "cannot save the screen"
}

# --- The game. -------------------------------------------------------------------
"$game_binary" >"$work/game.log" 2>&1 &
game_pid=$!

title=$(window_named Form2 "$START_TIMEOUT") || exit 1
shot 1-title
# shellcheck disable=SC2086
xdotool mousemove --window "$title" $TITLE_LABEL click 1

question=$(window_named Welcome "$START_TIMEOUT") || exit 1
expect_focus "$question" Welcome
shot 2-question
xdotool key Return

name_entry=$(window_named 名前入力 "$START_TIMEOUT") || exit 1
expect_focus "$name_entry" 名前入力
xdotool type --delay 20 "Taro"
shot 3-name
xdotool key Return

play=$(window_named Form1 "$START_TIMEOUT") || exit 1
expect_focus "$play" Form1
# The orange catcher at its start (mean red about 120), then the cyan playfield
# (red 0) once it has gone.
for _ in $(seq 30); do
    red_before=$(mean_red "$play" "$CATCHER_STRIP" 4-play) || exit 1
    ((red_before >= CATCHER_RED)) && break
    sleep 0.1
done
((red_before >= CATCHER_RED)) || fail "no catcher at its start place (mean red $red_before)"
for _ in $(seq "$LEFT_PRESSES"); do
    xdotool key Left
done
for _ in $(seq 30); do
    red_after=$(mean_red "$play" "$CATCHER_STRIP" 5-moved) || exit 1
    ((red_after <= PLAYFIELD_RED)) && break
    sleep 0.1
done
echo "catcher strip mean red: $red_before before the arrow keys, $red_after after"
((red_after <= PLAYFIELD_RED)) || fail "the arrow keys did not move the catcher away"

echo "waiting for the game to end on its own"
game_over=$(window_named Form3 "$GAME_TIMEOUT") || exit 1
expect_focus "$game_over" Form3
shot 6-game-over
xdotool key Return

# --- The program ends: status 0, no window left. ---------------------------------
for _ in $(seq $((EXIT_TIMEOUT * 10))); do
    game_running || break
    sleep 0.1
done
game_running && fail "the game still runs $EXIT_TIMEOUT s after its end button"
wait "$game_pid"
status=$?
game_pid=""
((status == 0)) || fail "the game exited with status $status"

left=$(xdotool search --name '^(Form1|Form2|Form3|Welcome|名前入力)$' 2>/dev/null)
[[ -z $left ]] || fail "windows left on the display: $left"

echo "PASS: a whole game from the title to the end button"
