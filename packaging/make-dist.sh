#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Writes the upstream tarball kuwantera-<version>.tar.gz: `git archive` of a commit,
# everything in one folder kuwantera-<version>/, less what .gitattributes marks
# export-ignore (debian/, which a Debian source package carries on its own). The
# same commit always gives the same bytes: git stamps every file with the commit's
# time, and gzip is told to store no name or time.
# usage: make-dist.sh <output folder> [<commit>]
# With a commit (the release tag, v<version>), that commit. Without one, the files of
# the working tree that git knows or would add, as they are now, in a commit of
# their own dated as HEAD, so that a change not yet committed can be packaged and
# tested; nothing is written to the repository's branches or index.
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
commit=${2:-}

fail() { echo "FAIL: $*" >&2; exit 1; }
git -C "$source_dir" rev-parse --is-inside-work-tree >/dev/null 2>&1 ||
  fail "$source_dir is no git checkout: a release tarball is made from one"

# The one place the version is set: the CMake project.
version=$(sed -n 's/^project(Kuwantera VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"

cd "$source_dir"
if [ -z "$commit" ]; then
  index=$(mktemp)
  trap 'rm -f "$index"' EXIT
  # A private index: the checkout's own staging area stays as it is.
  cp "$(git rev-parse --git-path index)" "$index"
  GIT_INDEX_FILE=$index git add --all .
  tree=$(GIT_INDEX_FILE=$index git write-tree)
  date=$(git log -1 --format=%cI HEAD)
  commit=$(GIT_AUTHOR_NAME=dist GIT_AUTHOR_EMAIL=dist GIT_AUTHOR_DATE=$date \
    GIT_COMMITTER_NAME=dist GIT_COMMITTER_EMAIL=dist GIT_COMMITTER_DATE=$date \
    git commit-tree "$tree" -m "kuwantera $version as in the working tree")
fi

tarball=$out/kuwantera-$version.tar.gz
git -c tar.umask=0022 archive --format=tar --prefix="kuwantera-$version/" "$commit" | gzip -n -9 >"$tarball.new"
mv "$tarball.new" "$tarball"
echo "$tarball"
