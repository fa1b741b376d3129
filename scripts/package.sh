#!/usr/bin/env bash
# Builds the Debian package of the game (release build, no tests) and says how to install it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh dpkg-dev file pandoc
cmake -S . -B build-package -DCMAKE_BUILD_TYPE=Release -DPOKER_TESTS=OFF -DPOKER_BENCH=OFF >/dev/null
cmake --build build-package -j"$(scripts/jobs.sh)"
(cd build-package && cpack -G DEB >/dev/null)
deb=$(ls build-package/barpoker_*.deb)
echo "Package: $deb"
echo "Install it with:  sudo apt install ./$deb"
