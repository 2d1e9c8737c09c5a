#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Runs a program as a client of a Wayland compositor of its own: weston in a window of
# an X server of its own (Xvfb), the one way weston gets a keyboard to hand to its
# clients; the pointer rests over it, so the keyboard is weston's.
#
#   on_weston.sh <program> [arguments...]
#
# Exits 77 (skipped) only when weston cannot start at all.
set -u

readonly SKIPPED=77
readonly WESTON_TIMEOUT=10 # s: the compositor's socket to appear
readonly SOCKET=kuwantera-test

work=$(mktemp -d)
weston_pid=""
xvfb_pid=""
stop() {
    if [[ -n $1 ]] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null
        wait "$1" 2>/dev/null
    fi
}
cleanup() {
    stop "$weston_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
command -v weston >/dev/null || {
    echo "SKIP: weston is not installed"
    exit $SKIPPED
}
for tool in Xvfb xdotool; do
    command -v $tool >/dev/null || {
        echo "FAIL: $tool is not installed"
        exit 1
    }
done
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || {
    echo "FAIL: Xvfb did not start: $(cat "$work/xvfb.log")"
    exit 1
}
DISPLAY=":$(head -n1 "$work/display")"
export DISPLAY
weston --backend=x11-backend.so --use-pixman --width=1024 --height=768 --socket=$SOCKET --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq $((WESTON_TIMEOUT * 10))); do
    [[ -S $XDG_RUNTIME_DIR/$SOCKET ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [[ ! -S $XDG_RUNTIME_DIR/$SOCKET ]]; then
    echo "SKIP: weston did not start:"
    tail -n 20 "$work/weston.log"
    exit $SKIPPED
fi

xdotool mousemove 512 384
env -u DISPLAY WAYLAND_DISPLAY=$SOCKET "$@"
