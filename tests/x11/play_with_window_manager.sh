#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# One whole game on a real X display under a real window manager (openbox), played
# from the keyboard once the title label is clicked: Yes by Return, a name typed,
# the catcher steered with the arrow keys, the left arrow then held down across the
# moment the game ends, more arrows, Tab and Shift+Tab at the game-over window, and
# Return there. Each box is to be transient for the window that asked and stand over
# it, each window at its designed place, and the program to end with status 0 and no
# window left.
#
#   play_with_window_manager.sh <kuwantera> <window_probe> [shot directory]
#
# Screens are saved as PNG files in the shot directory (default ./x11-wm-shots).
set -u

game_binary=$1
probe_binary=$2
shots=${3:-$PWD/x11-wm-shots}

# shellcheck source=x11-session.sh
source "$(dirname "$0")/x11-session.sh"

readonly HOLD_AFTER_END=1.5  # s: the held arrow repeats at the game-over window

# Client areas' top-left corners on the screen, pixels: the design's twips / 15.
readonly TITLE_PLACE="288 258"
readonly PLAY_PLACE="90 97"
readonly GAME_OVER_PLACE="300 271"

expect_place() {
    local window=$1 caption=$2 expected=$3 rectangle
    rectangle=$(client_rectangle "$window") || exit 1
    [[ ${rectangle% * *} == "$expected" ]] ||
        fail "\"$caption\" opened at ${rectangle% * *}, not at its designed place $expected"
}

# The box's centre lies inside the owner's client area.
expect_over() {
    local box=$1 caption=$2 owner=$3 owner_caption=$4 rectangle bx by bw bh ox oy ow oh
    rectangle=$(client_rectangle "$box") || exit 1
    read -r bx by bw bh <<<"$rectangle"
    rectangle=$(client_rectangle "$owner") || exit 1
    read -r ox oy ow oh <<<"$rectangle"
    local cx=$((bx + bw / 2)) cy=$((by + bh / 2))
    ((cx >= ox && cx < ox + ow && cy >= oy && cy < oy + oh)) ||
        fail "\"$caption\" (centre $cx,$cy) does not stand over \"$owner_caption\" ($ox,$oy ${ow}x$oh)"
}

expect_transient_for() {
    local box=$1 caption=$2 owner=$3 owner_caption=$4 transient
    transient=$(xprop -id "$box" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p')
    [[ -n $transient ]] || fail "\"$caption\" is transient for no window"
    ((transient == owner)) ||
        fail "\"$caption\" is transient for $transient, not for \"$owner_caption\" ($(printf '0x%x' "$owner"))"
    echo "\"$caption\" is transient for \"$owner_caption\""
}

require_tools Xvfb xdotool xprop xwininfo openbox
start_display
start_window_manager openbox --sm-disable
start_game

click_title
expect_place "$title" Form2 "$TITLE_PLACE"
await_start_question
expect_transient_for "$question" Welcome "$title" Form2
expect_over "$question" Welcome "$title" Form2
xdotool key Return

await_name_entry
# The play window exists but shows only once the name is in.
unshown_play=$(xdotool search --name '^Form1$' 2>/dev/null | head -n1)
[[ -n $unshown_play ]] || fail "no play window behind the name entry"
expect_transient_for "$name_entry" 名前入力 "$unshown_play" Form1
expect_over "$name_entry" 名前入力 "$unshown_play" Form1
xdotool type --delay 20 "Hanako"
shot 3-name
xdotool key Return

await_play_and_steer_away
((play == unshown_play)) || fail "the play window shown is not the one the name entry belonged to"
expect_place "$play" Form1 "$PLAY_PLACE"

# Steering still when the game ends: the left arrow held down, repeating.
xdotool keydown Left
await_game_over
sleep "$HOLD_AFTER_END"
xdotool keyup Left
expect_place "$game_over" Form3 "$GAME_OVER_PLACE"
xdotool key Right Up Down Tab shift+Tab Left
xdotool keydown Right
sleep "$HOLD_AFTER_END"
xdotool keyup Right
expect_focus "$game_over" Form3
shot 6-game-over
xdotool key Return

expect_clean_exit
echo "PASS: a whole game under a window manager, ended by Return after held arrows and Tab"
