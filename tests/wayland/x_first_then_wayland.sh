#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# The game started as a Wayland session with Xwayland starts it, DISPLAY and
# WAYLAND_DISPLAY both set, beside a Wayland compositor of its own (weston,
# headless). Where DISPLAY names an X server the game cannot use, it tries X first,
# then runs on Wayland and shows its title window there instead of aborting, with no
# word of the X display: nothing listens at the display, or the server refuses the
# game for want of authorisation. Where the X server admits it, the game shows its
# title window on X, not Wayland. With neither, it says so in one line and exits 1.
#
#   x_first_then_wayland.sh <kuwantera>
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

# --- The X displays. ---------------------------------------------------------------

# A display number nothing serves: no lock file, no socket in the file system or in
# the abstract namespace. High, so no X server started meanwhile takes it. Sets
# `display`.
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

# An X server at `display` that admits only holders of the cookie in server.auth.
start_x_server() {
    command -v Xvfb >/dev/null || fail "Xvfb is not installed"
    command -v xauth >/dev/null || fail "xauth is not installed"
    : >"$work/server.auth"
    xauth -q -f "$work/server.auth" add "$display" . 0123456789abcdef0123456789abcdef ||
        fail "cannot write the server's cookie"
    Xvfb "$display" -nolisten tcp -audit 4 -auth "$work/server.auth" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [[ -S /tmp/.X11-unix/X${display#:} ]] && return
        kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
        sleep 0.1
    done
    fail "Xvfb did not open $display"
}

# --- The game. ---------------------------------------------------------------------

# Starts the game on the X display `display` with the cookies in the file $1, and
# the compositor; the Wayland client library logs the requests the game sends it.
start_game() {
    env -u QT_QPA_PLATFORM DISPLAY="$display" XAUTHORITY="$1" WAYLAND_DISPLAY=$SOCKET \
        WAYLAND_DEBUG=client "$game_binary" >"$work/game.log" 2>&1 &
    game_pid=$!
}

game_running() {
    kill -0 "$game_pid" 2>/dev/null
}

# The title window reached on Wayland: a toplevel titled Form2, and a buffer of
# pixels given to a surface after it. libwayland names an object interface@id up to
# 1.22 (Debian 12) and interface#id from 1.23 (Debian 13).
title_on_wayland() {
    sed -n '/xdg_toplevel[@#][0-9]*\.set_title("Form2")/,$p' "$work/game.log" |
        grep -q 'wl_surface[@#][0-9]*\.attach(wl_buffer[@#]'
}

# The title window shown on the X display.
title_on_x() {
    [[ -n $(DISPLAY=$display XAUTHORITY=$work/server.auth xdotool search --onlyvisible --name '^Form2$' 2>/dev/null) ]]
}

# Waits while the game runs until `$2` holds, then checks the game still runs a
# little later, and ends it.
expect_title() {
    local case=$1 shown=$2 where=$3
    for _ in $(seq $((START_TIMEOUT * 10))); do
        game_running || fail "$case: the game exited before its title window"
        $shown && break
        sleep 0.1
    done
    $shown || fail "$case: no title window on $where within $START_TIMEOUT s"
    sleep $ALIVE_SECONDS
    game_running || fail "$case: the game exited after showing its title window"
    stop "$game_pid"
    game_pid=""
}

expect_wayland_after_x() {
    local case=$1
    echo "== $case: DISPLAY=$display"
    start_game "$work/no-cookie"
    expect_title "$case" title_on_wayland Wayland
    grep -Eq "could not connect to display|Could not load the Qt platform plugin" "$work/game.log" &&
        fail "$case: Qt's warnings of the X display that did not open reached the player"
    echo "showed the title window on Wayland, no warning of X; still running after $ALIVE_SECONDS s"
}

unused_display
echo "== neither X nor Wayland: DISPLAY=$display, no WAYLAND_DISPLAY"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$display" "$game_binary" >"$work/none.out" 2>"$work/none.err"
status=$?
((status == 1)) || fail "without any display the game exited with status $status, not 1: $(cat "$work/none.err")"
[[ $(cat "$work/none.err") == "kuwantera: no X11 or Wayland display could be opened" ]] ||
    fail "without any display the game said: $(cat "$work/none.err")"
echo "said that no X11 or Wayland display could be opened, and exited with status 1"

expect_wayland_after_x "no X server"

start_x_server
expect_wayland_after_x "an X server refusing the game"
grep -q "rejected" "$work/xvfb.log" || fail "the game did not try the X server first"
echo "the X server refused the game first"

echo "== an X server admitting the game: DISPLAY=$display"
command -v xdotool >/dev/null || fail "xdotool is not installed"
start_game "$work/server.auth"
expect_title "X admitting the game" title_on_x X
grep -q 'xdg_toplevel' "$work/game.log" && fail "the game opened a window on Wayland beside a working X display"
echo "showed the title window on X, none on Wayland; still running after $ALIVE_SECONDS s"

echo "PASS: the game runs on X where it can, and on Wayland where DISPLAY names an unusable X server"
