#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Builds the Debian package with dpkg-buildpackage from a copy of the source tree.
# dpkg-buildpackage writes into the tree it builds and puts its results beside it, so
# the copy keeps the checkout clean and the results land in the output folder:
# kuwantera_<version>_<arch>.deb and its -dbgsym package, .buildinfo and .changes.
# usage: build-deb.sh <output folder>   (JOBS: parallel compile jobs, default nproc)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
tree=$out/kuwantera

rm -rf "$tree" "$out"/kuwantera*.deb "$out"/kuwantera*.buildinfo "$out"/kuwantera*.changes
mkdir -p "$tree"
if git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  # The files git knows, tracked or new and not ignored, as they are in the working
  # tree: no build folder comes along, and uncommitted edits do.
  (cd "$source_dir" && git ls-files -z --cached --others --exclude-standard |
     while IFS= read -r -d '' file; do [ -e "$file" ] && printf '%s\0' "$file"; done |
     xargs -0 -r cp -a --parents -t "$tree")
else
  tar -C "$source_dir" --exclude='./build*' -cf - . | tar -C "$tree" -xf -
fi

cd "$tree"
# The package build runs the rules and offscreen window tests (debian/rules) unless
# the caller's DEB_BUILD_OPTIONS holds nocheck; then the nocheck profile also drops
# the tests' build dependencies.
profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${JOBS:-$(nproc)}" \
  dpkg-buildpackage -us -uc -b "${profiles[@]}"
