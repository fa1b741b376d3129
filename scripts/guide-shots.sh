#!/usr/bin/env bash
# Takes the players' guide's pictures from the game itself: plays two fixed headless sessions
# and keeps their shots. Usage: scripts/guide-shots.sh POKER DATA OUT LANGUAGE (de or en)
set -euo pipefail
poker=$(realpath "$1"); data=$(realpath "$2"); out=$3; language=$4
mkdir -p "$out"
out=$(realpath "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

options=(--data "$data")
if [ "$language" != de ]; then
  if "$poker" --help 2>&1 | grep -q -- --language; then
    options+=(--language "$language")
  else
    echo "guide-shots: this build has no --language; the $language pictures show the German game" >&2
  fi
fi

# The way into the career, seven looks at Ellie's cards (the eighth lobby pass brings the offer
# of the card-draw game with this seed), a first hand with Ellie caught, a second hand played
# to the showdown with an exchange.
prefix() {
  cat <<'END'
seed 5
shot title.png
click 160 100
text ANNA
key Enter
shot career.png
click 160 183
shot lobby.png
END
  for _ in 1 2 3 4 5 6 7; do printf 'click 20 120\nclick 160 100\n'; done
  cat <<'END'
shot carddraw.png
click 220 119
click 60 185
shot deal.png
click 300 180
shot ellie.png
click 160 100 right
click 40 104
click 310 100
click 60 185
click 160 100
shot speech.png
click 160 100
click 40 104
click 160 100
click 160 100
click 120 104
click 160 100
click 160 100
click 40 104
click 136 20
shot exchange.png
click 50 180
click 160 100
click 160 100
click 160 100
END
}

{
  prefix
  cat <<'END'
click 120 104
click 160 100
shot showdown.png
click 160 100
click 250 185
shot menu.png
click 160 100 right
click 300 120
shot duel.png
END
} >"$work/one.txt"
{
  prefix
  cat <<'END'
click 40 104
shot chips.png
END
} >"$work/two.txt"

for script in one two; do
  mkdir "$work/$script"
  (cd "$work/$script" && "$poker" --headless "../$script.txt" "${options[@]}" >/dev/null 2>"../$script.err") ||
    { cat "$work/$script.err" >&2; exit 1; }
  cp "$work/$script"/*.png "$out/"
done
