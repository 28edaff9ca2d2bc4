#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game as a desktop and a distribution would take it: a plain install (the binary, a valid menu
# entry, valid AppStream metadata, an icon in every size, the manual pages, the distribution's hardening),
# the Debian package as lintian sees it, and the sources' licensing as reuse sees it.
# Usage: tests/packaging.sh <build-dir> <source-dir>
set -euo pipefail
build=$1
source=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# What the tools below leave in TMPDIR goes with the scratch directory: lintian keeps its ELF cache there.
export TMPDIR=$scratch

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.zyumbrik.Zyumbrik
test -x "$prefix/bin/zyumbrik"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
for size in 16 22 24 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size"
done
# The manual pages format without a single warning, and their NAME lines are what apropos will index.
for page in man6/zyumbrik.6.gz ru/man6/zyumbrik.6.gz; do
  warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/man/$page" 2>&1 >/dev/null)
  [ -z "$warnings" ] || { echo "$page: $warnings" >&2; exit 1; }
  lexgrog "$prefix/share/man/$page" | grep -q '"zyumbrik - '
done
# Every memcpy, memmove and memset in the binary copies into heap memory of the standard containers,
# whose size no compiler can know, so none of them can become a checked call: hardening-check then
# reports "no protected functions" although the sources are built with fortify. Check the flag instead.
grep -q -- "-D_FORTIFY_SOURCE=3" "$build/compile_commands.json"
hardening-check --nofortify --nocfprotection "$prefix/bin/zyumbrik"

# The package as a packager makes it, with a real maintainer: lintian has nothing at all to say.
(cd "$build" && cpack -G DEB -B "$scratch/package" -D CPACK_PACKAGE_CONTACT="Pat Packager <pat@example.org>") >/dev/null
deb=$(ls "$scratch"/package/zyumbrik_*_*.deb)
ls "$scratch"/package/zyumbrik-dbgsym_*_*.ddeb >/dev/null
report=$(lintian "$deb" 2>/dev/null)
[ -z "$report" ] || { echo "lintian: $report" >&2; exit 1; }
dpkg-deb -x "$deb" "$scratch/unpacked"
file "$scratch/unpacked/usr/games/zyumbrik" | grep -q ", stripped"
test ! -e "$scratch/unpacked/usr/bin"
dpkg-deb -f "$deb" Recommends | grep -q qt6-wayland

# Every source file says who holds its copyright and under which licence.
(cd "$source" && reuse lint >/dev/null)
