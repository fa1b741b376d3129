#!/usr/bin/env bash
# Builds everything with warnings as errors and the address and undefined-behaviour sanitizers,
# runs all tests under CTest, the Debian package's checks, the browser build's tests and the
# Windows build's tests under Wine, then builds the fuzz targets with clang and runs each one
# briefly. JOBS=N limits the builds to N compile jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh clang libclang-rt-14-dev desktop-file-utils appstream dpkg-dev file pandoc lintian xvfb openbox xdotool x11-utils libglib2.0-bin
jobs=$(scripts/jobs.sh)
cmake --preset test >/dev/null
cmake --build build-test -j"$jobs"
ctest --test-dir build-test --output-on-failure -j"$jobs"
# The Debian package as scripts/package.sh builds it: lintian finds no error or warning, and two
# builds in two folders (one under another umask and time zone) give the same bytes.
tests/install_test.sh build-release release
# The browser build: its wasm in node beside the native program, and the page in Chromium.
scripts/web-test.sh build-test
# The Windows build under Wine beside the native program.
scripts/windows-test.sh build-test
if ls fuzz/*.cpp >/dev/null 2>&1; then
  # No recovery: undefined behaviour stops the target, so the fuzzer reports it as a finding.
  cmake --preset fuzz >/dev/null
  targets=$(for src in fuzz/*.cpp; do basename "$src" .cpp; done)
  cmake --build build-fuzz -j"$jobs" --target $targets
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  found=0
  for src in fuzz/*.cpp; do
    name=$(basename "$src" .cpp)
    echo "fuzzing $name for ${FUZZ_SECONDS:-10} s"
    mkdir -p "build-fuzz/corpus-$name"
    rm -rf "build-fuzz/findings-$name" && mkdir -p "build-fuzz/findings-$name"
    log="build-fuzz/fuzz-$name.log"
    dict=()
    [ -f "fuzz/$name.dict" ] && dict=(-dict="fuzz/$name.dict")
    if build-fuzz/"$name" -max_total_time="${FUZZ_SECONDS:-10}" -print_final_stats=0 "${dict[@]}" \
        -artifact_prefix="build-fuzz/findings-$name/" "build-fuzz/corpus-$name" >"$log" 2>&1; then
      tail -n 2 "$log"
    else
      # A finding: the fuzzer's report with its stack, and the input that caused it.
      found=1
      echo "FUZZING $name FOUND A FAULT; the fuzzer's report:"
      tail -n 200 "$log"
      for input in "build-fuzz/findings-$name"/*; do
        [ -f "$input" ] || continue
        echo "the input $input ($(stat -c %s "$input") bytes):"
        od -A d -t x1 -v "$input" | head -n 64
      done
    fi
  done
  [ "$found" -eq 0 ] || { echo "fuzzing found faults (inputs kept in build-fuzz/findings-*)"; exit 1; }
fi
