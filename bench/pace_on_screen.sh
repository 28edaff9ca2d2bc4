#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The game's pace as a player meets it: the real binary in Xvfb, steps per second at speeds 1, 20 and 39
# and thicknesses 1, 7 and 15. A worm that is not steered crawls one pixel a step straight into the right
# edge: from its start at column 65 (length 40) that is 565 steps, so the time from F2 to the crash
# message gives the rate (a little low: it includes starting the game and showing the message). Beside
# it, the rate the countdown alone would allow, measured by world_bench right before and right after each
# game (on a shared machine the processor's share changes from minute to minute), and their ratio.
# Usage: bench/pace_on_screen.sh [build-dir]
set -euo pipefail
build=${1:-build}
game=$(cd "$build" && pwd)/app/zyumbrik
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb

# Milliseconds of countdown per pass at a speed, measured now.
countdown_ms() {
  "$build/bench/world_bench" --benchmark_filter="CountDownAlone/Speed:$1/" --benchmark_format=csv 2>/dev/null |
    awk -F, '/^"CountDownAlone/ { s = $5 == "ns" ? 1e-6 : $5 == "us" ? 1e-3 : $5 == "ms" ? 1 : 1e3; print $3 * s }'
}

# Our own X server on a free display, ended by its process id with the game.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
pid=
trap 'kill $pid $xvfb 2>/dev/null; rm -f "$displayfile"' EXIT
until [ -s "$displayfile" ]; do sleep 0.05; done
export DISPLAY=":$(head -1 "$displayfile")"
"$game" >/dev/null 2>&1 &
pid=$!
until main=$(xdotool search --onlyvisible --name "З ю м б р и к" 2>/dev/null | head -1) && [ -n "$main" ]; do sleep 0.1; done

settings() { # speed thickness
  xdotool windowfocus --sync "$main" key F9
  until dialog=$(xdotool search --onlyvisible --name "^Настройки$" 2>/dev/null | head -1) && [ -n "$dialog" ]; do sleep 0.05; done
  xdotool windowfocus --sync "$dialog"
  # The focus is on OK, where the last visit left it: three tabs reach the speed field.
  for key in Tab Tab Tab; do xdotool key "$key"; done
  xdotool key ctrl+a; xdotool type "$1"; xdotool key Tab Tab ctrl+a; xdotool type "$2"; xdotool key Tab space
  while xdotool search --onlyvisible --name "^Настройки$" >/dev/null 2>&1; do sleep 0.05; done
}

printf '%-6s %-9s %-8s %-8s %-16s %s\n' speed thickness seconds steps/s countdown-only/s ratio
for speed in 1 20 39; do
  for wdt in 1 7 15; do
    settings "$speed" "$wdt"
    before=$(countdown_ms "$speed")
    xdotool windowfocus --sync "$main"
    start=$(date +%s.%N)
    xdotool key F2
    until xdotool search --onlyvisible --name "^zyumbrik$" >/dev/null 2>&1; do sleep 0.01; done
    end=$(date +%s.%N)
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^zyumbrik$' | head -1)" key Return
    sleep 0.3
    after=$(countdown_ms "$speed")
    awk -v s="$speed" -v w="$wdt" -v a="$start" -v b="$end" -v c="$before" -v d="$after" \
      'BEGIN { c = (c + d) / 2; r = 565 / (b - a); printf "%-6s %-9s %-8.2f %-8.0f %-16.0f %.2f\n", s, w, b - a, r, 1000 / c, r * c / 1000 }'
  done
done
