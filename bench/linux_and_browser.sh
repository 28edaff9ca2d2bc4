#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same step_rate in one run: the Linux build on Xvfb, then the browser build in headless Chromium; and the
# browser's own figures: the page's first frame, and how long a presentation waits for the browser's paint.
# Usage: bench/linux_and_browser.sh LINUX_BUILD WEB_BUILD [SECONDS_PER_SPEED]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
usage='usage: linux_and_browser.sh LINUX_BUILD WEB_BUILD [SECONDS]'
linux=${1:?$usage}
web=${2:?$usage}
seconds=${3:-5}
source "$here/desktop.sh"
errors=$(mktemp)
trap 'kill $desktop_openbox $desktop_xvfb 2>/dev/null; rm -f "$desktop_file" "$errors"' EXIT

# Runs a part; if it fails, says which and why (Qt's chatter on stderr is shown only then).
part() {
    local name=$1 status=0
    shift
    "$@" 2>"$errors" || status=$?
    if [ $status -ne 0 ]; then
        echo "linux_and_browser.sh: stopped: $name failed (exit $status):" >&2
        cat "$errors" >&2
        exit 1
    fi
}

echo "Linux (Qt on X11):"
QT_QPA_PLATFORM=xcb part "the Linux step_rate" "$linux/bench/step_rate" "$seconds"
echo "Browser (headless Chromium):"
part "the browser's step_rate" /usr/bin/python3 "$here/browser_step_rate.py" "$web" "$seconds"
