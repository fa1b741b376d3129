#!/usr/bin/env bash
# Builds the Windows version, cross-compiled with mingw-w64: build-windows/BarPoker-VERSION-windows-x64.zip
# with barpoker.exe (static: SDL2, libpng and zlib from Debian's source packages inside), the
# artwork drawn by the native artgen, a players' README and the licence texts.
# Usage: scripts/windows-build.sh   (the libraries are built once into build-windows/libs)
# POKER_NATIVE_BUILD names a native build folder to take artgen from (default build-windows/native).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-windows
scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 zip pandoc
jobs=$(scripts/jobs.sh)
version=$(sed -n 's/^project(poker VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

scripts/debian-libs.sh windows "$out/libs" zlib libpng sdl2

# The artwork and the icons come from the native artgen, as for every other build.
native=${POKER_NATIVE_BUILD:-$out/native}
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=Release -DPOKER_TESTS=OFF -DPOKER_BENCH=OFF >/dev/null
fi
cmake --build "$native" -j"$jobs" --target artwork icons icopack guide >/dev/null
sizes=(16 24 32 48 64 128 256)
"$native/icopack" "$out/barpoker.ico" $(for s in "${sizes[@]}"; do echo "$native/icons/${s}x$s.png"; done)

cmake -S . -B "$out/game" -DCMAKE_TOOLCHAIN_FILE="$PWD/windows/toolchain.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DPOKER_TESTS=OFF -DPOKER_BENCH=OFF -DPOKER_WINDOWS_LIBS="$PWD/$out/libs" \
  -DPOKER_WINDOWS_ICON="$PWD/$out/barpoker.ico" >/dev/null
cmake --build "$out/game" -j"$jobs"

# The folder a player unpacks: BarPoker\ with the program, data\, the README and licences\.
stage=$out/zip/BarPoker
rm -rf "$out/zip" && mkdir -p "$stage/data" "$stage/licences"
cp "$out/game/barpoker.exe" "$stage/barpoker.exe"
cp -r "$native/data/." "$stage/data/" && rm -f "$stage/data/.stamp"
# Windows's own editor wants CR LF.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
sed "s/@VERSION@/$version/" windows/README-windows.txt >"$out/README.txt"
crlf "$out/README.txt" "$stage/README.txt"
# The players' guide, when the native build made one.
[ -d "$native/guide" ] && cp -r "$native/guide" "$stage/guide"
for game_licence in COPYING LICENSE; do
  [ -f "$game_licence" ] && crlf "$game_licence" "$stage/licences/barpoker.txt"
done
for library in zlib libpng sdl2; do
  for file in "$out/libs/licences/$library"/*; do crlf "$file" "$stage/licences/$library.txt"; done
done
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64-runtime.txt"
crlf /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime.txt"
zip_file=$out/BarPoker-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$out/zip" && TZ=UTC find BarPoker -exec touch -d 2026-12-22 {} + && zip -qr9X "../$(basename "$zip_file")" BarPoker)
echo "The Windows zip is $zip_file ($(stat -c %s "$zip_file") bytes)"
