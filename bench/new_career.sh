#!/bin/bash
# A new career as a whole headless process, from exec to exit: the native program, and the
# Windows one under Wine beside it as a ratio. Prints the median and the range of the runs.
# Usage: bench/new_career.sh POKER [RUNS] [BARPOKER.EXE]
#   POKER: a native program (its data folder beside it, as in a build); BARPOKER.EXE: the
#   Windows program unpacked with its data folder (scripts/windows-build.sh), run under wine64.
set -u
poker=$(realpath "${1:?the native program}")
runs=${2:-21}
exe=${3:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The title, a name, a new career (its 855 simulated hands), then the farewell.
printf 'seed 5\nclick 160 100\ntext ANNA\nkey Enter\nclick 160 160\n' >"$work/script.txt"

# Milliseconds of each run of the command (in a fresh folder each time), sorted.
times() {
  local i t0 t1
  for i in $(seq "$runs"); do
    rm -rf "$work/run" && mkdir "$work/run"
    t0=$(date +%s%N)
    (cd "$work/run" && "$@" --headless ../script.txt >/dev/null 2>&1)
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
  done | sort -n
}
median() { sed -n "$(((runs + 1) / 2))p"; }
show() { awk '{ printf "%.1f ", $1 / 1000 }' | sed 's/ $//'; }

(cd "$work" && "$poker" --headless script.txt >/dev/null 2>&1) || { echo "the new career does not run"; exit 1; }
native=$(times "$poker")
n=$(median <<<"$native")
echo "new career, whole process, native: median $(show <<<"$n") ms (runs: $(head -1 <<<"$native" | show) .. $(tail -1 <<<"$native" | show) ms, $runs runs)"
if [ -n "$exe" ]; then
  wine=/usr/lib/wine/wine64
  [ -x "$wine" ] || wine=wine
  export WINEDEBUG=-all
  exe=$(realpath "$exe")
  "$wine" "$exe" --version >/dev/null 2>&1  # the prefix and Wine's server up first
  runs=$(( runs < 9 ? runs : 9 ))
  win=$(times "$wine" "$exe")
  w=$(median <<<"$win")
  echo "new career, whole process, under Wine: median $(show <<<"$w") ms (runs: $(head -1 <<<"$win" | show) .. $(tail -1 <<<"$win" | show) ms, $runs runs), $(awk -v a="$w" -v b="$n" 'BEGIN { printf "%.1f", a / b }') x the native"
fi
