#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Checks the Debian source and binary packages as `make package` builds them: one
# check a run.
# usage: check-package.sh <check> <package folder>
# The check "build" builds them into the folder and unpacks the package into root/.
set -euo pipefail

check=$1 out=$2
source_dir=$(cd "$(dirname "$0")/../.." && pwd)

fail() { echo "FAIL: $*" >&2; exit 1; }
need() { command -v "$1" >/dev/null || fail "$1 is missing (Debian package $2; make test installs it)"; }
# The one package the build left; its -dbgsym sibling does not match.
the_package() {
  local found=("$out"/kuwantera_*_"$(dpkg --print-architecture)".deb)
  [ ${#found[@]} = 1 ] && [ -f "${found[0]}" ] || fail "no single package in $out: ${found[*]}"
  echo "${found[0]}"
}

case $check in
build)
  need dpkg-buildpackage dpkg-dev
  need dh debhelper
  mkdir -p "$out"
  # The compile log is long; only a failure needs it. No tests: they ran in the build
  # that runs this check, compiled with the same flags.
  DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck" JOBS=$(nproc) \
    "$source_dir/packaging/build-deb.sh" "$out" >"$out/build.log" 2>&1 ||
    fail "dpkg-buildpackage failed; the end of $out/build.log:"$'\n'"$(tail -n 40 "$out/build.log")"
  rm -rf "$out/root"
  dpkg-deb -x "$(the_package)" "$out/root"
  ;;

lintian)
  need lintian lintian
  # The .changes brings the source package (.dsc and its two tarballs), the package,
  # its debug symbols and the .buildinfo together, as an upload does.
  changes=("$out"/kuwantera_*.changes)
  [ ${#changes[@]} = 1 ] && [ -f "${changes[0]}" ] || fail "no single .changes in $out"
  grep -q ' kuwantera_.*\.dsc$' "${changes[0]}" || fail "${changes[0]} holds no source package"
  # Without --show-overrides: Debian 12's lintian then counts an overridden warning
  # as a failure.
  lintian --pedantic --fail-on error,warning,pedantic --info "${changes[0]}" ||
    fail "lintian found errors, warnings or pedantic tags"
  ;;

source)
  # The source package is the upstream tarball and debian/ beside it, in 3.0 (quilt).
  dscs=("$out"/kuwantera_*.dsc)
  [ ${#dscs[@]} = 1 ] && [ -f "${dscs[0]}" ] || fail "no single .dsc in $out"
  dsc=${dscs[0]}
  grep -qx 'Format: 3.0 (quilt)' "$dsc" || fail "$dsc is not 3.0 (quilt): $(grep '^Format:' "$dsc")"
  version=$(sed -n 's/^Version: //p' "$dsc")
  upstream=${version%-*}
  [ "$version" != "$upstream" ] || fail "version $version has no Debian revision"
  project=$(sed -n 's/^project(Kuwantera VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
  [ "$upstream" = "$project" ] || fail "debian/changelog says $upstream, CMakeLists.txt $project"
  orig=$out/kuwantera_$upstream.orig.tar.gz
  for file in "$orig" "$out/kuwantera_$version.debian.tar.xz"; do
    grep -q " $(basename "$file")\$" "$dsc" || fail "$dsc does not list $(basename "$file")"
  done
  # The upstream tarball is the project's own, without debian/; the Debian part is
  # debian/ alone.
  tar -tzf "$orig" | grep -v "^kuwantera-$upstream/" && fail "the upstream tarball has files outside kuwantera-$upstream/"
  tar -tzf "$orig" | grep -q "^kuwantera-$upstream/debian/" && fail "the upstream tarball holds debian/"
  tar -tJf "$out/kuwantera_$version.debian.tar.xz" | grep -v '^debian/' && fail "the Debian tarball has files outside debian/"
  # Made again under another umask, time zone and locale, and later, it is the same
  # bytes.
  again=$(mktemp -d)
  trap 'rm -rf "$again"' EXIT
  sleep 1
  (umask 077 && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 "$source_dir/packaging/make-dist.sh" "$again" >/dev/null)
  cmp "$orig" "$again/kuwantera-$upstream.tar.gz" || fail "make dist does not write the same tarball twice"
  ;;

files)
  # Every file the package installs, with its mode and owner.
  expected=$(sort <<'EOF'
-rwxr-xr-x root/root /usr/games/kuwantera
-rw-r--r-- root/root /usr/share/applications/io.github.velkaro.Kuwantera.desktop
-rw-r--r-- root/root /usr/share/doc/kuwantera/CREDITS.md
-rw-r--r-- root/root /usr/share/doc/kuwantera/changelog.Debian.gz
-rw-r--r-- root/root /usr/share/doc/kuwantera/copyright
-rw-r--r-- root/root /usr/share/icons/hicolor/16x16/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/32x32/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/48x48/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/64x64/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/128x128/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/256x256/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/lintian/overrides/kuwantera
-rw-r--r-- root/root /usr/share/man/man6/kuwantera.6.gz
-rw-r--r-- root/root /usr/share/metainfo/io.github.velkaro.Kuwantera.metainfo.xml
EOF
)
  # dpkg-deb's listing: mode, owner, size, date, time, path; directories left out.
  actual=$(dpkg-deb -c "$(the_package)" | awk '$1 !~ /^d/ { sub(/^\./, "", $6); print $1, $2, $6 }' | sort)
  [ "$actual" = "$expected" ] || fail "the package's files differ:"$'\n'"$(diff <(echo "$expected") <(echo "$actual") || true)"
  ;;

control)
  deb=$(the_package)
  field() { dpkg-deb -f "$deb" "$1"; }
  [ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
  depends=$(field Depends) recommends=$(field Recommends)
  # The libraries come from dpkg-shlibdeps; the font by name.
  # Each release names its Qt library packages its own way (Debian 13's core is
  # libqt6core6t64), so expect the packages that hold the libraries we built against.
  multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
  qt_packages=()
  for library in Widgets Gui Core DBus; do
    path=/usr/lib/$multiarch/libQt6$library.so.6
    owner=$(dpkg-query -S "$path" 2>/dev/null) || fail "no installed package holds $path"
    qt_packages+=("${owner%%:*}")
  done
  for package in fonts-ipafont-gothic "${qt_packages[@]}" libc6; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
  done
  # Without these the game still plays: English buttons, typed emoji as boxes, and
  # without SDL, which it opens at run time, no sound and no gamepad. SDL comes from
  # the program's dlopen note where the release has dh-dlopenlibdeps, by hand where
  # not; either way a recommendation, never a dependency.
  for package in qt6-translations-l10n fonts-noto-color-emoji libsdl2-2.0-0; do
    grep -qE "(^|, )$package( |,|$)" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
  done
  if grep -qE "(^|, )libsdl2" <<<"$depends"; then fail "Depends names SDL, which the game only recommends: $depends"; fi
  ;;

*)
  fail "unknown check $check"
  ;;
esac
