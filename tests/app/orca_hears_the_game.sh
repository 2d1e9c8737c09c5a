#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# A blind player's game under Debian's screen reader, Orca, on a desktop of the
# test's own: an X display (Xvfb), a session bus, the accessibility bus and the
# speech service, speech-dispatcher, whose voice is a recorder writing every message
# it is given to a file, in the order a voice would say them. Orca starts first, as
# a player starts it by hand; the game is started after it, and only then does the
# desktop say that a screen reader runs, as its screen reader switch does. From there
# the player uses the keyboard alone, at a human pace: Return on the title, Return on
# the question, a name and Return; Orca's flat review of the play window, line by
# line; and Return on the end button. What the player heard is read back: Orca's
# speech from its debug log, and all speech from the recorder.
#
#   orca_hears_the_game.sh <game>
#
# ORCA_LOG_COPY=<file> keeps Orca's debug log there when the test fails.
#
# <game> is the real game whose games are drawn from a script: five apples and two
# gorillas over the catcher, so the score rises to 5 (level 2), falls to 2, then -1.
set -u

game_binary=$1

readonly START_TIMEOUT=60 # s: Orca, the buses and a window on a loaded machine
readonly GAME_TIMEOUT=120 # s: seven objects of 3.8 s each, with room for load
readonly KEY_PAUSE=0.4    # s between two presses: a person's pace

work=$(mktemp -d)
pids=()

cleanup() {
    local pid
    for pid in "${pids[@]}"; do
        kill "$pid" 2>/dev/null
    done
    for pid in "${pids[@]}"; do
        wait "$pid" 2>/dev/null
    done
    # The speech service leaves its own process behind when it daemonises.
    [[ -s $work/speechd.pid ]] && kill "$(cat "$work/speechd.pid")" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    [[ -n ${ORCA_LOG_COPY:-} ]] && cp "$work/orca.log" "$ORCA_LOG_COPY"
    echo "--- heard (speech service):" >&2
    cat "$work/heard.txt" >&2 2>/dev/null
    echo "--- Orca's speech:" >&2
    grep -a 'SPEECH OUTPUT' "$work/orca.log" >&2 2>/dev/null
    echo "--- game output:" >&2
    cat "$work/game.log" >&2 2>/dev/null
    exit 1
}

for tool in Xvfb xdotool dbus-daemon dbus-send orca speech-dispatcher /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null || fail "$tool is not installed (make deps-test installs it)"
done

# --- The desktop. ----------------------------------------------------------------

export HOME=$work/home XDG_CONFIG_HOME=$work/home/.config XDG_DATA_HOME=$work/home/.local/share
export XDG_CACHE_HOME=$work/home/.cache XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Settings kept in memory: nothing of the machine's desktop settings is read.
export GSETTINGS_BACKEND=memory
# The services in a locale every machine has; the game on a Japanese desktop, its own
# language (Qt reads the desktop's language from the environment, with or without
# the locale installed).
export LANG=C.UTF-8
unset LC_ALL LANGUAGE
export QT_QPA_PLATFORM=xcb QT_LOGGING_RULES="kuwantera.screenreader=true"
unset SPEECHD_ADDRESS

Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

dbus-daemon --session --nofork --print-address=3 3>"$work/bus" 2>"$work/bus.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s $work/bus ]] && break
    sleep 0.1
done
[[ -s $work/bus ]] || fail "dbus-daemon did not start"
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/at-spi.log" 2>&1 &
pids+=($!)

# The speech service with a recorder for its voice: each message it would say,
# one line, with the language it would be said in, in UTF-8 whatever the language
# (Orca 48 asks for its locale's, "c" here).
# It plays nothing: libao's null driver stands in for a sound card.
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<EOF
LogLevel 3
LogDir "$work"
AudioOutputMethod "libao"
AddModule "recorder" "sd_generic" "recorder.conf"
DefaultModule recorder
EOF
cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/recorder.conf" <<EOF
GenericExecuteSynth "printf '%s\\\\t%s\\\\n' \$LANGUAGE \'\$DATA\' >> $work/heard.txt"
GenericLanguage "ja" "ja" "utf-8"
GenericLanguage "en" "en" "utf-8"
GenericLanguage "c" "c" "utf-8"
AddVoice "ja" "female1" "ja"
AddVoice "en" "female1" "en"
EOF
echo "default_driver=null" >"$HOME/.libao"
touch "$work/heard.txt"
speech-dispatcher --spawn --timeout 0 --pid-file "$work/speechd.pid" --config-dir "$XDG_CONFIG_HOME/speech-dispatcher" \
    --communication-method unix_socket --socket-path "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" \
    >"$work/speechd.out" 2>&1 || fail "speech-dispatcher did not start: $(cat "$work/speechd.out")"

bus_property() { # <name>: the accessibility bus's status property, true or false
    dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Get string:org.a11y.Status "string:$1" 2>/dev/null | awk '{print $NF}'
}

# --- Orca, first. ------------------------------------------------------------------

orca --replace --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
pids+=($!)
for _ in $(seq $((START_TIMEOUT * 10))); do
    [[ $(bus_property IsEnabled) == true ]] && grep -aq 'SPEECH OUTPUT' "$work/orca.log" 2>/dev/null && break
    sleep 0.1
done
grep -aq 'SPEECH OUTPUT' "$work/orca.log" 2>/dev/null || fail "Orca did not start speaking: $(cat "$work/orca.out")"
echo "Orca runs; ScreenReaderEnabled: $(bus_property ScreenReaderEnabled)"

# --- The game. -------------------------------------------------------------------

LANG=ja_JP.UTF-8 "$game_binary" >"$work/game.log" 2>&1 &
game_pid=$!
pids+=("$game_pid")

window_named() { # <caption>: the id of the shown window with this caption
    local found="" id
    for _ in $(seq $((START_TIMEOUT * 2))); do
        kill -0 "$game_pid" 2>/dev/null || fail "the game exited while waiting for \"$1\""
        # Compared here, not as xdotool's pattern, which misses Japanese captions.
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            [[ $(xdotool getwindowname "$id" 2>/dev/null) == "$1" ]] && found=$id && break
        done
        [[ -n $found ]] && break
        sleep 0.5
    done
    [[ -n $found ]] || fail "no window \"$1\" among: $(xdotool search --onlyvisible --name . getwindowname %@ 2>&1 | tr '\n' ' ')"
    echo "$found"
}

press() { # <key>...: each pressed and released, at a person's pace
    local key
    for key in "$@"; do
        xdotool key "$key"
        sleep "$KEY_PAUSE"
    done
}

heard() { # <extended regex>: waits for the speech service to have been given it
    local seconds=$1 pattern=$2
    for _ in $(seq $((seconds * 10))); do
        grep -Eq "$pattern" "$work/heard.txt" && return 0
        sleep 0.1
    done
    return 1
}

window_named Form2 >/dev/null || exit 1
sleep 1
# The desktop's screen reader switch, turned on with the game already open.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
    string:org.a11y.Status string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
    fail "the accessibility bus refused ScreenReaderEnabled"
sleep 1

press Return
window_named Welcome >/dev/null || exit 1
press Return
window_named 名前入力 >/dev/null || exit 1
xdotool type --delay 150 "Taro"
press Return
window_named Form1 >/dev/null || exit 1
# A player reviews the window once Orca has said which it is.
heard "$START_TIMEOUT" 'クワンテラ プレイ' || fail "Orca did not say the play window's name"

# Flat review of the play window, line by line from the top: Orca's keypad, as
# Orca's desktop layout has it (7 the line above, 9 the line below).
press KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home KP_Home
press KP_Prior KP_Prior KP_Prior KP_Prior KP_Prior KP_Prior KP_Prior KP_Prior

heard "$GAME_TIMEOUT" '最終得点' || fail "the game's end was not said"
window_named Form3 >/dev/null || exit 1
sleep 2
press Return
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done

kill -0 "$game_pid" 2>/dev/null && fail "the game still runs after Return on its end button"

echo "--- heard, in order (speech service):"
cat "$work/heard.txt"
echo "--- Orca's flat review of the play window (Orca's debug log):"
sed -n '/KP_Home/,$p' "$work/orca.log" | grep -a 'SPEECH OUTPUT' | head -n 40

# Each of the game's messages once, in the desktop's language.
for said in '得点 1' '得点 2' '得点 3' '得点 4' '得点 5、レベル 2' 'ゲームオーバー、最終得点 -1'; do
    count=$(grep -c -x "ja	$said" "$work/heard.txt")
    expected=1
    [[ $said == '得点 2' ]] && expected=2 # 2 once rising, once after the first gorilla
    ((count == expected)) || fail "\"$said\" was said $count times, not $expected"
done
# Flat review found the play window's labels and read the score and the level.
grep -a 'SPEECH OUTPUT' "$work/orca.log" | grep -aq '得点' || fail "flat review did not read the score's label"
grep -a 'SPEECH OUTPUT' "$work/orca.log" | grep -aq '只今のLv' || fail "flat review did not read the level's label"
if grep -a 'is not showing and visible' "$work/orca.log" | grep -aq 'label'; then
    fail "Orca took labels for hidden: $(grep -a 'is not showing and visible' "$work/orca.log" | grep -a label | sort -u)"
fi
echo "PASS: Orca heard each score, the level and the end, and reviewed the play window"
