#!/usr/bin/env bash
# Builds the Debian package of the game (release build with Debian's hardening flags, no tests)
# and says how to install it. The same commit gives the same package, byte for byte.
# Usage: scripts/package.sh [BUILD]   (default build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
# Every file the build and the package make gets the modes Debian wants, whatever the builder's
# umask (CPack takes the modes of the package's own parts from the files it writes).
umask 022
build=$(realpath -m "${1:-build-package}")
scripts/deps.sh dpkg-dev file pandoc
# Every time stamp in the package is the last commit's (the build's CPack setup takes it too).
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
    { echo "package.sh: no commit to take the time from; set SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH
# Debian's flags with every hardening option (fortified functions, stack protector, PIE, full
# RELRO with immediate binding). The paths of the source and of the build folder are mapped to
# fixed names, so that the program does not depend on where it was built.
eval "$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --export=sh)"
prefix_map="-ffile-prefix-map=$PWD=. -ffile-prefix-map=$build=build"
cmake --preset release -B "$build" \
  -DCMAKE_INSTALL_PREFIX=/usr -DPOKER_INSTALLED_FALLBACK_DATA= \
  -DCMAKE_CXX_FLAGS="$CPPFLAGS $CXXFLAGS $prefix_map" -DCMAKE_EXE_LINKER_FLAGS="$LDFLAGS" >/dev/null
cmake --build "$build" -j"$(scripts/jobs.sh)"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/barpoker_*.deb)
echo "Package: $deb"
echo "Install it with:  sudo apt install $deb"
