#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Linux game and the Windows game under Wine, side by side in one run: step_rate in each, on one X server
# with openbox (a window manager activates the window, as on a desktop), each speed played for a few seconds.
# Usage: bench/linux_and_windows.sh [linux-build] [windows-build] [seconds per speed]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
linux=$(cd "${1:-$here/build}" && pwd)
windows=$(cd "${2:-$here/build-windows}" && pwd)
seconds=${3:-5}

source "$here/bench/desktop.sh"
errors=$(mktemp)
trap 'kill $desktop_openbox $desktop_xvfb 2>/dev/null; rm -f "$desktop_file" "$errors"' EXIT

echo "Linux (Qt on X11):"
# Qt's chatter on stderr is shown only when the program fails, with why it stopped.
if ! QT_QPA_PLATFORM=xcb "$linux/bench/step_rate" "$seconds" 2>"$errors"; then
    echo "linux_and_windows.sh: stopped: the Linux step_rate failed:" >&2
    cat "$errors" >&2
    exit 1
fi
echo "Windows (Win32 under $(wine --version 2>/dev/null)):"
# The tests' runner makes the prefix on first use and hands the program's output back.
"$here/tests/windows/wine-run" "$windows/wineprefix-bench" "$windows/bench/step_rate.exe" "$seconds"
