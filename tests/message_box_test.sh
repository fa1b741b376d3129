#!/usr/bin/env bash
# A start that fails without a terminal (the game started from the desktop's menu) is said in a
# message box on the display as well as on stderr, and the program ends once the box is closed:
# without its data, with an option given wrongly, with a save folder it cannot make; started
# from a terminal the same failure ends at once with its lines on stderr and no box.
# Usage: tests/message_box_test.sh BUILD   (BOX_SHOTS=DIR keeps a picture of each box there)
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/poker-box-XXXXXX)
fail() { echo "FAILED: $*" >&2; exit 1; }
for tool in Xvfb xdotool xwininfo setsid script; do
  command -v "$tool" >/dev/null || fail "no $tool (scripts/deps.sh xvfb xdotool x11-utils)"
done
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; [ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
for _ in $(seq 1 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
# The sanitizer's leak check is left out: what the video library keeps until the end is no leak.
export ASAN_OPTIONS=detect_leaks=0
unset SDL_VIDEODRIVER WAYLAND_DISPLAY

# The program alone with an empty data folder beside it, as an unpacked copy without its data.
mkdir -p "$work/lone/data"
cp "$build/poker" "$work/lone/poker"
touch "$work/a-file"

# The box of the program started as the desktop starts it (no terminal, a session of its own):
# it stays until it is closed, and the program ends then with this status and this line.
box() {
  local name=$1 status=$2 says=$3 id=""
  shift 3
  rm -f "$work/status"
  (ended=0; setsid -w "$@" </dev/null >"$work/$name.out" 2>"$work/$name.err" || ended=$?; echo $ended >"$work/status") &
  for _ in $(seq 1 100); do
    id=$(xwininfo -root -tree | awk '/"Bar Poker"/ {print $1; exit}')
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "$name: no message box came up ($(cat "$work/$name.err"))"
  sleep 1
  [ ! -f "$work/status" ] || fail "$name: the program ended while its box was shown"
  [ -z "${BOX_SHOTS:-}" ] || import -window root "$BOX_SHOTS/box-$name.png"
  # Closed with its default button (Enter), as a player closes it.
  for _ in $(seq 1 20); do
    [ -f "$work/status" ] && break
    xdotool key --window "$id" Return >/dev/null 2>&1 || true
    sleep 0.3
  done
  [ -f "$work/status" ] || fail "$name: the program did not end when its box was closed"
  [ "$(cat "$work/status")" = "$status" ] || fail "$name: status $(cat "$work/status"), not $status"
  grep -qF -- "$says" "$work/$name.err" || fail "$name: stderr did not say '$says': $(cat "$work/$name.err")"
}

box no-data 1 "the data file C_Z88.FNT is missing" "$work/lone/poker" --save-dir "$work/saves"
box no-data-en 1 "the data file C_Z88.FNT is missing" "$work/lone/poker" --save-dir "$work/saves" --language en
box option 2 "unknown option --fullscren" "$build/poker" --fullscren
box save-folder 1 "the save folder $work/a-file/saves cannot be made" "$build/poker" --save-dir "$work/a-file/saves"

# From a terminal: the lines on stderr, no box, and the end at once.
status=0
timeout 20 script -qec "'$work/lone/poker' --save-dir '$work/saves' 2>'$work/terminal.err'" /dev/null >/dev/null || status=$?
[ "$status" = 1 ] || fail "from a terminal the program ended with status $status, not 1 at once"
grep -qF "the data file C_Z88.FNT is missing" "$work/terminal.err" || fail "from a terminal: $(cat "$work/terminal.err")"
[ -z "$(xwininfo -root -tree | awk '/"Bar Poker"/')" ] || fail "from a terminal a box was left on the display"
echo "message box test: passed"
