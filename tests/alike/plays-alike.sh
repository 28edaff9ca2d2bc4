#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays the same seeded steps with this build and with another one (the Windows build under Wine, another
# processor's under qemu, the software extended type), and fails unless both end with the same fields and
# scores.
# Usage: tests/alike/plays-alike.sh STEPS REFERENCE OTHER [RUNNER...]
#   REFERENCE: this build's play_digest; OTHER: the other build's, started as RUNNER... OTHER STEPS.
# Exits 77 (skipped) when OTHER is empty: no such build was given.
set -euo pipefail
usage="usage: plays-alike.sh STEPS REFERENCE OTHER [RUNNER...]"
steps=${1:?$usage}
reference=${2:?$usage}
other=${3-}
shift 3 || true
if [ -z "$other" ]; then
  echo "Skipped: no other build to compare with (scripts/test names every one)."
  exit 77
fi
if [ ! -f "$other" ]; then
  echo "plays-alike: $other is missing; build that side first (scripts/test does)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$reference" "$steps" >"$work/reference"
"$@" "$other" "$steps" >"$work/other"
echo "This build:"
cat "$work/reference"
if ! diff -u "$work/reference" "$work/other"; then
  echo "plays-alike: $other (above, +) played otherwise than this build (-);" \
    "play_digest --trace on both finds the first step where they part" >&2
  exit 1
fi
echo "$other played the same $steps steps alike."
