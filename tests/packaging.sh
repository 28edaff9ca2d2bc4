#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the game as a desktop and a distribution would take it: a plain install (the binary, a valid menu
# entry, valid AppStream metadata, an icon in every size, the manual pages, the distribution's hardening),
# the Debian package as lintian sees it, installed into a root of its own and played there, one version
# everywhere (NEWS.md, the AppStream release, the manual pages, the package and its changelog, the game's
# --version), and the sources' licensing as reuse sees it.
# Usage: tests/packaging.sh <build-dir> <source-dir> [package.deb]
# The package is made from the build unless one is given (scripts/release checks the one it made so). It is
# played by the build's end-to-end test of another build, when the build has it.
set -euo pipefail
# hardening-check and lintian read readelf's and each other's English output: in a Russian locale readelf
# names an executable's type in Russian, and hardening-check finds no position-independent executable.
export LC_ALL=C.UTF-8
build=$1
source=$2
given_deb=${3:+$(realpath "$3")}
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
if [ -n "$given_deb" ]; then
  deb=$given_deb
else
  (cd "$build" && cpack -G DEB -B "$scratch/package" -D CPACK_PACKAGE_CONTACT="Pat Packager <pat@example.org>") >/dev/null
  deb=$(ls "$scratch"/package/zyumbrik_*_*.deb)
  ls "$scratch"/package/zyumbrik-dbgsym_*_*.ddeb >/dev/null
fi
report=$(lintian "$deb" 2>/dev/null)
[ -z "$report" ] || { echo "lintian: $report" >&2; exit 1; }
dpkg-deb -x "$deb" "$scratch/unpacked"
file "$scratch/unpacked/usr/games/zyumbrik" | grep -q ", stripped"
test ! -e "$scratch/unpacked/usr/bin"
dpkg-deb -f "$deb" Recommends | grep -q qt6-wayland

# One version: the project's, which NEWS.md's newest release, with its date, must be, and everything made from
# them.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
fail() {
  echo "packaging.sh: $*" >&2
  exit 1
}
read -r news_version news_date < <(sed -n 's/^## \([0-9.]*\) (\([0-9-]*\))$/\1 \2/p' "$source/NEWS.md")
[ "$news_version" = "$version" ] || fail "NEWS.md's newest release is $news_version, the project's version $version"
release=$(grep -o '<release [^>]*>' "$prefix/share/metainfo/$id.metainfo.xml" | head -n 1)
[ "$release" = "<release version=\"$version\" date=\"$news_date\">" ] || fail "the AppStream metadata's newest is $release"
for page in {"$prefix","$scratch/unpacked/usr"}/share/man/{,ru/}man6/zyumbrik.6.gz; do
  zcat "$page" | grep -q "^\.TH ZYUMBRIK 6 $news_date \"[^ ]* $version\"" || fail "$page is not dated $news_date for $version"
done
[ "$("$prefix/bin/zyumbrik" --version)" = "zyumbrik $version" ] || fail "zyumbrik --version: $("$prefix/bin/zyumbrik" --version)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is $(dpkg-deb -f "$deb" Version)"
zcat "$scratch/unpacked/usr/share/doc/zyumbrik/changelog.gz" >"$scratch/changelog"
[ "$(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" = "$version" ] || fail "the changelog's newest entry is not $version"
[ "$(date -u -d "$(dpkg-parsechangelog -l "$scratch/changelog" -S Date)" +%F)" = "$news_date" ] ||
  fail "the changelog's newest entry is not dated $news_date"
[ "$(grep -c '^zyumbrik (' "$scratch/changelog")" = "$(grep -c '^## ' "$source/NEWS.md")" ] ||
  fail "the changelog has $(grep -c '^zyumbrik (' "$scratch/changelog") entries, NEWS.md $(grep -c '^## ' "$source/NEWS.md")"

# Installed by dpkg into a root of its own, where nothing of the game was: everything lands where the package
# says, and the game played from there shows its first apple where the build's own game does. Its libraries are
# this system's.
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# Its dependencies are this system's, not the root's: dpkg says so, as it was asked to accept.
dpkg --root="$root" --force-depends --force-not-root --log=/dev/null -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log" >&2; fail "dpkg could not install the package"; }
[ "$(dpkg --root="$root" -L zyumbrik | sort)" = "$(dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | sed 's|/$||;s|^$|/.|' | sort)" ] ||
  fail "dpkg installed other files than the package holds"
e2e=$build/tests/e2e/e2e_tests
if [ -x "$e2e" ]; then
  ZYUMBRIK_OTHER_GAME="$root/usr/games/zyumbrik" "$e2e" --gtest_filter='*GameOfOtherBuild*' --gtest_brief=1 >"$scratch/play.log" 2>&1 ||
    { cat "$scratch/play.log" >&2; fail "the installed game did not play"; }
  grep -q 'PASSED.*1 test' "$scratch/play.log" || { cat "$scratch/play.log" >&2; fail "the installed game's test did not run"; }
fi

# Every source file says who holds its copyright and under which licence.
(cd "$source" && reuse lint >/dev/null)
