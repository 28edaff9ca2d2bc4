# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the benchmarks that play in the real window: an X server of their own with openbox (a window
# manager activates the window, as on a desktop), DISPLAY pointing at it, both ended when the script exits.
# Returns once openbox manages windows: a window shown before that is never activated.
desktop_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -noreset -nolisten tcp 3>"$desktop_file" 2>/dev/null &
desktop_xvfb=$!
desktop_openbox=
trap 'kill $desktop_openbox $desktop_xvfb 2>/dev/null; rm -f "$desktop_file"' EXIT
until [ -s "$desktop_file" ]; do
    kill -0 $desktop_xvfb 2>/dev/null || { echo "$0: Xvfb did not start" >&2; exit 1; }
    sleep 0.05
done
export DISPLAY=":$(head -1 "$desktop_file")"
openbox >/dev/null 2>&1 &
desktop_openbox=$!
# A window manager that runs names its own window on the root window (EWMH).
desktop_deadline=$((SECONDS + 20))
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    kill -0 $desktop_openbox 2>/dev/null || { echo "$0: openbox ended before it managed windows" >&2; exit 1; }
    [ $SECONDS -lt $desktop_deadline ] || { echo "$0: openbox did not manage windows within 20 s" >&2; exit 1; }
    sleep 0.05
done
