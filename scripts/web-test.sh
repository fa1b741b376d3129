#!/usr/bin/env bash
# Tests of the browser build: builds the page (scripts/web-build.sh), runs the wasm in node on
# headless scripts side by side with the native program (same screens, same files), and plays the
# page in Debian's Chromium driven by playwright-core (npm, pinned in package-lock.json).
# Usage: scripts/web-test.sh [NATIVE_BUILD]   (a native build folder; default build-web/native)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build-web/native}
scripts/deps.sh chromium
# npm comes with node (the machines' node 20 brings its own; Debian's nodejs would want its npm package).
command -v npm >/dev/null || scripts/deps.sh npm
POKER_NATIVE_BUILD=$native scripts/web-build.sh build-web/site
cmake --build "$native" -j"$(scripts/jobs.sh)" --target poker >/dev/null
npm ci --no-audit --no-fund --loglevel=error
export POKER_NATIVE=$PWD/$native/poker POKER_NATIVE_DATA=$PWD/$native/data POKER_WEB_SITE=$PWD/build-web/site
node --test web/tests/
