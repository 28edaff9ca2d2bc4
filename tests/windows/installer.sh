#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Windows installer silently under Wine in a fresh prefix, checks what it put where and that the
# installed game starts, then uninstalls it and checks that the game and its Start-menu entry are gone.
# Usage: tests/windows/installer.sh INSTALLER.exe [WORK_DIR]
# The prefix lives in WORK_DIR (a temporary directory unless given) and is removed at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$(realpath "${1:?usage: installer.sh INSTALLER.exe [WORK_DIR]}")
work=${2:-}
if [ -z "$work" ]; then
  work=$(mktemp -d)
else
  mkdir -p "$work"
  work=$(realpath "$work")
fi
prefix="$work/installer-prefix"
export WINEPREFIX=$prefix
cleanup() {
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix" "$prefix.lock" "$prefix.log"
}
trap cleanup EXIT
fail() {
  echo "installer.sh: $*" >&2
  exit 1
}

# A fresh prefix, made by the runner the tests use; the installer's own exit status counts.
"$here/wine-run" "$prefix" "$installer" /S
WINEDEBUG=-all wineserver -w

game="$prefix/drive_c/Program Files/Zyumbrik"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Zyumbrik"
for file in "$game/zyumbrik.exe" "$game/LICENSE.txt" "$game/Uninstall.exe" "$menu/Zyumbrik.lnk"; do
  [ -f "$file" ] || fail "not installed: ${file#"$prefix/"}"
done
# Registered for Windows' list of programs, so that it can be uninstalled from there.
uninstall_key='[Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Zyumbrik]'
grep -qF "$uninstall_key" "$prefix/system.reg" || fail "no uninstall entry in the registry"
echo "Installed: ${game#"$prefix/"}/zyumbrik.exe, LICENSE.txt, Uninstall.exe, the Start-menu entry and the uninstall entry"

# The game starts from where it was installed: its main window comes up on an X server of its own.
started=$(WINEDEBUG=-all xvfb-run -a bash -c '
  wine "$1" >/dev/null 2>&1 &
  for _ in $(seq 1 150); do
    if xdotool search --name "ю м б р и к" >/dev/null 2>&1; then echo started; break; fi
    sleep 0.2
  done
  wineserver -k' _ "$game/zyumbrik.exe")
[ "$started" = started ] || fail "the installed game opened no window"
echo "Started: the installed game's window came up"

"$here/wine-run" "$prefix" "$game/Uninstall.exe" /S
WINEDEBUG=-all wineserver -w
# The uninstaller copies itself elsewhere and returns at once; the server's end is its end.
for file in "$game/zyumbrik.exe" "$game/LICENSE.txt" "$game/Uninstall.exe" "$menu/Zyumbrik.lnk"; do
  [ ! -e "$file" ] || fail "left behind by the uninstaller: ${file#"$prefix/"}"
done
! grep -qF "$uninstall_key" "$prefix/system.reg" || fail "the uninstall entry is left in the registry"
echo "Uninstalled: nothing of the game is left"
