#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Checks the Debian package as `make package` builds it: one check a run.
# usage: check-package.sh <check> <package folder>
# The check "build" builds the package into the folder and unpacks it into root/.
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
  # The compile log is long; only a failure needs it.
  JOBS=$(nproc) "$source_dir/packaging/build-deb.sh" "$out" >"$out/build.log" 2>&1 ||
    fail "dpkg-buildpackage failed; the end of $out/build.log:"$'\n'"$(tail -n 40 "$out/build.log")"
  rm -rf "$out/root"
  dpkg-deb -x "$(the_package)" "$out/root"
  ;;

lintian)
  need lintian lintian
  # The .changes brings the package, its debug symbols and the .buildinfo together.
  lintian --fail-on error,warning --info --show-overrides "$out"/kuwantera_*.changes ||
    fail "lintian found errors or warnings"
  ;;

files)
  # Every file the package installs, with its mode and owner.
  expected=$(sort <<'EOF'
-rwxr-xr-x root/root /usr/games/kuwantera
-rw-r--r-- root/root /usr/share/applications/io.github.velkaro.Kuwantera.desktop
-rw-r--r-- root/root /usr/share/doc/kuwantera/CREDITS.md
-rw-r--r-- root/root /usr/share/doc/kuwantera/changelog.gz
-rw-r--r-- root/root /usr/share/doc/kuwantera/copyright
-rw-r--r-- root/root /usr/share/icons/hicolor/16x16/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/32x32/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/48x48/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/64x64/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/128x128/apps/io.github.velkaro.Kuwantera.png
-rw-r--r-- root/root /usr/share/icons/hicolor/256x256/apps/io.github.velkaro.Kuwantera.png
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
  for library in Widgets Gui Core; do
    path=/usr/lib/$multiarch/libQt6$library.so.6
    owner=$(dpkg-query -S "$path" 2>/dev/null) || fail "no installed package holds $path"
    qt_packages+=("${owner%%:*}")
  done
  for package in fonts-ipafont-gothic "${qt_packages[@]}" libc6; do
    grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "Depends lacks $package: $depends"
  done
  # Without these the game still plays: English buttons, typed emoji as boxes.
  for package in qt6-translations-l10n fonts-noto-color-emoji; do
    grep -qE "(^|, )$package( |,|$)" <<<"$recommends" || fail "Recommends lacks $package: $recommends"
  done
  ;;

*)
  fail "unknown check $check"
  ;;
esac
