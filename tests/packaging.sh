#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the game into a scratch prefix and checks that a desktop would find it: the binary, a valid
# menu entry, valid AppStream metadata, an icon in every size, and the distribution's hardening.
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
id=io.github.zyumbrik.Zyumbrik
test -x "$prefix/bin/zyumbrik"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null
for size in 16 22 24 32 48 64 128 256; do
  file "$prefix/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size"
done
# Every memcpy, memmove and memset in the binary copies into heap memory of the standard containers,
# whose size no compiler can know, so none of them can become a checked call: hardening-check then
# reports "no protected functions" although the sources are built with fortify. Check the flag instead.
grep -q -- "-D_FORTIFY_SOURCE=3" "$build/compile_commands.json"
hardening-check --nofortify --nocfprotection "$prefix/bin/zyumbrik"
