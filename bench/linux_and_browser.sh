#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same step_rate in one run: the Linux build on Xvfb, then the browser build in headless Chromium; and the
# browser's own figures: the page's first frame, and how long a presentation waits for the browser's paint.
# With ROUNDS, the two take turns that many times, and the steps a second are set side by side at the end,
# page / Linux round by round: on a shared machine only figures taken close together compare.
# Usage: bench/linux_and_browser.sh LINUX_BUILD WEB_BUILD [SECONDS_PER_SPEED] [ROUNDS]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage='usage: linux_and_browser.sh LINUX_BUILD WEB_BUILD [SECONDS] [ROUNDS]'
linux=${1:?$usage}
web=${2:?$usage}
seconds=${3:-5}
rounds=${4:-1}
source "$here/desktop.sh"
figures=$(mktemp)
errors=$(mktemp)
trap 'kill $desktop_openbox $desktop_xvfb 2>/dev/null; rm -f "$desktop_file" "$figures" "$errors"' EXIT

# Runs a part, its output shown and kept; if it fails, says which and why (Qt's chatter on stderr is shown
# only then).
part() {
    local name=$1 status=0
    shift
    "$@" 2>"$errors" | tee -a "$figures" || status=$?
    if [ $status -ne 0 ]; then
        echo "linux_and_browser.sh: stopped: $name failed (exit $status):" >&2
        cat "$errors" >&2
        exit 1
    fi
}

for round in $(seq "$rounds"); do
    [ "$rounds" -eq 1 ] || echo "Round $round of $rounds, load $(cut -d' ' -f1-3 /proc/loadavg)"
    echo "Linux (Qt on X11):"
    echo "= linux" >>"$figures"
    QT_QPA_PLATFORM=xcb part "the Linux step_rate" "$linux/bench/step_rate" "$seconds"
    echo "Browser (headless Chromium):"
    echo "= browser" >>"$figures"
    part "the browser's step_rate" /usr/bin/python3 "$here/browser_step_rate.py" "$web" "$seconds"
done

# Page / Linux for each speed, round by round, and the median.
awk '/^= / { side = $2; if (side == "linux") round++ }
     /Speed/ { sub(":", "", $2); rate[side, $2, round] = $3; speeds[$2] = 1 }
     END {
       print "page / Linux, steps a second, round by round:"
       for (s = 1; s <= 40; s++) {
         if (!(s in speeds)) continue
         n = 0; line = ""
         for (r = 1; r <= round; r++)
           if (rate["linux", s, r] > 0 && rate["browser", s, r] != "") {
             ratio[++n] = rate["browser", s, r] / rate["linux", s, r]
             line = line sprintf(" %.3f", ratio[n])
           }
         for (i = 2; i <= n; i++)
           for (j = i; j > 1 && ratio[j - 1] > ratio[j]; j--) { t = ratio[j]; ratio[j] = ratio[j - 1]; ratio[j - 1] = t }
         median = n % 2 ? ratio[(n + 1) / 2] : (ratio[n / 2] + ratio[n / 2 + 1]) / 2
         printf "  Speed %2d:%s   median %.3f, %.3f to %.3f\n", s, line, median, ratio[1], ratio[n]
       }
     }' "$figures"
