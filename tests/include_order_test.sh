#!/usr/bin/env bash
# The folders include one another only downwards: the game's subsystems over the media layer over
# the platform's contract; inside the platform the contract, the dispatch and the program's entry
# over the backends, the backends over the live core, the live core over the services, the
# services over the operating system's calls. The exceptions are the game's own design: every
# subsystem reads the game record, the side games and the computer players' exchange draw with the
# table's functions, Ellie and the table call each other, and the new career's simulated hands
# rank and settle with the career's and the showdown's functions.
# Usage: tests/include_order_test.sh SOURCE
set -euo pipefail
cd "${1:-.}"

# A folder, and what its files may include besides the C and C++ libraries (a path ending in / is a folder).
allowed() {
  case "$1" in
    game) echo "game/ career/ rules/ media/ platform/platform.h platform/program.h" ;;
    career) echo "career/ rules/ media/ platform/platform.h game/record.h game/table.h" ;;
    rules) echo "rules/ media/ platform/platform.h game/record.h game/table.h" ;;
    media) echo "media/ platform/platform.h game/record.h" ;;
    platform) echo "platform/platform.h platform/program.h platform/backend.h platform/headless/ platform/live/ platform/services/ platform/os/" ;;
    platform/window | platform/browser | platform/headless)
      echo "platform/platform.h $1/ platform/live/ platform/services/ platform/os/" ;;
    platform/live) echo "platform/platform.h platform/live/ platform/services/ platform/os/" ;;
    platform/services) echo "platform/platform.h platform/services/ platform/os/" ;;
    platform/os) echo "platform/os/" ;;
    *) echo "?" ;;
  esac
}
# Single files beyond their folder's rule: the new career's simulation.
extra() {
  case "$1" in
    rules/simulate.cpp) echo "career/careerfile.h career/ranking.h game/showdown.h" ;;
  esac
}

bad=0
files=$(find game career rules media platform -name '*.cpp' -o -name '*.h' | sort)
for file in $files; do
  folder=$(dirname "$file")
  rules=$(allowed "$folder")
  [ "$rules" = "?" ] && { echo "$file: no rule for the folder $folder"; bad=1; continue; }
  rules="$rules $(extra "$file")"
  while IFS= read -r line; do
    include=${line#*\"}
    include=${include%%\"*}
    ok=0
    for rule in $rules; do
      case "$rule" in
        */) [[ $include == "$rule"* && $include != "$rule"*/* ]] && ok=1 ;;
        *) [ "$include" = "$rule" ] && ok=1 ;;
      esac
    done
    if [ "$ok" = 0 ]; then
      echo "$file includes $include: $folder/ may include only $rules"
      bad=1
    fi
  done < <(grep -E '^\s*#\s*include\s+"' "$file" || true)
done
[ "$bad" = 0 ] && echo "every include runs downwards ($(echo "$files" | wc -l) files)"
exit "$bad"
