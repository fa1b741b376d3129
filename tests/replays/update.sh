#!/usr/bin/env bash
# Writes the expected trace of every recorded session here anew, after a change meant to alter the game.
# Usage: tests/replays/update.sh [BUILD_DIR]   (default: build-test, else build)
# A new regression replay: record it (poker --record FILE, or a window run's last-session.txt),
# copy it here as NAME.txt, run this script and commit both files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-}
if [ -z "$build" ]; then
  for b in "$here/../../build-test" "$here/../../build"; do [ -x "$b/poker" ] && build=$b && break; done
fi
[ -x "$build/poker" ] || { echo "no built program in ${build:-build-test or build}" >&2; exit 1; }
build=$(cd "$build" && pwd)
for rec in "$here"/*.txt; do
  tmp=$(mktemp -d)
  cp "$rec" "$tmp/recording.txt"
  if ! (cd "$tmp" && "$build/poker" --headless recording.txt --data "$build/data" --trace expected.trace >/dev/null 2>"$tmp/err.txt"); then
    echo "$(basename "$rec"): the replay failed:" >&2
    cat "$tmp/err.txt" >&2
    rm -rf "$tmp"
    exit 1
  fi
  cp "$tmp/expected.trace" "${rec%.txt}.trace"
  echo "$(basename "${rec%.txt}.trace"): $(grep -c '^event ' "${rec%.txt}.trace") inputs"
  rm -rf "$tmp"
done
