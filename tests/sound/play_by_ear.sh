#!/bin/bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Five games played by ear, one after another, each on a desktop of its own
# (play_one_game_by_ear.sh), as one person plays them on one machine: five at once
# on two shared cores starved each other's sound (11 11 20 7 10). Passes when at
# least four reach 20; prints the scores.
#
#   play_by_ear.sh <kuwantera> <ear_player>
set -u

here=$(dirname "$0")
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

for game in 1 2 3 4 5; do
    "$here/play_one_game_by_ear.sh" "$1" "$2" >"$results/$game" 2>&1
done

scores=()
reached=0
for game in 1 2 3 4 5; do
    score=$(sed -n 's/^score //p' "$results/$game" | tail -n1)
    scores+=("${score:-0}")
    ((${score:-0} >= 20)) && reached=$((reached + 1))
    [[ -z $score ]] && cat "$results/$game" >&2
done
echo "Scores by ear: ${scores[*]}"
((reached >= 4)) || { echo "FAIL: $reached of 5 games reached 20" >&2; exit 1; }
echo "PASS: $reached of 5 games reached 20"
