#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Zyumbrik developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The guard that keeps a run's packages as they were when its first build began (scripts/packages): once
# settled, nothing is installed, and a package installed, upgraded or removed by another hand is named. dpkg,
# apt-get and sudo are stand-ins that read and write a list of this test's own; nothing is installed.
# Usage: tests/settled-packages.sh SOURCE-DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin"
# The machine's packages, "name:arch version" a line, and what apt-get was asked.
state=$scratch/installed
apt_log=$scratch/apt-get.log
printf '%s\n' 'cmake:amd64 3.25.1-1' 'libc6-dev:amd64 2.36-9+deb12u14' 'zip:amd64 3.0-13' >"$state"
: >"$apt_log"

cat >"$scratch/bin/dpkg-query" <<STUB
#!/usr/bin/env bash
# -W -f=FORMAT [PACKAGE...]: the listed packages with their status, or every package with its version.
format=\${2#-f=}
shift 2
if [[ \$format == *Status-Abbrev* ]]; then
  awk '{print "ii ", \$0}' "$state"
else
  for p in "\$@"; do awk -v p="\$p" '\$1 ~ "^" p ":" {print \$1, "install ok installed"}' "$state"; done
fi
STUB
cat >"$scratch/bin/dpkg" <<'STUB'
#!/usr/bin/env bash
case "$1" in
  --print-architecture) echo amd64 ;;
  --print-foreign-architectures) ;;
esac
STUB
cat >"$scratch/bin/apt-get" <<STUB
#!/usr/bin/env bash
echo "\$*" >>"$apt_log"
STUB
printf '#!/usr/bin/env bash\nexec "$@"\n' >"$scratch/bin/sudo"
chmod +x "$scratch/bin"/*

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# Runs the guard's functions as a script that sources scripts/packages does, with the stand-ins first on the
# PATH; prints what it wrote to standard error, and returns its status: guard COMMANDS.
guard() {
  env -u ZYUMBRIK_PACKAGES_SETTLED PATH="$scratch/bin:$PATH" settled="$scratch/settled" \
    bash -c "set -euo pipefail; source '$source_dir/scripts/packages'; $1" 2>&1 >/dev/null
}

# Before the packages are settled, what is missing is installed.
guard 'install_missing cmake faketime' || fail "install_missing failed before the packages were settled"
grep -q 'install .*faketime' "$apt_log" || fail "faketime, missing, was not installed before settling"

# After, nothing is: the missing package is named, and apt-get is not asked.
: >"$apt_log"
said=$(guard 'settle_packages "$settled"; install_missing cmake faketime') &&
  fail "install_missing succeeded after the packages were settled"
[[ $said == *faketime*"after the first build began"* ]] || fail "install_missing after settling said: $said"
[ ! -s "$apt_log" ] || fail "apt-get was asked after the packages were settled: $(cat "$apt_log")"

# Unchanged, the check is silent and passes.
guard 'settle_packages "$settled"' || fail "settle_packages failed"
said=$(guard 'ZYUMBRIK_PACKAGES_SETTLED=$settled packages_unchanged') ||
  fail "packages_unchanged failed with nothing changed: $said"
[ -z "$said" ] || fail "packages_unchanged with nothing changed said: $said"

# Each way a package changes under a build: the run fails and names it, with its versions.
cases=(
  "upgraded|s/deb12u14/deb12u15/|libc6-dev:amd64: 2.36-9+deb12u14 -> 2.36-9+deb12u15"
  "installed|\$a faketime:amd64 0.9.10-2.1|faketime:amd64: not installed -> 0.9.10-2.1"
  "removed|/^zip:/d|zip:amd64: 3.0-13 -> removed"
)
for case in "${cases[@]}"; do
  IFS='|' read -r how edit expected <<<"$case"
  cp "$state" "$scratch/before"
  guard 'settle_packages "$settled"' || fail "settle_packages failed"
  sed -i "$edit" "$state"
  said=$(guard 'ZYUMBRIK_PACKAGES_SETTLED=$settled packages_unchanged') &&
    fail "a package $how after settling went unnoticed"
  [[ $said == *"$expected"* ]] || fail "a package $how after settling: expected '$expected' in: $said"
  cp "$scratch/before" "$state"
done

[ "$failures" = 0 ] || exit 1
echo "settled packages: all cases passed"
