#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Runs the package's autopkgtest (debian/tests) against the package in a folder, in a
# throwaway Debian root of this machine's release: mmdebstrap makes the root with the
# package installed from the folder and its dependencies from Debian, autopkgtest's
# unshare runner unpacks it, runs the tests and removes it all. Nothing is installed
# on this machine.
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
# The tests' own dependencies (debian/tests/control), less "@", the package itself.
test_depends=$(sed -n 's/^Depends: *//p' "$source_dir/debian/tests/control" | tr ',' '\n' |
  sed 's/^ *//; s/ *$//' | grep -vx '@' | paste -sd ' ')

# The root: a minimal Debian of this release (mmdebstrap's apt variant, Debian's own
# mirror with the release's updates and security suites), with the package and the
# tests' dependencies installed by apt from the archive as autopkgtest would install
# them, in one resolution. Made anew each run: it holds this very package. The
# package lists stay in it, so autopkgtest's apt needs no update. Packages this
# machine has already downloaded are lent to it by hard link, and apt takes each only
# if it matches the archive's checksum, so the root is the same as one made from the
# network alone.
mkdir -p "$work"
tarball=$work/$release-root.tar
rm -f "$tarball"
lend_cache='mkdir -p "$1/var/cache/apt/archives" &&
  find /var/cache/apt/archives -maxdepth 1 -name "*.deb" -exec ln -t "$1/var/cache/apt/archives" {} + 2>/dev/null || true'
hooks=()
[ "$(id -u)" = 0 ] && hooks=(--setup-hook="$lend_cache")
# mmdebstrap's own hooks bring the package file into the root, where dpkg reads it.
mmdebstrap --quiet --variant=apt --skip=cleanup/apt/lists "${hooks[@]}" \
  --hook-dir=/usr/share/mmdebstrap/hooks/file-mirror-automount \
  --include="$(realpath "${debs[0]}")" --include="${test_depends// /,}" "$release" "$tarball" ||
  fail "mmdebstrap could not make a $release root with the package"

# The tests need only debian/ from the source, not a tree full of build folders.
rm -rf "$work/source" "$work/result"
mkdir -p "$work/source"
cp -a "$source_dir/debian" "$work/source/"

# The runner maps the root's users to a subordinate id range of the caller's, from
# /etc/subuid and /etc/subgid. Where the machine grants none, a range is lent in a
# private mount namespace, so this machine's own files stay as they are.
ids=$work/subordinate-ids
echo "$(id -un):1000000:65536" >"$ids"
runner=(autopkgtest --output-dir "$work/result" --no-built-binaries "${debs[0]}" "$work/source" --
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
