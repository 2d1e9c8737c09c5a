#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Checks the game as `cmake --install` lays it out under a prefix: one check a run.
# usage: check-installed-tree.sh <check> <prefix> <bindir> <datadir> <app id>
# The check "install" makes the tree: CMAKE and BUILD_DIR name the cmake program and
# the build to install. ICON_SIZES lists the icon's sizes in pixels, ICON_FOLDER where
# the icon files drawn by `make pictures` are kept (icon-<size>.png).
set -euo pipefail

check=$1 prefix=$2 bindir=$3 datadir=$4 id=$5
read -r -a sizes <<<"${ICON_SIZES:?}"
program=$prefix/$bindir/kuwantera
entry=$prefix/$datadir/applications/$id.desktop
manual=$datadir/man/man6/kuwantera.6
startup_seconds=2            # long enough to reach the title window, even sanitised

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; make test installs it)"; }
icon() { echo "$prefix/$datadir/icons/hicolor/$1x$1/apps/$id.png"; }

# The eight signature bytes, then width, height, bit depth and colour type from IHDR.
png_header() { od -An -v -tu1 -N26 "$1" | tr -s ' \n' ' '; }

# The desktop entry's value for a key ($2) of one of its groups ($1), and of its
# [Desktop Entry] group.
group_value() { sed -n "/^\[$1\]\$/,/^\[/{s/^$2=//p}" "$entry"; }
entry_value() { group_value "Desktop Entry" "$1"; }

pids=()
# The program before its X server, so it never sees the display go.
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
}
trap cleanup EXIT

# Starts the installed program; its pid goes to $started.
start_program() {
  "$program" &
  started=$!
  pids+=("$started")
}

case $check in
install)
  rm -rf "$prefix"
  "$CMAKE" --install "$BUILD_DIR" --prefix "$prefix"
  ;;

files)
  expected=$(printf '%s\n' "$bindir/kuwantera" "$datadir/applications/$id.desktop" \
    "$datadir/metainfo/$id.metainfo.xml" "$datadir/doc/kuwantera/CREDITS.md" "$manual" \
    $(for size in "${sizes[@]}"; do echo "$datadir/icons/hicolor/${size}x$size/apps/$id.png"; done) | sort)
  actual=$(cd "$prefix" && find . -type f -o -type l | sed 's|^\./||' | sort)
  [ "$actual" = "$expected" ] || fail "installed files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual") || true)"
  [ -x "$program" ] || fail "$program is not executable"
  ;;

icons)
  for size in "${sizes[@]}"; do
    file=$(icon "$size")
    read -r -a header <<<"$(png_header "$file")"
    [ "${header[*]:0:8}" = "137 80 78 71 13 10 26 10" ] || fail "$file is not a PNG"
    width=$(( (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19] ))
    height=$(( (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23] ))
    [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$file is ${width}x$height, not ${size}x$size"
    [ "${header[25]}" = 6 ] || fail "$file has no alpha channel (colour type ${header[25]})"
    # The file drawn from the full-size art at this size, not a copy scaled by the build.
    cmp -s "$file" "${ICON_FOLDER:?}/icon-$size.png" || fail "$file is not the icon drawn for ${size}x$size"
  done
  ;;

desktop)
  need desktop-file-validate desktop-file-utils
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects $entry"
  expect_entry() { [ "$(entry_value "$1")" = "$2" ] || fail "$1 is '$(entry_value "$1")', not '$2'"; }
  # The name as it is, in katakana for a Japanese desktop; GenericName says what it is.
  expect_entry Name Kuwantera
  expect_entry 'Name\[ja\]' クワンテラ
  expect_entry GenericName "Arcade Game"
  expect_entry 'GenericName\[ja\]' アーケードゲーム
  [ "$(entry_value Categories)" = "Game;ArcadeGame;" ] || fail "Categories is '$(entry_value Categories)'"
  [ "$(entry_value Icon)" = "$id" ] || fail "Icon is '$(entry_value Icon)', not the icon files' name $id"
  # By name, so the menu finds it on the PATH wherever it was installed.
  [ "$(entry_value Exec)" = "kuwantera" ] || fail "Exec is '$(entry_value Exec)'"
  [ "$(entry_value StartupWMClass)" = "kuwantera" ] || fail "StartupWMClass is '$(entry_value StartupWMClass)'"
  # The menu's two ways in beside the plain game: with sound, and by ear.
  [ "$(entry_value Actions)" = "sound;by-ear;" ] || fail "Actions is '$(entry_value Actions)'"
  expect_action() {
    local action=$1 key value
    shift
    for key in Name 'Name\[ja\]' Exec; do
      value=$(group_value "Desktop Action $action" "$key")
      [ "$value" = "$1" ] || fail "action $action: $key is '$value', not '$1'"
      shift
    done
  }
  expect_action sound "Play with sound" 音ありで遊ぶ "kuwantera --sound"
  expect_action by-ear "Play by ear" 耳で遊ぶ "kuwantera --by-ear"
  ;;

metainfo)
  need appstreamcli appstream
  # The whole tree: the metainfo file itself, and the desktop entry it launches.
  appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli rejects the installed tree"
  ;;

manual)
  need man man-db
  # An ASCII terminal shows the Japanese terms romanised, a UTF-8 one in Japanese;
  # groff warns of any glyph the terminal lacks and of any markup it cannot read.
  for locale in C C.UTF-8; do
    warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$prefix/$manual" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns in the $locale locale:"$'\n'"$warnings"
  done
  page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$prefix/$manual")
  grep -q '“はじめる？”' <<<"$page" || fail "the UTF-8 page lacks the start question in Japanese"
  grep -q '"hajimeru?"' <<<"$(LC_ALL=C MANWIDTH=80 man -l "$prefix/$manual")" ||
    fail "the ASCII page lacks the start question romanised"
  ;;

offscreen)
  # The title window waits for a click, so a program still running is one that got there.
  export QT_QPA_PLATFORM=offscreen
  start_program
  sleep "$startup_seconds"
  kill -0 "$started" 2>/dev/null || { wait "$started" && status=0 || status=$?; fail "the program ended by itself, status $status"; }
  ;;

x11)
  need Xvfb xvfb
  need xdotool xdotool
  need xprop x11-utils
  work=$(mktemp -d)
  trap 'cleanup; rm -rf "$work"' EXIT
  # Xvfb picks a free display itself and writes its number, so parallel runs never clash;
  # not reset as its last client leaves, so one connecting just then finds a server.
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1280x1024x24 3>"$work/display" 2>"$work/xvfb.log" &
  pids+=($!)
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
  export DISPLAY=:$(head -n1 "$work/display")
  unset QT_QPA_PLATFORM

  start_program
  # The title window's caption is "Form2".
  window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Form2$' | head -n1) || true
  [ -n "$window" ] || fail "no visible title window appeared"
  # The icon follows the title window's first paint.
  for _ in $(seq 50); do
    properties=$(xprop -id "$window" WM_CLASS _NET_WM_ICON | grep -a -E '^WM_CLASS|Icon \(' || true)
    grep -q 'Icon (' <<<"$properties" && break
    sleep 0.1
  done
  # Qt hands X11 the sizes up to 128; frames and task bars draw the small ones.
  for size in 16 32 48; do
    grep -q "Icon ($size x $size)" <<<"$properties" || fail "the window's icon has no ${size}x$size image"
  done
  grep -q '"kuwantera", "kuwantera"' <<<"$properties" || fail "the window's class is not the desktop entry's StartupWMClass"
  ;;

*)
  fail "unknown check $check"
  ;;
esac
