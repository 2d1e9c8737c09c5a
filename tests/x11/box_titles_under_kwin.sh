#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# The two boxes' titles drawn whole by KWin, the window manager that draws its own
# title bars and cuts a title that does not fit between their buttons (名前入力 became
# 名…カ in a box sized for its contents). KWin first draws each title in a window far
# wider than any title; then the game is started, the start question and the name
# entry are opened from the keyboard, and each box's title bar must show that same
# drawing, read back from the screen.
#
#   box_titles_under_kwin.sh <kuwantera> <window_probe> <title_probe> [shot directory]
#
# The bars are saved as PNG files in the shot directory (default ./x11-kwin-shots).
set -u

game_binary=$1
probe_binary=$2
title_probe=$3
shots=${4:-$PWD/x11-kwin-shots}

# shellcheck source=x11-session.sh
source "$(dirname "$0")/x11-session.sh"

readonly DRAW_TIMEOUT=50 # tenths of a second: a bar to be drawn and settle

# KWin reads its settings from the home directory and would use the desktop's session
# bus: a fresh home and a bus address where none listens (none is started for the
# display either), so it draws its defaults (the Breeze decoration and its title
# font) and leaves the desktop alone. No compositing: the bars are drawn straight
# into the frames, where the screen is read, without OpenGL.
export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_CACHE_HOME=$work/home/.cache
export XDG_DATA_HOME=$work/home/.local/share
mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_DATA_HOME"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus
export KWIN_COMPOSE=N

# Left, top, width and height of the title bar above a window's client area: the
# frame's top edge as KWin announces it.
title_bar() {
    local window=$1 extents left right top x y width
    extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    read -r left right top _ <<<"$extents"
    [[ -n ${top:-} ]] && ((top > 0)) || return 1
    read -r x y width _ <<<"$(client_rectangle "$window")" || return 1
    echo "$((x - left)) $((y - top)) $((width + left + right)) $top"
}

# Saves the window's title bar as <png> once two readings 0.2 s apart agree: the bar
# is drawn and has done changing (Breeze fades a bar between its colours).
settled_bar() {
    local window=$1 png=$2 bar
    for _ in $(seq $((DRAW_TIMEOUT / 2))); do
        sleep 0.2
        # shellcheck disable=SC2086  # four numbers
        if bar=$(title_bar "$window") && "$title_probe" grab $bar "$png" 2>>"$work/probe.log"; then
            cmp -s "$png" "$png.last" && return 0
            cp "$png" "$png.last"
        fi
    done
    return 1
}

# KWin's drawing of <caption> in a bar wide enough for any title: <caption>.png.
draw_reference() {
    local caption=$1 reference_pid window=""
    "$title_probe" window "$caption" >>"$work/probe.log" 2>&1 &
    reference_pid=$!
    for _ in $(seq "$DRAW_TIMEOUT"); do
        window=$(xdotool search --onlyvisible --name "^$caption\$" 2>/dev/null | head -n1)
        [[ -n $window && $(xdotool getwindowfocus 2>/dev/null) == "$window" ]] && break
        window=""
        sleep 0.1
    done
    [[ -n $window ]] || fail "KWin did not show and activate a window titled \"$caption\""
    # Drawn once the bar is steady and shows a caption.
    for _ in $(seq 5); do
        settled_bar "$window" "$shots/reference-$caption.png" &&
            "$title_probe" find "$shots/reference-$caption.png" "$shots/reference-$caption.png" >/dev/null 2>&1 &&
            break
    done
    "$title_probe" find "$shots/reference-$caption.png" "$shots/reference-$caption.png" >/dev/null ||
        fail "no title bar with a caption on the window titled \"$caption\""
    kill "$reference_pid"
    wait "$reference_pid" 2>/dev/null
    # Gone before the game's box of the same title opens.
    for _ in $(seq "$DRAW_TIMEOUT"); do
        [[ -z $(xdotool search --name "^$caption\$" 2>/dev/null) ]] && return
        sleep 0.1
    done
    fail "the window titled \"$caption\" did not close"
}

# The box, active, shows the reference's caption whole in its title bar. A box may
# still widen once KWin has framed it: a few readings.
expect_title_whole() {
    local box=$1 caption=$2 width found status=1
    expect_focus "$box" "$caption"
    for _ in $(seq 5); do
        settled_bar "$box" "$shots/$caption.png" || fail "no steady title bar on \"$caption\""
        found=$("$title_probe" find "$shots/reference-$caption.png" "$shots/$caption.png" 2>&1)
        status=$?
        ((status == 0)) && break
    done
    width=$(client_rectangle "$box" | cut -d' ' -f3)
    echo "\"$caption\", $width px wide: $found"
    ((status == 1)) && fail "KWin does not show the title \"$caption\" whole in the box's title bar; see $shots"
    ((status == 0)) || fail "cannot compare the title bars: $found"
}

require_tools Xvfb xdotool xprop xwininfo kwin_x11
start_display
start_window_manager kwin_x11
draw_reference Welcome
draw_reference 名前入力
start_game

title=$(window_named Form2 "$START_TIMEOUT") || exit 1
expect_focus "$title" Form2
xdotool key Return
await_start_question
expect_title_whole "$question" Welcome
xdotool key Return
await_name_entry
expect_title_whole "$name_entry" 名前入力
echo "PASS: KWin shows both boxes' titles whole"
