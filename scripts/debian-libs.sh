#!/usr/bin/env bash
# Builds the libraries the game and its tests link (zlib, libpng, SDL2, GoogleTest) for Windows from
# Debian's own source packages with mingw-w64, into a prefix that later runs reuse.
# Usage: scripts/debian-libs.sh windows PREFIX LIBRARY...   (LIBRARY: zlib libpng sdl2 googletest)
# Each library is built once per prefix; its licence texts go to PREFIX/licences/LIBRARY/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=$1
prefix=$(realpath -m "$2")
shift 2
here=$PWD
jobs=$(scripts/jobs.sh)

case "$target" in
windows)
  scripts/deps.sh dpkg-dev g++-mingw-w64-x86-64-posix
  cmake_cmd=(cmake -DCMAKE_TOOLCHAIN_FILE="$here/windows/toolchain.cmake")
  configure_env=(env CHOST=x86_64-w64-mingw32 CC=x86_64-w64-mingw32-gcc-posix AR=x86_64-w64-mingw32-ar
    RANLIB=x86_64-w64-mingw32-ranlib)
  make_cmd=(make)
  ;;
*)
  echo "usage: scripts/debian-libs.sh windows PREFIX LIBRARY..." >&2
  exit 2
  ;;
esac

sources=$prefix/sources
mkdir -p "$prefix" "$sources"

# Debian's source packages come through apt: a deb-src entry beside the system's own entries.
source_entry() {
  local list=/etc/apt/sources.list.d/barpoker-sources.sources
  if apt-get source --print-uris zlib >/dev/null 2>&1; then return; fi
  if [ "$(id -u)" -ne 0 ]; then
    echo "apt knows no source packages: add a deb-src entry for bookworm main (as root), then retry" >&2
    exit 1
  fi
  cat >"$list" <<'LIST'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
LIST
  apt-get update -qq
}

# Unpacks Debian's source package into sources/NAME-VERSION once; prints that folder.
fetch() {
  local package=$1 folder
  folder=$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1)
  if [ -z "$folder" ]; then
    source_entry
    (cd "$sources" && apt-get source -qq "$package" >/dev/null 2>&1) ||
      { echo "apt-get source $package failed" >&2; exit 1; }
    folder=$(find "$sources" -maxdepth 1 -mindepth 1 -type d -name "$2-*" | head -n 1)
  fi
  echo "$folder"
}

licence() {
  local name=$1
  shift
  mkdir -p "$prefix/licences/$name"
  cp "$@" "$prefix/licences/$name/"
}

build_zlib() {
  local src
  src=$(fetch zlib zlib)
  # Debian's zlib lacks win32/, which its CMake build needs for MinGW: the configure script serves both.
  rm -rf "$prefix/build-zlib" && cp -r "$src" "$prefix/build-zlib"
  (cd "$prefix/build-zlib" && "${configure_env[@]}" CFLAGS="$SizeFlags" ./configure --static --prefix="$prefix" >/dev/null &&
    "${make_cmd[@]}" -j"$jobs" libz.a >/dev/null && "${make_cmd[@]}" install >/dev/null)
  licence zlib "$src/LICENSE"
}

build_libpng() {
  local src
  src=$(fetch libpng1.6 libpng1.6)
  "${cmake_cmd[@]}" -S "$src" -B "$prefix/build-libpng" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_C_FLAGS="$SizeFlags" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" >/dev/null
  cmake --build "$prefix/build-libpng" -j"$jobs" >/dev/null
  cmake --install "$prefix/build-libpng" >/dev/null
  licence libpng "$src/LICENSE"
}

# zlib, libpng and SDL go into one static program: built for size, each function in a section of
# its own for the program's link to leave out what nothing calls.
SizeFlags="-Os -ffunction-sections"

# SDL2 with only what the game uses: video and events with the renderers it takes, Direct3D 9
# (SDL's first choice on Windows) and software (the window's own surface), the game controller
# and joystick with their drivers, timers, threads, the preference folder and loading system
# libraries. No audio, haptic, sensor, power, locale, OpenGL, Vulkan, nor the Direct3D 11 and 12
# renderers (their headers taken as missing); and without SDL's dynamic API, whose table names
# every function of SDL, so that the program's link could leave out none (it lets a newer SDL
# library stand in for the one inside a program; this game's zip is always replaced whole).
Sdl2Options=(-DSDL_AUDIO=OFF -DSDL_HAPTIC=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF -DSDL_LOCALE=OFF -DSDL_MISC=OFF
  -DSDL_OPENGL=OFF -DSDL_OPENGLES=OFF -DSDL_VULKAN=OFF -DSDL_VIRTUAL_JOYSTICK=OFF -DHAVE_D3D11_H=OFF -DHAVE_D3D12_H=OFF
  "-DCMAKE_C_FLAGS=$SizeFlags")

build_sdl2() {
  local src
  src=$(fetch libsdl2 libsdl2)
  # SDL turns its dynamic API off only by an edit of this header.
  rm -rf "$prefix/src-sdl2" && cp -r "$src" "$prefix/src-sdl2" && src=$prefix/src-sdl2
  sed -i 's|^#ifdef __APPLE__$|#define SDL_DYNAMIC_API 0\n&|' "$src/src/dynapi/SDL_dynapi.h"
  grep -q '^#define SDL_DYNAMIC_API 0$' "$src/src/dynapi/SDL_dynapi.h" || { echo "SDL's dynamic API cannot be turned off" >&2; exit 1; }
  "${cmake_cmd[@]}" -S "$src" -B "$prefix/build-sdl2" -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=OFF "${Sdl2Options[@]}" >/dev/null
  cmake --build "$prefix/build-sdl2" -j"$jobs" >/dev/null
  cmake --install "$prefix/build-sdl2" >/dev/null
  licence sdl2 "$src/LICENSE.txt"
  rm -rf "$prefix/src-sdl2"
}

build_googletest() {
  local src
  src=$(fetch googletest googletest)
  "${cmake_cmd[@]}" -S "$src" -B "$prefix/build-googletest" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DBUILD_GMOCK=OFF >/dev/null
  cmake --build "$prefix/build-googletest" -j"$jobs" >/dev/null
  cmake --install "$prefix/build-googletest" >/dev/null
  licence googletest "$src/LICENSE"
}

# What a library is built with: a prefix built otherwise builds it anew.
configuration() {
  case "$1" in
  sdl2) echo "MinSizeRel no-dynamic-api ${Sdl2Options[*]}" ;;
  zlib | libpng) echo "$SizeFlags" ;;
  *) echo "Release" ;;
  esac
}

for library in "$@"; do
  stamp=$prefix/.built-$library
  [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$(configuration "$library")" ] && continue
  case "$library" in
  zlib | libpng | sdl2 | googletest) ;;
  *) echo "unknown library $library" >&2; exit 2 ;;
  esac
  start=$SECONDS
  "build_$library"
  rm -rf "$prefix/build-$library"
  configuration "$library" >"$stamp"
  echo "built $library for $target in $((SECONDS - start)) s into $prefix"
done
