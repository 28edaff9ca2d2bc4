#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What the game answers on its command line by itself: --version and --help, before any window and with no
# display at all; any other argument goes on to Qt, which then finds no display and fails.
# Usage: tests/command-line.sh ZYUMBRIK VERSION
set -euo pipefail
game=$1
version=$2
help_first="Usage: zyumbrik [--help | --version] [Qt's options]"

# The arguments, the exit status, and what the standard output is: the version line, the help (its first line
# and both options named), or anything.
cases=(
  "--version|0|version"
  "--help|0|help"
  "-platform xcb --version|0|version"
  "--version --help|0|version"
  "--help --version|0|help"
  "--versions|fails|any"
  "-version|fails|any"
)
status=0
for case in "${cases[@]}"; do
  IFS='|' read -r arguments expected_status expected_output <<<"$case"
  read -ra argv <<<"$arguments"
  out=$(mktemp)
  err=$(mktemp)
  got=0
  # Qt aborts without a display; the shell's own word on that is not the game's output.
  { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb timeout 20 "$game" "${argv[@]}" >"$out" 2>"$err"; } 2>/dev/null ||
    got=$?
  problem=
  if [ "$expected_status" = fails ]; then
    # Qt's own failure, not the timeout's: the game went on to the toolkit.
    [ "$got" != 0 ] && [ "$got" != 124 ] || problem="ended with status $got, where Qt should fail without a display"
  elif [ "$got" != "$expected_status" ]; then
    problem="ended with status $got, not $expected_status: $(head -c 300 "$err")"
  elif [ -s "$err" ]; then
    problem="wrote to standard error: $(head -c 300 "$err")"
  fi
  case "$expected_output" in
    version) [ "$(cat "$out")" = "zyumbrik $version" ] || problem+=" printed '$(head -c 300 "$out")', not 'zyumbrik $version'" ;;
    help)
      [ "$(head -n 1 "$out")" = "$help_first" ] && grep -q -- "^  --help " "$out" && grep -q -- "^  --version " "$out" ||
        problem+=" printed no help: '$(head -c 300 "$out")'"
      ;;
  esac
  rm -f "$out" "$err"
  if [ -n "$problem" ]; then
    echo "zyumbrik $arguments: ${problem# }" >&2
    status=1
  fi
done
exit "$status"
