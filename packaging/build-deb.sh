#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Builds the Debian source and binary packages with dpkg-buildpackage, as a sponsor
# would from the upstream tarball: make-dist.sh writes it (from the working tree, or
# from the commit given), it becomes kuwantera_<version>.orig.tar.gz, is unpacked
# into <output folder>/kuwantera-<version>/ with this checkout's debian/ beside it,
# and built there, so the checkout stays clean. The results land in the output
# folder: the .dsc, the .orig.tar.gz and .debian.tar.xz, kuwantera_<version>_<arch>.deb
# and its -dbgsym package, .buildinfo and .changes.
# usage: build-deb.sh <output folder> [<commit>]   (JOBS: parallel compile jobs, default nproc)
set -euo pipefail

source_dir=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)

# Whatever an earlier build left, so no stale file passes for this one.
rm -rf "$out"/kuwantera-[0-9]* "$out"/kuwantera_* "$out"/kuwantera-dbgsym_*
tarball=$("$source_dir/packaging/make-dist.sh" "$out" ${2:+"$2"})
version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
upstream=${version%-*}
[ "$tarball" = "$out/kuwantera-$upstream.tar.gz" ] ||
  { echo "FAIL: debian/changelog is at $upstream, the tarball is $tarball" >&2; exit 1; }
mv "$tarball" "$out/kuwantera_$upstream.orig.tar.gz"

tree=$out/kuwantera-$upstream
tar -C "$out" -xf "$out/kuwantera_$upstream.orig.tar.gz"
cp -a "$source_dir/debian" "$tree/"

cd "$tree"
# The package build runs the rules, offscreen window, sound and gamepad tests
# (debian/rules) unless the caller's DEB_BUILD_OPTIONS holds nocheck; then the nocheck
# profile also drops the tests' build dependencies.
profiles=()
case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) profiles=(-Pnocheck) ;; esac
DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${JOBS:-$(nproc)}" \
  dpkg-buildpackage -us -uc "${profiles[@]}"
