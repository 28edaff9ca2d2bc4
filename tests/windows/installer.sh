#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer under Wine, in a fresh prefix on an X server of its own: the installer's icon and
# version resource, a silent install (the files, the Start-menu entry, the uninstall entry in Windows' list of
# programs), the installed game starting; with that game running, an install and an uninstall that refuse and
# change nothing; with it closed, an install over the installed version and an uninstall that leave nothing.
# Usage: tests/windows/installer.sh INSTALLER.exe [WORK_DIR]
# The prefix lives in WORK_DIR (a temporary directory unless given); both are removed at the end, the directory
# only if the test made it.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# The running game needs a display, and one of its own: not the developer's.
if [ -z "${ZYUMBRIK_INSTALLER_DISPLAY:-}" ]; then
  exec env ZYUMBRIK_INSTALLER_DISPLAY=1 xvfb-run -a "$0" "$@"
fi
installer=$(realpath "${1:?usage: installer.sh INSTALLER.exe [WORK_DIR]}")
work=${2:-}
own_work=
if [ -z "$work" ]; then
  work=$(mktemp -d)
  own_work=$work
else
  mkdir -p "$work"
  work=$(realpath "$work")
fi
prefix="$work/installer-prefix"
# TMPDIR as wine-run sets it, so that wineserver -k finds the prefix's server.
export WINEPREFIX=$prefix TMPDIR=$prefix.tmp WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() {
  # The game, if a check failed while it ran, and the prefix's services.
  wineserver -k 2>/dev/null || true
  rm -rf "$prefix" "$prefix.tmp" "$prefix.lock" "$prefix.log" "$work/resources" "$work/entry.reg" \
    ${own_work:+"$own_work"}
}
trap cleanup EXIT
fail() {
  echo "installer.sh: $*" >&2
  exit 1
}

title=Зюмбрик
game="$prefix/drive_c/Program Files/Zyumbrik"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title"
installed=("$game/zyumbrik.exe" "$game/LICENSE.txt" "$game/Uninstall.exe" "$menu/$title.lnk")
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Zyumbrik'
vendor_key='HKLM\Software\The Zyumbrik developers'

# Runs a Windows program in the prefix and returns its exit status. A silent installer that stops to ask
# something waits for ever: that fails after 300 s, not at CTest's timeout.
run() {
  local status=0
  timeout 300 "$here/wine-run" "$prefix" "$@" || status=$?
  [ "$status" != 124 ] || fail "$(basename "$1") did not end within 300 s: it waits for an answer, silent as it is"
  return "$status"
}
# The installer's exit status.
install() {
  run "$installer" /S
}
# The uninstaller's exit status: run in place (_?=), it is the uninstaller that does the work, where run as
# the Start menu runs it, it copies itself elsewhere and returns at once. NSIS takes everything after _?= as the
# folder, unquoted: given as two arguments, Wine joins them with the space of "Program Files".
uninstall() {
  run "$game/Uninstall.exe" /S '_?=C:\Program' 'Files\Zyumbrik'
}
expect_installed() {
  for file in "${installed[@]}"; do
    [ -f "$file" ] || fail "$1: ${file#"$prefix/"} is missing"
  done
  wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "$1: the uninstall entry is missing"
}
# A value of the uninstall entry, as reg export writes it (UTF-16, which reg query would print in the
# console's code page, Cyrillic lost).
entry_value() {
  wine reg export "$uninstall_key" "$work/entry.reg" /y >/dev/null 2>&1 || fail "no uninstall entry to export"
  iconv -f UTF-16 -t UTF-8 "$work/entry.reg" | tr -d '\r' | sed -n "s/^\"$1\"=//p"
}
# The strings of a program's version resource, one a line: each name followed by its value. The lengths and
# types between them come out as control characters, or as a printable one on a line of its own.
version_strings() {
  wrestool -x --raw --type=16 "$1" | iconv -c -f UTF-16LE -t UTF-8 | LC_ALL=C tr '\000-\037' '\n' | grep -a .
}
version_value() {
  version_strings "$1" | grep -a -A1 -x "$2" | tail -n 1
}
# The images of a program's icon, as PNG files in a folder of their own.
icon_images() {
  mkdir -p "$2"
  wrestool -x --type=14 -o "$2/icon.ico" "$1" && icotool -x -o "$2" "$2/icon.ico" && rm "$2/icon.ico"
}
# Starts the installed game and waits for its window; the game's process id is in $game_pid.
start_game() {
  wine "$game/zyumbrik.exe" >/dev/null 2>&1 &
  game_pid=$!
  local deadline=$((SECONDS + 120))
  while [ "$SECONDS" -lt "$deadline" ]; do
    xdotool search --name "ю м б р и к" >/dev/null 2>&1 && return 0
    kill -0 "$game_pid" 2>/dev/null || fail "the installed game ended at once"
    sleep 0.2
  done
  fail "the installed game opened no window within 120 s"
}

# The prefix is made first, untimed (wineboot takes its time on a busy machine): the timeouts are the programs'.
"$here/wine-run" "$prefix" cmd /c exit || fail "could not make the Wine prefix $prefix"
install || fail "the silent install failed (exit status $?)"
wineserver -w
expect_installed "after the install"
[ "$(entry_value DisplayName)" = "\"$title\"" ] || fail "Windows' list of programs calls it $(entry_value DisplayName)"
[ "$(entry_value InstallLocation)" = '"C:\\Program Files\\Zyumbrik"' ] ||
  fail "the uninstall entry's InstallLocation is $(entry_value InstallLocation)"
# In KB, as Windows shows it: the three files, give or take a KB each.
estimated=$(entry_value EstimatedSize)
[[ "$estimated" =~ ^dword:([0-9a-f]{8})$ ]] || fail "the uninstall entry's EstimatedSize is '$estimated'"
kb=$((16#${BASH_REMATCH[1]}))
bytes=$(cat "$game"/* | wc -c)
[ $((kb * 1024 - bytes)) -le 3072 ] && [ $((bytes - kb * 1024)) -le 3072 ] ||
  fail "EstimatedSize says $kb KB, the files are $bytes bytes"
echo "Installed: the game, its licence and uninstaller, the Start-menu entry \"$title\"; in the list of programs" \
  "as \"$title\", at C:\\Program Files\\Zyumbrik, $kb KB"

# The installer and the uninstaller show the game's icon, and say what the game's version resource says.
icon_images "$game/zyumbrik.exe" "$work/resources/game"
icon_images "$installer" "$work/resources/installer"
icon_images "$game/Uninstall.exe" "$work/resources/uninstaller"
diff -r "$work/resources/game" "$work/resources/installer" >/dev/null || fail "the installer's icon is not the game's"
diff -r "$work/resources/game" "$work/resources/uninstaller" >/dev/null || fail "the uninstaller's icon is not the game's"
for name in ProductName ProductVersion CompanyName; do
  value=$(version_value "$installer" "$name")
  [ -n "$value" ] && [ "$value" = "$(version_value "$game/zyumbrik.exe" "$name")" ] ||
    fail "the installer's version resource gives $name '$value', the game's '$(version_value "$game/zyumbrik.exe" "$name")'"
done
echo "Resources: the game's icon on the installer and the uninstaller ($(ls "$work/resources/game" | wc -l) images)," \
  "$(version_value "$installer" ProductName) $(version_value "$installer" ProductVersion) in the installer's version"

# The game starts from where it was installed. While it runs, neither the installer nor the uninstaller touches
# anything: a silent run ends with status 2 where a player would be asked to close the game.
start_game
echo "Started: the installed game's window came up"
status=0
install || status=$?
[ "$status" = 2 ] || fail "the installer ran with the game running: exit status $status"
expect_installed "after the installer with the game running"
status=0
uninstall || status=$?
[ "$status" = 2 ] || fail "the uninstaller ran with the game running: exit status $status"
expect_installed "after the uninstaller with the game running"
echo "Refused with the game running: the installer and the uninstaller ended with status 2, everything in place"

kill "$game_pid" 2>/dev/null || true
wait "$game_pid" || true
# Over the installed version, which the installer uninstalls first.
install || fail "the install over the installed version failed (exit status $?)"
wineserver -w
expect_installed "after the install over the installed version"
# As the Start menu runs it. The uninstaller copies itself elsewhere and returns at once; the server's end
# is its end.
run "$game/Uninstall.exe" /S
wineserver -w
for file in "${installed[@]}"; do
  [ ! -e "$file" ] || fail "left behind by the uninstaller: ${file#"$prefix/"}"
done
[ ! -e "$menu" ] || fail "the Start-menu folder is left behind"
! wine reg query "$uninstall_key" >/dev/null 2>&1 || fail "the uninstall entry is left in the registry"
! wine reg query "$vendor_key" >/dev/null 2>&1 || fail "the vendor's key is left in the registry"
echo "With the game closed: installed over itself, then uninstalled; nothing of the game is left in the files" \
  "or the registry"
