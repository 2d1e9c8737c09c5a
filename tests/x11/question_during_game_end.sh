#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# A start question asked again while a game runs, and the game ending while it is
# open: the player brings the title window to the front, clicks the title label and
# leaves the question open. The game-over window then comes up beneath the question,
# which keeps the front and the keyboard; Return answers Yes, and the game-over
# window comes to the front with the keyboard, where Return ends the program.
#
#   question_during_game_end.sh <window manager or "none"> <kuwantera> <window_probe> [shot directory]
set -u

window_manager=$1
game_binary=$2
probe_binary=$3
shots=${4:-$PWD/x11-question-shots}

# shellcheck source=x11-session.sh
source "$(dirname "$0")/x11-session.sh"

readonly SETTLE=1 # s: time for a window that would wrongly take the front to do so

# The game's visible windows, bottom to top, as the X server stacks them: the window
# manager's list where one runs, else the root window's children.
stacking() {
    local ids id
    if [[ $window_manager != none ]]; then
        ids=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
    else
        ids=$(xwininfo -root -children | awk '/^ +0x/ {print $1}' | tac)
    fi
    for id in $ids; do
        [[ $(xwininfo -id "$id" 2>/dev/null) == *"IsViewable"* ]] || continue
        case $(xdotool getwindowname "$id" 2>/dev/null) in
        Form1 | Form2 | Form3 | Welcome | 名前入力) echo $((id)) ;;
        esac
    done
}

top_window() {
    stacking | tail -n1
}

expect_on_top() {
    local window=$1 caption=$2 top
    top=$(top_window)
    ((top == window)) || fail "\"$caption\" is not the game's top window; \"$(xdotool getwindowname "$top")\" is"
}

require_tools Xvfb xdotool xprop xwininfo
start_display
if [[ $window_manager != none ]]; then
    require_tools "$window_manager"
    start_window_manager "$window_manager" --sm-disable
fi
start_game

click_title
await_start_question
xdotool key Return
await_name_entry
xdotool type --delay 20 "Jiro"
xdotool key Return
await_play_and_steer_away

# As a taskbar click brings the title window back over the play window.
if [[ $window_manager != none ]]; then
    xdotool windowactivate "$title"
else
    xdotool windowraise "$title"
fi
sleep 0.5
# shellcheck disable=SC2086
xdotool mousemove --window "$title" $TITLE_LABEL click 1
question=$(window_named Welcome "$START_TIMEOUT") || exit 1
expect_focus "$question" Welcome

echo "waiting for the game to end with the question open"
game_over=$(window_named Form3 "$GAME_TIMEOUT") || exit 1
sleep "$SETTLE"
shot 7-game-over-beneath-question
expect_on_top "$question" Welcome
expect_focus "$question" Welcome
echo "the game-over window came up beneath the open question, which kept the keyboard"

xdotool key Return
for _ in $(seq 50); do
    [[ $(top_window) == $((game_over)) ]] && break
    sleep 0.1
done
expect_on_top "$game_over" Form3
expect_focus "$game_over" Form3
shot 8-game-over-in-front
xdotool key Return

expect_clean_exit
echo "PASS: the question stayed in front of the game-over window until answered (window manager: $window_manager)"
