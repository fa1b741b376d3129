#!/usr/bin/env bash
# Tests of the browser build: builds the page (scripts/web-build.sh) and runs the wasm in node on
# headless scripts side by side with the native program (same screens, same files).
# Usage: scripts/web-test.sh [NATIVE_BUILD]   (a native build folder; default build-web/native)
set -euo pipefail
cd "$(dirname "$0")/.."
native=${1:-build-web/native}
POKER_NATIVE_BUILD=$native scripts/web-build.sh build-web/site
cmake --build "$native" -j8 --target poker >/dev/null
export POKER_NATIVE=$PWD/$native/poker POKER_NATIVE_DATA=$PWD/$native/data POKER_WEB_SITE=$PWD/build-web/site
node --test web/tests/
