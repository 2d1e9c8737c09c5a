#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# The start question and the name entry shown while the X screen has no active
# output (a laptop whose only output is switched off). Qt then gives the program a
# screen with no area; a box that fitted itself within it got no width, was never
# mapped, blocked nothing, and each further click on the title opened another unseen
# box. The output is switched off before the game starts: the title is clicked twice,
# and there must be one start question, mapped, with the keyboard; the output comes
# back on, and the same box must still be there and answer Return with the name
# entry.
#
#   boxes_with_every_output_off.sh <kuwantera> <window_probe> [shot directory]
set -u

game_binary=$1
probe_binary=$2
shots=${3:-$PWD/x11-no-output-shots}

# shellcheck source=x11-session.sh
source "$(dirname "$0")/x11-session.sh"

require_tools Xvfb xdotool xwininfo xrandr
start_display
# Xvfb's one output cannot go off with the screen at its size: keep the screen's
# size as it is.
xrandr --fb 1280x1024 --output screen --off || fail "cannot switch the output off"
xrandr --listactivemonitors | grep -q '^Monitors: 0' || fail "an output is still active"

# Exactly one window named $1, mapped.
expect_one_mapped() {
    local caption=$1 windows
    windows=$(xdotool search --name "^$caption\$" 2>/dev/null)
    (($(wc -l <<<"$windows") == 1)) || fail "$(wc -l <<<"$windows") windows named \"$caption\""
    xwininfo -id "$windows" | grep -q 'Map State: IsViewable' || fail "\"$caption\" is not mapped"
}

start_game
click_title
await_start_question
expect_one_mapped Welcome
# The box is modal: a second click on the title opens nothing.
# shellcheck disable=SC2086
xdotool mousemove --window "$title" $TITLE_LABEL click 1
sleep 1
expect_one_mapped Welcome
echo "one start question, mapped, with the keyboard, while no output is active"

xrandr --output screen --auto || fail "cannot switch the output back on"
sleep 1
expect_one_mapped Welcome
expect_focus "$question" Welcome
xdotool key Return
await_name_entry
expect_one_mapped 名前入力
echo "the output back on: the same question answers Return with the name entry"
