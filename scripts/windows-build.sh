#!/usr/bin/env bash
# Builds the Windows version, cross-compiled with mingw-w64: build-windows/BarPoker-VERSION-windows-x64.zip
# with barpoker.exe (static: SDL2, libpng and zlib from Debian's source packages inside), the
# artwork drawn by the native artgen, a players' README and the licence texts.
# Usage: scripts/windows-build.sh   (the libraries are built once into build-windows/libs)
# POKER_NATIVE_BUILD names a native build folder to take artgen from (default build-windows/native).
set -euo pipefail
cd "$(dirname "$0")/.."
out=build-windows
scripts/deps.sh g++-mingw-w64-x86-64-posix wine wine64 zip advancecomp pandoc
jobs=$(scripts/jobs.sh)
version=$(sed -n 's/^project(poker VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)

scripts/debian-libs.sh windows "$out/libs" zlib libpng sdl2

# The artwork and the icons come from the native artgen, as for every other build.
native=${POKER_NATIVE_BUILD:-$out/native}
if [ ! -f "$native/CMakeCache.txt" ]; then
  cmake --preset release -B "$native" >/dev/null
fi
cmake --build "$native" -j"$jobs" --target artwork icons icopack guide >/dev/null
sizes=(16 24 32 48 64 128 256)
"$native/icopack" "$out/barpoker.ico" $(for s in "${sizes[@]}"; do echo "$native/icons/${s}x$s.png"; done)

cmake --preset windows >/dev/null
cmake --build "$out/game" -j"$jobs"

# The folder a player unpacks: BarPoker\ with the program, data\, the README and licences\.
stage=$out/zip/BarPoker
rm -rf "$out/zip" && mkdir -p "$stage/data" "$stage/licences"
cp "$out/game/barpoker.exe" "$stage/barpoker.exe"
cp -r "$native/data/." "$stage/data/" && rm -f "$stage/data/.stamp"
# Windows's own editor wants CR LF.
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
sed "s/@VERSION@/$version/" windows/README-windows.txt >"$out/README.txt"
# With a byte-order mark: older Notepad reads UTF-8 without one as the ANSI code page ("fÃ¼r").
{ printf '\357\273\277'; sed 's/\r*$/\r/' "$out/README.txt"; } >"$stage/README.txt"
# The players' guide, when the native build made one.
[ -d "$native/guide" ] && cp -r "$native/guide" "$stage/guide"
for game_licence in COPYING LICENSE; do
  [ -f "$game_licence" ] && crlf "$game_licence" "$stage/licences/barpoker.txt"
done
for library in zlib libpng sdl2; do
  for file in "$out/libs/licences/$library"/*; do crlf "$file" "$stage/licences/$library.txt"; done
done
# The runtime compiled into the program: mingw-w64's C runtime and winpthreads as Debian lists
# their licences, and GCC's libgcc and libstdc++: GPL-3.0-or-later with the GCC Runtime Library
# Exception, whose text Debian's copyright file holds.
crlf /usr/share/doc/mingw-w64-x86-64-dev/copyright "$stage/licences/mingw-w64-runtime.txt"
{
  printf 'libgcc and libstdc++, the runtime of the GCC compiler inside barpoker.exe, are licensed\n'
  printf 'under the GNU General Public License, version 3 or later (GPL-3.txt in this folder), with\n'
  printf 'the GCC Runtime Library Exception, version 3.1:\n\n'
  sed -n '/^GCC RUNTIME LIBRARY EXCEPTION$/,/^requirements of the license of GCC\.$/p' /usr/share/doc/gcc-mingw-w64-base/copyright
} >"$out/gcc-runtime.txt"
grep -q '^requirements of the license of GCC\.$' "$out/gcc-runtime.txt" ||
  { echo "the GCC Runtime Library Exception is not in Debian's copyright file" >&2; exit 1; }
crlf "$out/gcc-runtime.txt" "$stage/licences/gcc-runtime.txt"
# The folder complete on its own: every licence text the files point to in Debian's
# /usr/share/common-licenses lies beside them, and they name it there.
for named in $(cat "$stage"/licences/*.txt | grep -o '/usr/share/common-licenses/[A-Za-z0-9.+-]*' | sed 's/[.]$//' | sort -u); do
  text=$(basename "$named")
  [ -f "$named" ] || { echo "the licence text $named is missing" >&2; exit 1; }
  crlf "$named" "$stage/licences/$text.txt"
done
crlf /usr/share/common-licenses/GPL-3 "$stage/licences/GPL-3.txt"
sed -i "s|/usr/share/common-licenses/\([A-Za-z0-9.+-]*[A-Za-z0-9+-]\)|\1.txt in this folder|g" "$stage"/licences/*.txt
zip_file=$out/BarPoker-$version-windows-x64.zip
rm -f "$zip_file"
(cd "$out/zip" && TZ=UTC find BarPoker -exec touch -d 2026-12-22 {} + && zip -qr9X "../$(basename "$zip_file")" BarPoker)
# Every entry deflated once more by zopfli (advancecomp's advzip): the same files, 5 % smaller.
advzip -q -z -4 "$zip_file"
echo "The Windows zip is $zip_file ($(stat -c %s "$zip_file") bytes)"
