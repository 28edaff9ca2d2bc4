#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a test run has left processes behind: display servers, session buses, Wine, qemu, a browser, the
# game. The run marks everything it starts by exporting ZYUMBRIK_TEST_RUN, which every child inherits; what
# still carries the mark when the run is over (this script and the commands that started it aside) is left
# over. Those are given GRACE seconds (60) to end, since some were told to only a moment ago.
# Fails too when the run's own temporary directory, ZYUMBRIK_TEST_TMP if set (the TMPDIR its tests were given),
# is not empty: the runtime directories, Wine's server sockets and browser profiles the tests made.
# Usage: ZYUMBRIK_TEST_RUN=ID [ZYUMBRIK_TEST_TMP=DIR] tests/leftovers.sh [GRACE]
set -euo pipefail
mark=${ZYUMBRIK_TEST_RUN:-}
if [ -z "$mark" ]; then
  echo "leftovers.sh: ZYUMBRIK_TEST_RUN is not set; export it before the tests run, then run this" >&2
  exit 2
fi
# A machine ten times slower than a quiet one may need that long.
grace=${1:-60}

# The state and parent of a process, from /proc/PID/stat: after the command's name, which may hold spaces
# and brackets itself. Fails when the process has gone.
state_and_parent() {
  local line
  read -r line <"/proc/$1/stat" 2>/dev/null || return 1
  read -r -a fields <<<"${line##*) }"
  echo "${fields[0]} ${fields[1]}"
}

# This script and the commands that started it carry the mark too, and are still running by right.
declare -A callers=()
pid=$PPID
while [ "$pid" -gt 1 ] && [ -z "${callers[$pid]:-}" ]; do
  callers[$pid]=1
  read -r _ pid < <(state_and_parent "$pid") || break
done

# Whether a process is this script or one of its own subshells and commands.
ours() {
  local pid=$1 state
  while [ "$pid" -gt 1 ]; do
    [ "$pid" != $$ ] || return 0
    read -r state pid < <(state_and_parent "$pid") || return 1
  done
  return 1
}

# The processes that carry this run's mark and have not ended: a zombie has ended, and only waits for its
# parent to collect it.
marked() {
  local dir pid state parent
  for dir in /proc/[0-9]*; do
    pid=${dir#/proc/}
    [ -z "${callers[$pid]:-}" ] || continue
    # The environment a process was started with, NUL-separated; unreadable once it has ended.
    grep -qzxF "ZYUMBRIK_TEST_RUN=$mark" "$dir/environ" 2>/dev/null || continue
    read -r state parent < <(state_and_parent "$pid") || continue
    [ "$state" != Z ] || continue
    ours "$pid" || echo "$pid"
  done
}

status=0
deadline=$((SECONDS + grace))
while :; do
  mapfile -t left < <(marked)
  [ "${#left[@]}" -gt 0 ] || break
  if [ "$SECONDS" -ge "$deadline" ]; then
    echo "leftovers.sh: the test run left these processes running:" >&2
    ps -o pid,ppid,user,etime,args -p "$(IFS=,; echo "${left[*]}")" >&2 || true
    status=1
    break
  fi
  sleep 0.2
done

temp=${ZYUMBRIK_TEST_TMP:-}
if [ -n "$temp" ] && [ -n "$(ls -A "$temp")" ]; then
  echo "leftovers.sh: the test run left these in its temporary directory $temp:" >&2
  ls -lA "$temp" >&2
  status=1
fi
exit "$status"
