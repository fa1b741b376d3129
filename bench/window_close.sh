#!/bin/bash
# The time from the window manager's close (Alt+F4) to the farewell, under Xvfb and openbox.
# Usage: bench/window_close.sh BUILD [RUNS]   (needs xvfb, openbox and xdotool)
# The close comes in the intro, at the title and in the name entry; each line gives the time to
# the farewell on the terminal and to the end of the process.
set -u
build=${1:?the build folder}; runs=${2:-3}
export DISPLAY=:${CLOSE_DISPLAY:-97}
# A sanitizer build checks the whole heap for leaks as the process ends: its end time is that check's.
if ldd "$build/poker" 2>/dev/null | grep -q 'libasan'; then
  echo "$build/poker is a sanitizer build: its end includes the leak check at exit (ASAN_OPTIONS=detect_leaks=0 leaves it out)"
fi
Xvfb "$DISPLAY" -screen 0 1280x1024x24 >/dev/null 2>&1 & xvfb=$!
sleep 1
openbox >/dev/null 2>&1 & wm=$!
sleep 1
work=$(mktemp -d)
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for where in intro title name; do
  for r in $(seq "$runs"); do
    d=$work/$where-$r && mkdir -p "$d"
    ( cd "$d" && exec "$build/poker" --save-dir "$d/saves" --data "$build/data" >out.txt 2>err.txt ) & game=$!
    w=
    for _ in $(seq 100); do w=$(xdotool search --name "Bar Poker" 2>/dev/null | head -1); [ -n "$w" ] && break; sleep 0.1; done
    xdotool windowactivate --sync "$w" 2>/dev/null
    sleep 3
    # A click skips the intro; the next one ends the title; the name entry then waits for keys.
    [ "$where" != intro ] && xdotool mousemove --window "$w" 480 360 click 1 && sleep 2
    [ "$where" = name ] && xdotool mousemove --window "$w" 480 360 click 1 && sleep 1.5 && xdotool type --delay 80 CARLA && sleep 1
    t0=$(date +%s%N)
    xdotool key alt+F4
    for _ in $(seq 2000); do grep -q DANKE "$d/out.txt" 2>/dev/null && break; sleep 0.005; done
    t1=$(date +%s%N)
    wait $game
    t2=$(date +%s%N)
    echo "$where $r: $(( (t1 - t0) / 1000000 )) ms to the farewell, $(( (t2 - t0) / 1000000 )) ms to the end"
  done
done
