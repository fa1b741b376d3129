#!/usr/bin/env bash
# The players' guide: its pictures are taken from the game (every picture the pages show comes
# out of the headless runs as a 320 x 200 shot), and the built pages show only those.
# Usage: tests/guide_test.sh SOURCE BUILD
set -euo pipefail
source=$(cd "$1" && pwd)
build=$(cd "$2" && pwd)
work=$(mktemp -d /tmp/poker-guide-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

for language in de en; do
  "$source/scripts/guide-shots.sh" "$build/poker" "$build/data" "$work/shots/$language" "$language" 2>/dev/null ||
    fail "the $language pictures could not be taken"
  pictures=$(grep -o "shots/$language/[a-z]*\.png" "$source/docs/guide.$language.md" | sort -u)
  [ "$(echo "$pictures" | wc -l)" -ge 10 ] || fail "the $language guide shows few pictures"
  for p in $pictures; do
    [ -f "$work/$p" ] || fail "$p is shown by the $language guide but not taken"
    file "$work/$p" | grep -q 'PNG image data, 320 x 200' || fail "$p is no shot of the screen"
  done
  # the German pictures differ from one another: each shows its own screen
  [ "$(md5sum "$work/shots/$language"/*.png | awk '{print $1}' | sort -u | wc -l)" = \
    "$(ls "$work/shots/$language"/*.png | wc -l)" ] || fail "two $language pictures are the same"
  page="$build/guide/guide.$language.html"
  if [ -f "$page" ]; then
    for p in $(grep -o 'src="[^"]*"' "$page" | sed 's/src="//; s/"$//'); do
      [ -f "$build/guide/$p" ] || fail "$page shows $p, which is not there"
    done
  fi
done
# the English pictures are the English game's where the program speaks English
if "$build/poker" --help 2>&1 | grep -q -- --language; then
  for p in lobby deal menu; do
    ! cmp -s "$work/shots/de/$p.png" "$work/shots/en/$p.png" || fail "the English $p.png shows the German game"
  done
fi
echo "guide: pictures taken and shown"
