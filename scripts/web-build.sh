#!/usr/bin/env bash
# Builds the browser version: a folder of static files (index.html, the game's script and wasm,
# each language's packed artwork) that any web server can serve. The artwork is drawn by the
# native artgen.
# Usage: scripts/web-build.sh [SITE]   (default build-web/site)
# POKER_NATIVE_BUILD names a native build folder to take artgen from (default build-web/native).
set -euo pipefail
cd "$(dirname "$0")/.."
site=$(realpath -m "${1:-build-web/site}")
native=${POKER_NATIVE_BUILD:-build-web/native}
scripts/deps.sh emscripten pandoc
# Debian's emcc finds its JavaScript tools (acorn and friends) there.
export NODE_PATH=/usr/share/nodejs
jobs=$(scripts/jobs.sh)
[ -z "${JOBS:-}" ] && [ "$jobs" -gt 8 ] && jobs=8
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake --preset release -B "$native" >/dev/null
fi
cmake --build "$native" -j"$jobs" --target artwork guide
emcmake cmake -S . -B build-web/wasm -DCMAKE_BUILD_TYPE=Release \
  -DPOKER_WEB_DATA="$(realpath "$native")/data" -DPOKER_WEB_SITE="$site" >/dev/null
cmake --build build-web/wasm -j"$jobs"
echo "The page is in $site; serve it with: python3 -m http.server -d $site 8000"
