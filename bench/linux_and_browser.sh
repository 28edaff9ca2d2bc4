#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The same step_rate in one run: the Linux build on Xvfb, then the browser build in headless Chromium; and the
# browser's own figures: the page's first frame, and how long a presentation waits for the browser's paint.
# Usage: bench/linux_and_browser.sh LINUX_BUILD WEB_BUILD [SECONDS_PER_SPEED]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
linux=${1:?usage: linux_and_browser.sh LINUX_BUILD WEB_BUILD [SECONDS]}
web=${2:?usage: linux_and_browser.sh LINUX_BUILD WEB_BUILD [SECONDS]}
seconds=${3:-5}
# The Linux build on its own X server with openbox, which activates the window as a desktop does.
displayfile=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$displayfile" 2>/dev/null &
xvfb=$!
trap 'kill $openbox $xvfb 2>/dev/null; rm -f "$displayfile"' EXIT
until [ -s "$displayfile" ]; do sleep 0.05; done
export DISPLAY=":$(head -1 "$displayfile")"
openbox >/dev/null 2>&1 &
openbox=$!
echo "Linux (Qt on X11):"
QT_QPA_PLATFORM=xcb "$linux/bench/step_rate" "$seconds" 2>/dev/null
echo "Browser (headless Chromium):"
/usr/bin/python3 "$here/browser_step_rate.py" "$web" "$seconds"
