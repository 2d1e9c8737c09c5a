#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# One game played by ear on a desktop of its own: an Xvfb display with openbox, a
# PulseAudio server whose only card is a null sink, the real game with --by-ear as
# its own process, and a player in another process that hears only what the sink's
# monitor records and presses keys through the window system. A referee hears the
# same recording and keeps the score by each catch's cue; the game ends at 20, at
# its own end, or after PLAY_TIMEOUT seconds. Prints "score N".
#
#   play_one_game_by_ear.sh <kuwantera> <ear_player>
set -u

game_binary=$1
player_binary=$2
probe_binary=/bin/false
shots=$(mktemp -d)
readonly PLAY_TIMEOUT=240 # s: 20 catches and the animals between take about two minutes

# shellcheck source=SCRIPTDIR/../x11/x11-session.sh
source "$(dirname "$0")/../x11/x11-session.sh"

pulse_pid=""
player_pid=""
referee_pid=""
# The recorders end with their server.
stop_sound() {
    local pid
    [[ -n ${PLAY_LOG_DIR:-} ]] && cp "$work"/*.log "$work/score" "$PLAY_LOG_DIR/" 2>/dev/null
    for pid in $player_pid $referee_pid $pulse_pid; do
        kill "$pid" 2>/dev/null
    done
    [[ -s $work/speechd.pid ]] && kill "$(cat "$work/speechd.pid")" 2>/dev/null
    rm -rf "$shots"
}
trap 'stop_sound; cleanup' EXIT

require_tools Xvfb xdotool openbox pulseaudio pactl parec speech-dispatcher
# A held arrow repeats as on GNOME's desktop as it comes: after 500 ms, every 30 ms.
start_display -ardelay 500 -arinterval 30
start_window_manager openbox --sm-disable

# The sound server, in the display's own runtime folder, where its clients look.
export HOME=$work/home
mkdir -p "$HOME"
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
    -L module-native-protocol-unix -L module-always-sink \
    -L "module-null-sink sink_name=cap rate=48000" >"$work/pulse.log" 2>&1 &
pulse_pid=$!
for _ in $(seq 100); do
    pactl info >/dev/null 2>&1 && break
    sleep 0.1
done
pactl set-default-sink cap || fail "no sound server"

# The spoken numbers go to a card of their own: the player is to play by the game's
# sound alone (what is spoken is the Orca test's), and the ear that stands in for a
# person's hears tones, not words.
pactl load-module module-null-sink sink_name=speech rate=48000 >/dev/null || fail "no card for speech"
mkdir -p "$XDG_RUNTIME_DIR/speech-dispatcher"
PULSE_SINK=speech speech-dispatcher --spawn --timeout 0 --pid-file "$work/speechd.pid" \
    --communication-method unix_socket --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    >"$work/speechd.log" 2>&1 || fail "speech-dispatcher did not start"

"$game_binary" --by-ear >"$work/game.log" 2>&1 &
game_pid=$!
window_named Form2 "$START_TIMEOUT" >/dev/null || exit 1

# The ears: above the game and the load in the scheduler's eyes where allowed, as a
# person's hearing never stalls (a recorder that stalls loses what it missed).
record() {
    nice -n -10 parec -d cap.monitor --raw --format=float32le --rate=48000 --channels=2 --latency-msec=10
}
record | "$player_binary" play >"$work/player.log" 2>&1 &
player_pid=$!
record | "$player_binary" referee >"$work/score" 2>&1 &
referee_pid=$!

for _ in $(seq $((PLAY_TIMEOUT * 2))); do
    kill -0 "$referee_pid" 2>/dev/null || break
    game_running || break
    xdotool search --onlyvisible --name '^Form3$' >/dev/null 2>&1 && break
    sleep 0.5
done
score=$(tail -n1 "$work/score" | sed -n 's/^score //p')
echo "score ${score:-0}"
