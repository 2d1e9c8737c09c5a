#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Runs the package's autopkgtest (debian/tests) against the package in a folder, in a
# throwaway Debian root of this machine's release: autopkgtest's unshare runner
# unpacks a minimal root from a tarball, installs the package and the tests'
# dependencies there from Debian, runs the tests and removes it all. Nothing is
# installed on this machine. The tarball is made once by mmdebstrap and kept.
# usage: run-autopkgtest.sh <package folder> <work folder>
set -euo pipefail

out=$1 work=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; make test installs it)"; }
need autopkgtest autopkgtest
need mmdebstrap mmdebstrap

# The unshare runner needs a user namespace, which Linux refuses to a process inside
# a chroot (and some containers refuse to all): there the test cannot run at all.
if ! unshare --user --map-root-user true 2>/dev/null; then
  echo "SKIP: this machine gives no user namespace (a chroot?), which the unshare runner needs"
  exit 77
fi

debs=("$out"/kuwantera_*_"$(dpkg --print-architecture)".deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "no single package in $out: ${debs[*]}"

# shellcheck source=/dev/null
release=$(. /etc/os-release && echo "$VERSION_CODENAME")
mkdir -p "$work"
tarball=$work/$release-apt.tar
if [ ! -f "$tarball" ] || [ ! -s "$tarball" ]; then
  # Debian's own mirror, with its updates and security suites for a stable release.
  # mmdebstrap writes a tarball only to a name ending in .tar (else a folder), so the
  # root is made under such a name and moved into place once whole.
  rm -rf "$tarball" "$work/$release-apt.new.tar"
  mmdebstrap --quiet --variant=apt "$release" "$work/$release-apt.new.tar" ||
    fail "mmdebstrap could not make a $release root"
  mv "$work/$release-apt.new.tar" "$tarball"
fi

# The tests need only debian/ from the source, not a tree full of build folders.
rm -rf "$work/source" "$work/result"
mkdir -p "$work/source"
cp -a "$source_dir/debian" "$work/source/"

# The runner maps the root's users to a subordinate id range of the caller's, from
# /etc/subuid and /etc/subgid. Where the machine grants none, a range is lent in a
# private mount namespace, so this machine's own files stay as they are.
ids=$work/subordinate-ids
echo "$(id -un):1000000:65536" >"$ids"
# mmdebstrap leaves no package lists in the root: the setup command fetches them.
runner=(autopkgtest --output-dir "$work/result" --setup-commands "apt-get update -q"
        --no-built-binaries "${debs[0]}" "$work/source" --
        unshare --release "$release" --tarball "$tarball")
status=0
if grep -qs "^$(id -un):" /etc/subuid && grep -qs "^$(id -un):" /etc/subgid; then
  "${runner[@]}" || status=$?
else
  [ "$(id -u)" = 0 ] || fail "$(id -un) has no subordinate ids in /etc/subuid and /etc/subgid"
  unshare --mount --propagation private sh -c \
    'mount --bind "$0" /etc/subuid && mount --bind "$0" /etc/subgid && exec "$@"' "$ids" "${runner[@]}" ||
    status=$?
fi
# 0: every test passed; 2: some were skipped, which a smoke test must not be.
[ "$status" = 0 ] || fail "autopkgtest ended with status $status; its log is $work/result/log"
