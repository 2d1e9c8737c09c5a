#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Without any display the game says so in one line and exits with status 1, whatever
# the environment names: Qt's platform left to the game or chosen by the player, a
# DISPLAY with no server behind it, a WAYLAND_DISPLAY with no compositor, with and
# without XDG_RUNTIME_DIR. Nothing else reaches the terminal, neither before the line
# nor from Qt or the Wayland library, and no core is dumped.
#
#   no_display.sh <kuwantera>
set -u

game_binary=$(realpath "$1")
readonly EXPECTED="kuwantera: no X11 or Wayland display could be opened"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"

# A display number nothing serves.
display=""
for n in $(seq 900 999); do
    [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
    grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
    display=":$n"
    break
done
[[ -n $display ]] || {
    echo "FAIL: no unused X display number"
    exit 1
}

failures=0
# Each case: QT_QPA_PLATFORM ("-" unset), then whether XDG_RUNTIME_DIR is set.
while read -r platform runtime; do
    settings=(-u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR -u WAYLAND_SOCKET DISPLAY="$display" WAYLAND_DISPLAY=kuwantera-none)
    [[ $platform != - ]] && settings+=("QT_QPA_PLATFORM=$platform")
    [[ $runtime == yes ]] && settings+=("XDG_RUNTIME_DIR=$work/runtime")
    case="QT_QPA_PLATFORM=$platform XDG_RUNTIME_DIR ${runtime/yes/set}"
    (cd "$work" && env "${settings[@]}" "$game_binary" >"$work/out" 2>"$work/err")
    status=$?
    if ((status != 1)) || [[ -s $work/out || $(cat "$work/err") != "$EXPECTED" ]]; then
        echo "FAIL: $case: status $status, said:"
        cat "$work/out" "$work/err"
        failures=$((failures + 1))
    else
        echo "ok: $case"
    fi
done <<'CASES'
- yes
- no
xcb yes
xcb no
wayland yes
wayland no
wayland;xcb yes
wayland;xcb no
xcb;wayland no
CASES
rm -f "$work"/core*
((failures == 0)) || exit 1
echo "PASS: one line and status 1 without a display, whatever the environment names"
