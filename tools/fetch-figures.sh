#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Velkaro
# SPDX-License-Identifier: MIT
# Fetches the Fluent Emoji 3D figures from npm into the figure folder (`make figures`):
# the one step of the art that needs the network, run only when the set of figures
# changes. The generator, run over the whole package, copies each figure it reads, so
# the folder holds exactly the figures the pictures need, byte for byte as packaged.
# usage: fetch-figures.sh <picturegen> <work folder> <figure folder> <npm package@version>
set -euo pipefail
picturegen=$1
work=$2
figures=$3
package=$4

rm -rf "$work"
mkdir -p "$work/out"
(cd "$work" && npm pack --silent "$package" >/dev/null && tar xzf ./*.tgz)

mkdir -p "$figures"
rm -f "$figures"/*.webp "$figures"/*.webp.license "$figures/SHA256SUMS"
QT_QPA_PLATFORM=offscreen "$picturegen" --keep-figures "$figures" "$work/package/assets" "$work/out"

# The package ships no LICENSE file: its package.json says MIT and its README gives
# LobeHub's copyright; the artwork itself is Microsoft's, under the same licence.
# REUSE-IgnoreStart: the notices written into the sidecars, not this file's own
for figure in "$figures"/*.webp; do
  printf '%s\n' "SPDX-FileCopyrightText: Microsoft Corporation" \
    "SPDX-FileCopyrightText: 2023 LobeHub" "SPDX-License-Identifier: MIT" >"$figure.license"
done

# The figures' checksums, as packaged: a test holds the committed figures to them.
(cd "$figures" && sha256sum -- *.webp >SHA256SUMS)
printf '%s\n' "SPDX-FileCopyrightText: 2026 Velkaro" "SPDX-License-Identifier: MIT" >"$figures/SHA256SUMS.license"
# REUSE-IgnoreEnd

# The notice is written by hand (it says what each figure shows): name what it misses.
status=0
for figure in "$figures"/*.webp; do
  name=$(basename "$figure")
  if ! grep -q "\`$name\`" "$figures/NOTICE.md"; then
    echo "$figures/NOTICE.md: add $name (package path assets/$name)" >&2
    status=1
  fi
done
exit $status
