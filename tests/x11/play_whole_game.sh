#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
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

# shellcheck source=x11-session.sh
source "$(dirname "$0")/x11-session.sh"

require_tools Xvfb xdotool xprop
start_display
start_game

click_title
expect_icon_sizes "$title" Form2
await_start_question
xdotool key Return

await_name_entry
xdotool type --delay 20 "Taro"
shot 3-name
xdotool key Return

await_play_and_steer_away
await_game_over
shot 6-game-over
xdotool key Return

expect_clean_exit
echo "PASS: a whole game from the title to the end button"
