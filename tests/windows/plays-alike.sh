#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the same million steps with the Linux build and with the Windows build under Wine, and fails
# unless both end with the same fields and scores.
# Usage: tests/windows/plays-alike.sh LINUX_PLAY_DIGEST WINDOWS_BUILD_DIR [STEPS]
# Exits 77 (skipped) when no Windows build directory is given.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=${1:?usage: plays-alike.sh LINUX_PLAY_DIGEST WINDOWS_BUILD_DIR [STEPS]}
windows_build=${2:-}
steps=${3:-1000000}
if [ -z "$windows_build" ]; then
  echo "Skipped: no Windows build to compare with. Configure with -DZYUMBRIK_WINDOWS_BUILD=<dir> (scripts/test does)."
  exit 77
fi
windows="$windows_build/tests/windows/play_digest.exe"
if [ ! -f "$windows" ]; then
  echo "plays-alike: $windows is missing; build the Windows side first (scripts/windows)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$linux" "$steps" >"$work/linux"
"$here/wine-run" "$windows_build/wineprefix" "$windows" "$steps" >"$work/windows"
echo "Linux:"
cat "$work/linux"
if ! diff -u "$work/linux" "$work/windows"; then
  echo "plays-alike: the Windows build (above, +) played otherwise than the Linux one (-);" \
    "play_digest --trace on both finds the first step where they part" >&2
  exit 1
fi
echo "The Windows build under Wine played the same $steps steps alike."
