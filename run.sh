#!/usr/bin/env bash
# Builds the game with its artwork and starts it. Options after the script go to the program
# (for example --fullscreen, --scale 3, --no-aspect). JOBS=N limits the build to N compile jobs.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh
cmake --preset game >/dev/null
jobs=$(scripts/jobs.sh)
cmake --build build -j"$jobs"
exec build/poker "$@"
