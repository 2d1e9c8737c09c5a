#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# The game started where DISPLAY names an X server it cannot use, beside a Wayland
# compositor (weston, headless): it tries X first, then runs on Wayland and shows its
# title window there, instead of aborting. Two ways X fails: nothing listens at the
# display, and a server refuses the game for want of authorisation.
#
#   start_beside_unusable_x.sh <kuwantera>
#
# Exits 77 (skipped) only when weston cannot start at all.
set -u

game_binary=$1

readonly SKIPPED=77
readonly WESTON_TIMEOUT=10 # s: the compositor's socket to appear
readonly START_TIMEOUT=30  # s: the title window to be painted, under a sanitizer too
readonly ALIVE_SECONDS=3   # s: the game still running with its title window
readonly SOCKET=kuwantera-test

work=$(mktemp -d)
weston_pid=""
xvfb_pid=""
game_pid=""

stop() {
    local pid=$1
    if [[ -n $pid ]] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    fi
}

cleanup() {
    stop "$game_pid"
    stop "$xvfb_pid"
    stop "$weston_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    for log in game weston xvfb; do
        if [[ -s $work/$log.log ]]; then
            echo "--- $log output:" >&2
            tail -n 40 "$work/$log.log" >&2
        fi
    done
    exit 1
}

# --- The compositor: the one thing whose absence skips the test. -------------------

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
command -v weston >/dev/null || {
    echo "SKIP: weston is not installed"
    exit $SKIPPED
}
weston --backend=headless-backend.so --socket=$SOCKET --idle-time=0 >"$work/weston.log" 2>&1 &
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
echo "Wayland display $SOCKET (weston, headless)"

# --- The unusable X displays. ------------------------------------------------------

# Each sets `display`.

# A display number nothing serves: no lock file, no socket in the file system or in
# the abstract namespace. High, so no X server started meanwhile takes it.
unused_display() {
    local n
    for n in $(seq 900 999); do
        [[ -e /tmp/.X$n-lock || -e /tmp/.X11-unix/X$n ]] && continue
        grep -q "@/tmp/.X11-unix/X$n\$" /proc/net/unix && continue
        display=":$n"
        return
    done
    fail "no unused X display number"
}

# An X server that admits only holders of its cookie, which the game lacks.
refusing_display() {
    command -v Xvfb >/dev/null || fail "Xvfb is not installed"
    command -v xauth >/dev/null || fail "xauth is not installed"
    : >"$work/server.auth"
    xauth -q -f "$work/server.auth" add :0 . 0123456789abcdef0123456789abcdef || fail "cannot write the server's cookie"
    Xvfb -displayfd 3 -nolisten tcp -auth "$work/server.auth" 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -s $work/display ]] && break
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.1
    done
    [[ -s $work/display ]] || fail "Xvfb gave no display number"
    display=":$(head -n1 "$work/display")"
}

# --- The game. ---------------------------------------------------------------------

# Starts the game on this X display with no cookie of its own, and the compositor;
# the Wayland client library logs the requests the game sends it.
start_game() {
    env -u QT_QPA_PLATFORM DISPLAY="$1" XAUTHORITY="$work/no-cookie" WAYLAND_DISPLAY=$SOCKET \
        WAYLAND_DEBUG=client "$game_binary" >"$work/game.log" 2>&1 &
    game_pid=$!
}

game_running() {
    kill -0 "$game_pid" 2>/dev/null
}

# The title window reached on Wayland: a toplevel titled Form2, and a buffer of
# pixels given to a surface after it.
title_window_painted() {
    sed -n '/xdg_toplevel@[0-9]*\.set_title("Form2")/,$p' "$work/game.log" | grep -q 'wl_surface@[0-9]*\.attach(wl_buffer@'
}

expect_title_on_wayland() {
    local case=$1 display=$2
    echo "== $case: DISPLAY=$display"
    start_game "$display"
    for _ in $(seq $((START_TIMEOUT * 10))); do
        game_running || fail "$case: the game exited before its title window"
        title_window_painted && break
        sleep 0.1
    done
    title_window_painted || fail "$case: no title window on Wayland within $START_TIMEOUT s"
    grep -q "could not connect to display $display" "$work/game.log" ||
        fail "$case: the game did not try X first"
    sleep $ALIVE_SECONDS
    game_running || fail "$case: the game exited after showing its title window"
    echo "tried X at $display, then showed the title window on Wayland; still running after $ALIVE_SECONDS s"
    stop "$game_pid"
    game_pid=""
}

unused_display
expect_title_on_wayland "no X server" "$display"
refusing_display
expect_title_on_wayland "X server refusing the game" "$display"
echo "PASS: the game falls back from an unusable X display to Wayland"
