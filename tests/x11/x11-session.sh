# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Shared by the tests that play the game on a real X display (sourced, not run):
# an Xvfb of our own, optionally a real window manager, the game started and its
# windows found, focused and read back, and the checks of a clean end.
#
# The sourcing script sets game_binary, probe_binary and shots first.
# Helpers used as $(...) run in a subshell: their callers add `|| exit 1`.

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
wm_pid=""
game_pid=""

cleanup() {
    if [[ -n $game_pid ]] && kill -0 "$game_pid" 2>/dev/null; then
        kill "$game_pid" 2>/dev/null
        sleep 1
        kill -KILL "$game_pid" 2>/dev/null
    fi
    # Keys still held on the display go up before it closes.
    [[ -n ${DISPLAY:-} ]] && xdotool keyup Left Right 2>/dev/null
    for pid in $wm_pid $xvfb_pid; do
        if kill -0 "$pid" 2>/dev/null; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    for log in game wm; do
        if [[ -s $work/$log.log ]]; then
            echo "--- $log output:" >&2
            cat "$work/$log.log" >&2
        fi
    done
    exit 1
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is not installed"
    done
    mkdir -p "$shots" || fail "cannot create $shots"
}

# --- The display. ----------------------------------------------------------------

# An X server of our own, on a display number it picks itself; arguments go to Xvfb.
# Not reset as its last client leaves: a program connecting just then (the window
# manager starting while xprop looks for it) would find no server.
start_display() {
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 "$@" 3>"$work/display" 2>"$work/xvfb.log" &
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
}

# The window manager, running once it has announced itself on the root window.
start_window_manager() {
    "$@" >"$work/wm.log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 100); do
        kill -0 "$wm_pid" 2>/dev/null || fail "$1 did not start"
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail "$1 did not take the display"
    echo "window manager $1"
}

# --- The game and its windows. ---------------------------------------------------

start_game() {
    "$game_binary" >"$work/game.log" 2>&1 &
    game_pid=$!
}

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

# Left, top, width and height of a window's client area on the screen. (xwininfo,
# as xdotool counts a reparenting manager's frame offset twice.)
client_rectangle() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || fail "no window $1"
    awk -F: '/Absolute upper-left X/ {x = $2} /Absolute upper-left Y/ {y = $2}
             /^ *Width/ {w = $2} /^ *Height/ {h = $2}
             END {printf "%d %d %d %d\n", x, y, w, h}' <<<"$info"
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

# The window's icon holds the game's icon in every size of the icon files, up to
# 256 px: what frames, task bars and window switchers draw from. (xprop reads only the
# start of a property unless told its length: the large sizes come last.)
expect_icon_sizes() {
    local window=$1 caption=$2 sizes="" size
    for _ in $(seq 50); do
        sizes=$(xprop -len 100000000 -id "$window" _NET_WM_ICON 2>/dev/null | grep -a -o 'Icon ([0-9]* x [0-9]*)')
        [[ -n $sizes ]] && break
        sleep 0.1
    done
    for size in 16 32 48 64 128 256; do
        grep -q "Icon ($size x $size)" <<<"$sizes" || fail "\"$caption\" has no ${size}x$size icon"
    done
    echo "\"$caption\" carries the icon at 16 to 256 px"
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

# --- The steps of a game. --------------------------------------------------------
# Each sets the id of the window it waited for: title, question, name_entry, play,
# game_over.

click_title() {
    title=$(window_named Form2 "$START_TIMEOUT") || exit 1
    shot 1-title
    # shellcheck disable=SC2086
    xdotool mousemove --window "$title" $TITLE_LABEL click 1
}

await_start_question() {
    question=$(window_named Welcome "$START_TIMEOUT") || exit 1
    expect_focus "$question" Welcome
    shot 2-question
}

await_name_entry() {
    name_entry=$(window_named 名前入力 "$START_TIMEOUT") || exit 1
    expect_focus "$name_entry" 名前入力
}

# The play window with the keyboard, and the catcher steered off to the left with
# the arrow keys, where it catches nothing.
await_play_and_steer_away() {
    local red_before red_after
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
}

await_game_over() {
    echo "waiting for the game to end on its own"
    game_over=$(window_named Form3 "$GAME_TIMEOUT") || exit 1
    expect_focus "$game_over" Form3
}

# The program ends: status 0, no window left.
expect_clean_exit() {
    local status left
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
}
