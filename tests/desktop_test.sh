#!/usr/bin/env bash
# The window game started as a desktop starts it, on an X server of its own (Xvfb) with a window
# manager (openbox). A start that fails without a terminal (the desktop's menu) is said in a
# message box as well as on stderr, and the program ends once the box is closed: without its
# data, with an option given wrongly, with a save folder it cannot make; started from a
# terminal the same failure ends at once with its lines on stderr and no box. A second game on
# the same save folder shows its note until a key, then brings the running game to the front.
# Usage: tests/desktop_test.sh BUILD   (BOX_SHOTS=DIR keeps a picture of each box and note there)
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d /tmp/poker-box-XXXXXX)
fail() { echo "FAILED: $*" >&2; exit 1; }
for tool in Xvfb openbox xdotool xwininfo setsid script; do
  command -v "$tool" >/dev/null || fail "no $tool (scripts/deps.sh xvfb openbox xdotool x11-utils)"
done
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
wm=
first=
trap 'kill $first $wm $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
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

# A second game on the save folder of a running one (its window minimized): its note stays until
# a key (longer than a few seconds), then the running game's window is back and the active one,
# and the second ends with status 1.
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
"$build/poker" --save-dir "$work/shared" --scale 2 >"$work/first.out" 2>"$work/first.err" &
first=$!
running=
for _ in $(seq 1 100); do
  running=$(xdotool search --name "^Bar Poker$" 2>/dev/null | head -n 1) || true
  [ -n "$running" ] && break
  sleep 0.1
done
[ -n "$running" ] || fail "the first game's window did not come up: $(cat "$work/first.err")"
# The player has put it away meanwhile: only the second game can bring it back.
sleep 1
xdotool windowminimize --sync "$running"
rm -f "$work/status"
(ended=0; "$build/poker" --save-dir "$work/shared" --scale 2 </dev/null >"$work/second.out" 2>"$work/second.err" || ended=$?
 echo $ended >"$work/status") &
note=
for _ in $(seq 1 100); do
  note=$(xdotool search --name "^Bar Poker$" 2>/dev/null | grep -vx "$running" | head -n 1) || true
  [ -n "$note" ] && break
  sleep 0.1
done
[ -n "$note" ] || fail "the second game showed no note: $(cat "$work/second.err")"
sleep 4
[ ! -f "$work/status" ] || fail "the second game's note went by itself"
[ -z "${BOX_SHOTS:-}" ] || import -window "$note" "$BOX_SHOTS/second-game-note.png"
xdotool windowactivate --sync "$note" key x
for _ in $(seq 1 50); do [ -f "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = 1 ] || fail "the second game did not end with status 1 after a key"
grep -q "the game is already running with the save folder $work/shared" "$work/second.err" ||
  fail "the second game said: $(cat "$work/second.err")"
sleep 0.5
[ "$(xdotool getactivewindow)" = "$running" ] || fail "the running game's window was not brought to the front"
kill -TERM $first
wait $first || fail "the first game ended with status $? after the second: $(cat "$work/first.err")"
first=
echo "desktop test: passed"
