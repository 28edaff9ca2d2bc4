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
source "$here/desktop.sh"
echo "Linux (Qt on X11):"
QT_QPA_PLATFORM=xcb "$linux/bench/step_rate" "$seconds" 2>/dev/null
echo "Browser (headless Chromium):"
/usr/bin/python3 "$here/browser_step_rate.py" "$web" "$seconds"
