#!/usr/bin/env bash
# Tests of the Windows build under Wine: builds the zip (scripts/windows-build.sh), unpacks it, and
# runs its barpoker.exe beside the native program: the recorded sessions of tests/replays, headless
# scripts (a new career, a save over an existing file, a save that cannot be written, stale
# temporaries) with the same traces, screens and files, and one session in the window under Xvfb;
# then the unit tests built for Windows (GoogleTest from Debian's source package).
# Usage: scripts/windows-test.sh [NATIVE_BUILD]   (a native build folder; default build-windows/native)
set -euo pipefail
cd "$(dirname "$0")/.."
native=$PWD/${1:-build-windows/native}
POKER_NATIVE_BUILD=$native scripts/windows-build.sh
scripts/deps.sh xvfb openbox xdotool imagemagick
cmake --build "$native" -j"$(scripts/jobs.sh)" --target poker >/dev/null
version=$(sed -n 's/^project(poker VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
work=$PWD/build-windows/tests
rm -rf "$work" && mkdir -p "$work"
unzip -q "build-windows/BarPoker-$version-windows-x64.zip" -d "$work/unpacked"
exe=$work/unpacked/BarPoker/barpoker.exe
# The program finds its data beside itself: nothing of the build folders may help it.
[ ! -e "$work/unpacked/BarPoker/data/C_Z88.FNT" ] && { echo "the zip holds no data folder" >&2; exit 1; }

export WINEPREFIX=$PWD/build-windows/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
start=$SECONDS
"$wine" wineboot --init >/dev/null 2>&1
echo "Wine prefix ready in $((SECONDS - start)) s"
failed=0
fail() {
  echo "FAILED: $*"
  failed=1
}
# The first window named Bar Poker (but the one given) within a minute; empty when none came.
# xdotool stops on an X error when one of Wine's short-lived windows goes while it looks at it
# (BadWindow): it looks again.
game_window() {
  local other=${1:-none} found=
  for _ in $(seq 1 120); do
    found=$(xdotool search --name "^Bar Poker$" 2>/dev/null | grep -vx "$other" | head -n 1) || true
    [ -n "$found" ] && break
    sleep 0.5
  done
  echo "$found"
}

# The zip for a player: a README that older Notepad reads (a byte-order mark, CR LF) and that says
# to extract the whole zip first; a licences folder complete on its own (no pointer to Debian's
# /usr/share/common-licenses, every text it names beside it, the GCC runtime's exception itself);
# a version resource whose copyright reads as Windows users expect it; and the size the
# developers' README gives.
unpacked=$work/unpacked/BarPoker
[ "$(head -c 3 "$unpacked/README.txt" | od -An -tx1 | tr -d ' ')" = efbbbf ] || fail "zip: README.txt has no byte-order mark"
grep -q $'\r$' "$unpacked/README.txt" || fail "zip: README.txt has no CR LF line ends"
grep -q '"Alle extrahieren..."' "$unpacked/README.txt" && grep -q '"Extract All..."' "$unpacked/README.txt" ||
  fail "zip: README.txt does not say to extract the whole zip first"
grep -q 'Pictures\\Bar' "$unpacked/README.txt" || fail "zip: README.txt does not say where F12 puts its pictures"
! grep -l 'common-licenses' "$unpacked"/licences/* || fail "zip: a licence points to a folder Windows does not have"
for text in $(grep -oh '[A-Za-z0-9.+-]*\.txt in this folder' "$unpacked"/licences/* | sed 's/ in this folder//' | sort -u); do
  [ -f "$unpacked/licences/$text" ] || fail "zip: licences/$text is named but missing"
done
grep -q '^GCC RUNTIME LIBRARY EXCEPTION' "$unpacked/licences/gcc-runtime.txt" || fail "zip: no GCC Runtime Library Exception"
grep -q 'GNU LESSER GENERAL PUBLIC LICENSE' "$unpacked/licences/LGPL-2.1.txt" || fail "zip: no LGPL 2.1"
x86_64-w64-mingw32-windres -i "$exe" -O rc 2>/dev/null |
  grep -qF 'VALUE "LegalCopyright", L"Copyright \251 2026 the Bar Poker developers, GPL-3.0-or-later"' ||
  fail "zip: the version resource's LegalCopyright"
zip_bytes=$(stat -c %s "build-windows/BarPoker-$version-windows-x64.zip")
said=$(grep -o 'its zip is about [0-9.]* MB' README.md | grep -o '[0-9.]*' | head -n 1)
awk -v said="${said:-0}" -v bytes="$zip_bytes" 'BEGIN { d = bytes / 1000000 - said; exit !(d < 0.15 && d > -0.15) }' ||
  fail "zip: README.md gives its size as about ${said:-no} MB; it is $zip_bytes bytes"

# The recorded sessions: the traces (screens at every input, the files left behind) as committed.
start=$SECONDS
for rec in tests/replays/*.txt; do
  name=$(basename "$rec" .txt)
  dir=$work/replay-$name
  mkdir -p "$dir" && cp "$rec" "$dir/recording.txt"
  if ! (cd "$dir" && "$wine" "$exe" --headless recording.txt --trace run.trace >out.txt 2>err.txt); then
    fail "the replay $name under Wine ended with an error: $(cat "$dir/err.txt")"
  elif ! cmp -s "$dir/run.trace" "tests/replays/$name.trace"; then
    fail "the replay $name under Wine differs from its trace ($dir/run.trace)"
  fi
done
echo "three recordings under Wine in $((SECONDS - start)) s"

# A script run by both programs in folders made alike; every file and the trace must be the same.
both() {
  local name=$1 script=$2
  shift 2
  for side in native windows; do
    mkdir -p "$work/$name/$side"
    printf '%s\n' "$script" >"$work/$name/$side/script.txt"
    for extra in "$@"; do cp -r "$extra" "$work/$name/$side/"; done
  done
  (cd "$work/$name/native" && "$native/poker" --headless script.txt --data "$native/data" --trace run.trace \
    >out.txt 2>err.txt) || true
  (cd "$work/$name/windows" && "$wine" "$exe" --headless script.txt --trace run.trace >out.txt 2>err.txt) || true
  # The Windows console's line ends are CR LF and the program has its own name; the words are the same.
  for stream in out err; do
    sed -i 's/\r$//; s/^barpoker\.exe: /PROGRAM: /' "$work/$name/windows/$stream.txt"
    sed -i "s|$native/data|DATA|g; s/^poker: /PROGRAM: /" "$work/$name/native/$stream.txt"
  done
  if ! diff -r "$work/$name/native" "$work/$name/windows" >"$work/$name.diff"; then
    fail "$name: the Windows program's files differ from the native ones ($work/$name.diff)"
  fi
}

start=$SECONDS
career='seed 5
click 160 100
text ANNA
key Enter
click 160 160
shot lobby.png
click 250 187
click 250 158'
both new-career "$career"
[ -s "$work/new-career/windows/POKER.BRV" ] || fail "new-career: no POKER.BRV written under Wine"
# The same career in English: the Windows program reads the English pictures of the zip's data
# folder and says its farewell in English; the career file is the German one's, byte for byte.
both english "${career/seed 5/seed 5
language en}"
grep -q "THANK YOU FOR YOUR INTEREST" "$work/english/windows/out.txt" || fail "english: no English farewell under Wine"
cmp -s "$work/english/windows/POKER.BRV" "$work/new-career/native/POKER.BRV" ||
  fail "english: the career file differs from the German one's"
cmp -s "$work/english/windows/lobby.png" "$work/new-career/windows/lobby.png" &&
  fail "english: the lobby is the German one"
# A new career over the career file of another one: a replace, not a new file.
both other-career "${career/seed 5/seed 6}"
both save-over "$career" "$work/other-career/native/POKER.BRV"
grep -q "cannot write" "$work/save-over/windows/err.txt" && fail "save-over: $(cat "$work/save-over/windows/err.txt")"
cmp -s "$work/save-over/windows/POKER.BRV" "$work/new-career/native/POKER.BRV" ||
  fail "save-over: the career file was not written anew"
# Stale temporaries of saves whose game has ended go at the start; other files stay.
mkdir -p "$work/stale-files"
printf 'x' >"$work/stale-files/POKER.BRV.tmp999999"
printf 'x' >"$work/stale-files/OTHER.TXT.tmp5"
both stale "$career" "$work/stale-files/POKER.BRV.tmp999999" "$work/stale-files/OTHER.TXT.tmp5"
[ -e "$work/stale/windows/POKER.BRV.tmp999999" ] && fail "stale: the stale temporary is still there under Wine"
[ -e "$work/stale/windows/OTHER.TXT.tmp5" ] || fail "stale: a file that is no save's temporary was removed under Wine"
# A save folder as Windows writes it: a drive letter, backslashes, an umlaut, missing parents and a
# trailing separator.
mkdir -p "$work/umlaut"
printf '%s\n' "$career" >"$work/umlaut/script.txt"
folder="Z:$(echo "$work/umlaut/Jörg/Spielstände/" | tr / '\\')"
(cd "$work/umlaut" && "$wine" "$exe" --headless script.txt --save-dir "$folder" >out.txt 2>err.txt) ||
  fail "umlaut: $(cat "$work/umlaut/err.txt")"
cmp -s "$work/umlaut/Jörg/Spielstände/POKER.BRV" "$work/new-career/native/POKER.BRV" ||
  fail "umlaut: no career file in $folder"
echo "headless scripts under Wine in $((SECONDS - start)) s"

# Started from a terminal (Wine's console), the windowed program prints its version and help there.
# (Wine hands a windowed program the terminal itself; attaching to the console of cmd.exe, as on
# Windows, is not what this runs.)
on_console() {
  script -qc "$wine $exe $*" /dev/null </dev/null | sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r'
}
on_console --version | grep -q "barpoker\.exe.*$version" || fail "console: --version printed nothing on the console"
on_console --help | grep -q "Usage:" || fail "console: --help printed nothing on the console"

# A save folder the game may not write: told as on Linux, and the game goes on.
start=$SECONDS
if id nobody >/dev/null 2>&1; then
  ro=$work/read-only
  mkdir -p "$ro/native/saves" "$ro/windows/saves" "$ro/tmp"
  printf '%s\n' "$career" >"$ro/script.txt"
  # Root writes anywhere: both programs run as nobody, Wine with a prefix of its own.
  cp -a "$WINEPREFIX" "$ro/prefix"
  chown -R nobody "$ro" && chmod -R a+rX "$work/unpacked" "$native"
  chmod 0555 "$ro/native/saves" "$ro/windows/saves"
  as_nobody=(setpriv --reuid=nobody --regid=nogroup --clear-groups env HOME="$ro" TMPDIR="$ro/tmp")
  (cd "$ro/native" && "${as_nobody[@]}" "$native/poker" --headless ../script.txt --data "$native/data" \
    --save-dir saves >out.txt 2>err.txt) || true
  (cd "$ro/windows" && "${as_nobody[@]}" WINEPREFIX="$ro/prefix" "$wine" "$exe" --headless ../script.txt \
    --save-dir saves >out.txt 2>err.txt) || true
  sed -i 's/\r$//; s/^barpoker\.exe: /PROGRAM: /' "$ro/windows/out.txt" "$ro/windows/err.txt"
  sed -i 's/^poker: /PROGRAM: /' "$ro/native/out.txt" "$ro/native/err.txt"
  grep -q "^PROGRAM: cannot write saves/POKER.BRV: Permission denied" "$ro/native/err.txt" ||
    fail "read-only: the native program said: $(cat "$ro/native/err.txt")"
  diff "$ro/native/err.txt" "$ro/windows/err.txt" >/dev/null ||
    fail "read-only: Wine told it otherwise: $(diff "$ro/native/err.txt" "$ro/windows/err.txt")"
  [ -z "$(ls "$ro/windows/saves")" ] || fail "read-only: files appeared in the read-only folder"
  echo "the read-only save folder under Wine in $((SECONDS - start)) s"
fi

# The window: it opens with the title, takes a click and a typed name, reaches the lobby and ends
# with the window's close; its recording, replayed by the native program, gives the same screens.
start=$SECONDS
display=:$((60 + RANDOM % 200))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
# A window manager as on a desktop: it gives the window the keyboard and closes it on Alt+F4.
openbox >/dev/null 2>&1 &

# Double-clicked inside the zip, Explorer unpacks the program alone: started so (no console, a
# session of its own), it says in a message box that its files are missing and what to do, and
# ends with status 1 once the box is closed; from a terminal the same ends at once, no box.
start=$SECONDS
mkdir -p "$work/alone"
cp "$exe" "$work/alone/barpoker.exe"
(ended=0; cd "$work/alone" && setsid -w "$wine" barpoker.exe </dev/null >out.txt 2>err.txt || ended=$?; echo $ended >status) &
box=$(game_window)
if [ -z "$box" ]; then
  fail "alone: no message box came up: $(cat "$work/alone/err.txt")"
else
  sleep 1
  [ -f "$work/alone/status" ] && fail "alone: the program ended while its box was shown"
  import -window root "$work/alone/box.png"
  [ -z "${BOX_SHOTS:-}" ] || cp "$work/alone/box.png" "$BOX_SHOTS/box-windows-no-data.png"
  for _ in $(seq 1 20); do
    [ -f "$work/alone/status" ] && break
    xdotool windowactivate --sync "$box" key Return >/dev/null 2>&1 || true
    sleep 0.5
  done
  [ "$(cat "$work/alone/status" 2>/dev/null)" = 1 ] ||
    fail "alone: the program did not end with status 1 when its box was closed ($(cat "$work/alone/status" 2>/dev/null))"
  grep -q "the data file C_Z88.FNT is missing" "$work/alone/err.txt" || fail "alone: $(cat "$work/alone/err.txt")"
fi
status=0
(cd "$work/alone" && timeout 60 script -qec "$wine barpoker.exe 2>terminal.txt" /dev/null >/dev/null) || status=$?
[ "$status" = 1 ] || fail "alone: from a terminal the program ended with status $status, not 1 at once"
[ -z "$(xdotool search --name "^Bar Poker$" 2>/dev/null)" ] || fail "alone: from a terminal a box came up"
echo "the program alone, its message box under Wine in $((SECONDS - start)) s"
saves=$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/barpoker
rm -rf "$saves" "$work/window" && mkdir -p "$work/window"
# Wine links the user's Pictures to the home folder: the shots of this prefix stay inside it.
pictures=$WINEPREFIX/drive_c/users/$(id -un)/Pictures
[ -L "$pictures" ] && rm "$pictures"
rm -rf "$pictures/Bar Poker" && mkdir -p "$pictures"
(cd "$work/window" && "$wine" "$exe" --scale 2 --no-aspect --trace window.trace >out.txt 2>err.txt; echo $? >status) &
window=$(game_window)
[ -n "$window" ] || fail "window: no window named Bar Poker came up"
at() { xdotool mousemove --window "$window" "$(($1 * 2))" "$(($2 * 2))" click 1; }
shot() { import -window root "$work/window/$1.png"; }
# Waits until the game has taken this many inputs (its trace grows with each).
taken() {
  for _ in $(seq 1 100); do
    [ "$(grep -c '^event ' "$work/window/window.trace" 2>/dev/null)" -ge "$1" ] && return 0
    sleep 0.2
  done
  fail "window: the game took no input $1"
}
sleep 2
at 160 100  # skips the intro
sleep 2
shot title
at 160 100
taken 1
sleep 1.5   # the name entry comes up (keys before it are flushed)
xdotool type --delay 100 ANNA
xdotool key Return
taken 6
at 160 160  # a new career
taken 7
sleep 6     # the simulated hands of the new career, then the lobby
shot lobby
# A second game on the same save folder: its note stays until a key (longer than the few seconds
# it once stayed), then the running game is brought back to the front and the second ends with 1.
xdotool windowminimize --sync "$window" || true
mkdir -p "$work/second"
(ended=0; cd "$work/second" && "$wine" "$exe" --scale 2 </dev/null >out.txt 2>err.txt || ended=$?; echo $ended >status) &
note=$(game_window "$window")
if [ -z "$note" ]; then
  fail "second: no note came up: $(cat "$work/second/err.txt")"
else
  sleep 4
  [ -f "$work/second/status" ] && fail "second: the note went by itself"
  import -window "$note" "$work/second/note.png"
  xdotool windowactivate --sync "$note" key x >/dev/null 2>&1 || true
  for _ in $(seq 1 40); do [ -f "$work/second/status" ] && break; sleep 0.5; done
  [ "$(cat "$work/second/status" 2>/dev/null)" = 1 ] || fail "second: the second game did not end with status 1 after a key"
  sleep 1
  [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ] || fail "second: the running game was not brought to the front"
fi
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
xdotool key F12  # a screenshot into the player's pictures folder
sleep 1
xdotool key alt+F4  # the window manager closes the window
for _ in $(seq 1 40); do [ -f "$work/window/status" ] && break; sleep 0.5; done
xdotool keyup alt  # Alt is let go, or it stays held for the next window

# A display scaled to 150 % (LogPixels 144): the program declares itself DPI-aware per monitor, so
# its window is in the display's pixels: scale 2 without the 4:3 picture is 640 x 400 pixels of
# client area, every screen pixel 2 x 2 of them, and a click lands on the screen pixel under it.
start=$SECONDS
grep -aq '<dpiAwareness[^>]*>PerMonitorV2, PerMonitor</dpiAwareness>' "$exe" ||
  fail "dpi: the program's manifest declares no per-monitor DPI awareness"
dpi=$work/dpi
mkdir -p "$dpi"
cp -a "$WINEPREFIX" "$dpi/prefix"
WINEPREFIX=$dpi/prefix "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null 2>&1
(cd "$dpi" && WINEPREFIX=$dpi/prefix "$wine" "$exe" --scale 2 --no-aspect --save-dir 'C:\dpi' >out.txt 2>err.txt
 echo $? >status) &
scaled=$(game_window)
if [ -z "$scaled" ]; then
  fail "dpi: no window came up: $(cat "$dpi/err.txt")"
else
  size=$(xwininfo -id "$scaled" | awk '/Width:/ {w=$NF} /Height:/ {h=$NF} END {print w "x" h}')
  [ "$size" = 640x400 ] || fail "dpi: the window's client area is $size, not 640x400 pixels"
  sleep 3
  xdotool mousemove --window "$scaled" 320 200 click 1  # skips the intro
  sleep 3
  import -window "$scaled" "$dpi/title.png"
  # Each screen pixel a block of 2 x 2 of the same colour: halved and doubled it is the same.
  convert "$dpi/title.png" -sample 50% -sample 200% "$dpi/blocks.png"
  [ "$(compare -metric AE "$dpi/title.png" "$dpi/blocks.png" null: 2>&1)" = 0 ] ||
    fail "dpi: the picture is not drawn at a scale of 2 ($dpi/title.png)"
  # The window pixel (321, 201) is the screen pixel (160, 100): the title's click there.
  xdotool mousemove --window "$scaled" 321 201 click 1
  recorded=$dpi/prefix/drive_c/dpi/last-session.txt
  for _ in $(seq 1 20); do grep -q '^click ' "$recorded" 2>/dev/null && break; sleep 0.5; done
  grep -q '^click 160 100 ' "$recorded" || fail "dpi: the click took another pixel: $(grep '^click' "$recorded")"
  xdotool windowactivate --sync "$scaled" key alt+F4 >/dev/null 2>&1 || true
  xdotool keyup alt
  for _ in $(seq 1 40); do [ -f "$dpi/status" ] && break; sleep 0.5; done
  [ "$(cat "$dpi/status" 2>/dev/null)" = 0 ] || fail "dpi: the program did not end with status 0: $(cat "$dpi/err.txt")"
fi
echo "the window on a display at 150 % under Wine in $((SECONDS - start)) s"

# A short session by keys alone: Enter skips the intro and ends the title, the name is typed, Tab
# goes to the first button of a screen and on to the next, Enter clicks it, Backspace is the right
# button; in a save folder of its own.
keys=$work/keys
mkdir -p "$keys"
xdotool mousemove 0 0  # the mouse out of the way, outside the window
(cd "$keys" && "$wine" "$exe" --scale 2 --no-aspect --save-dir saves --trace keys.trace >out.txt 2>err.txt; echo $? >status) &
window=$(game_window)
keys_taken() {
  for _ in $(seq 1 100); do
    [ "$(grep -c '^event ' "$keys/keys.trace" 2>/dev/null)" -ge "$1" ] && return 0
    sleep 0.2
  done
  fail "keys: the game took no input $1"
}
if [ -z "$window" ]; then
  fail "keys: no window named Bar Poker came up"
else
  sleep 2
  xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
  xdotool key Return  # skips the intro
  sleep 2
  xdotool key Return  # ends the title
  keys_taken 1
  sleep 1.5
  xdotool type --delay 100 ANNA
  xdotool key Return
  keys_taken 6
  xdotool key Tab Return  # the first button: a new career
  keys_taken 7
  sleep 6
  xdotool key Tab Tab Tab Return  # play, change bar, the menu
  keys_taken 8
  sleep 1
  xdotool key BackSpace  # the right button leaves the menu
  keys_taken 9
  sleep 1
  xdotool key alt+F4
  xdotool keyup alt
  for _ in $(seq 1 40); do [ -f "$keys/status" ] && break; sleep 0.5; done
fi
kill $xvfb 2>/dev/null || true
if [ "$(cat "$keys/status" 2>/dev/null)" != 0 ]; then
  fail "keys: the program did not end with status 0: $(cat "$keys/err.txt" 2>/dev/null)"
else
  # The keys became clicks: on the first button, the menu button's centre, a right click; the
  # recording, replayed by the native program, shows the same screens.
  clicks=$(grep '^click ' "$keys/saves/last-session.txt" | sed 's/ *#.*//' | tail -3 | tr '\n' ';')
  [ "$clicks" = "click 160 161;click 251 187;click 251 187 right;" ] || fail "keys: the clicks taken were $clicks"
  mkdir -p "$keys/replayed"
  cp "$keys/saves/last-session.txt" "$keys/replayed/recording.txt"
  (cd "$keys/replayed" && "$native/poker" --headless recording.txt --data "$native/data" \
    --trace replayed.trace >/dev/null 2>&1) || fail "keys: its recording does not replay natively"
  [ "$(grep -o 'screen [0-9a-f]*' "$keys/keys.trace")" = "$(grep -o 'screen [0-9a-f]*' "$keys/replayed/replayed.trace")" ] ||
    fail "keys: the native replay of its recording shows other screens"
fi
if [ "$(cat "$work/window/status" 2>/dev/null)" != 0 ]; then
  fail "window: the program did not end with status 0 after the window's close: $(cat "$work/window/err.txt")"
elif [ ! -f "$saves/last-session.txt" ] || [ ! -f "$saves/POKER.BRV" ]; then
  fail "window: no recording and career file in %APPDATA%\\barpoker ($saves)"
else
  grep -q "DANKE" "$work/window/out.txt" || fail "window: no farewell on stdout"
  grep -q "; replay: barpoker\.exe --headless THIS-FILE (in an empty folder) or barpoker\.exe --replay THIS-FILE" \
    "$saves/last-session.txt" || fail "window: the recording's header: $(sed -n 2p "$saves/last-session.txt")"
  shot="$pictures/Bar Poker/poker-0001.png"
  if [ ! -f "$shot" ]; then
    fail "window: F12 wrote no poker-0001.png into the pictures folder"
  else
    [ "$(identify -format %wx%h "$shot")" = 320x200 ] || fail "window: the F12 shot $shot is no 320 x 200 picture"
  fi
  # Its line on stderr names the file as Windows writes it: backslashes only.
  grep -qE '^barpoker\.exe: screenshot C:\\[^/]*\\Bar Poker\\poker-0001\.png.?$' "$work/window/err.txt" ||
    fail "window: the screenshot's line: $(grep screenshot "$work/window/err.txt")"
  # Its recording, replayed by the native program: the same screen at every input and at the end.
  mkdir -p "$work/window/replayed" "$work/window/lobby"
  cp "$saves/last-session.txt" "$work/window/replayed/recording.txt"
  (cd "$work/window/replayed" && "$native/poker" --headless recording.txt --data "$native/data" \
    --trace replayed.trace >/dev/null 2>&1) || fail "window: its recording does not replay natively"
  screens() { grep -o 'screen [0-9a-f]*' "$1"; }
  [ "$(screens "$work/window/window.trace")" = "$(screens "$work/window/replayed/replayed.trace")" ] ||
    fail "window: the native replay of its recording shows other screens"
  # The title, the name ANNA and a new career with the session's seed end in the lobby.
  { grep '^seed ' "$saves/last-session.txt"; printf 'click 160 100\ntext ANNA\nkey Enter\nclick 160 160\n'; } \
    >"$work/window/lobby/script.txt"
  (cd "$work/window/lobby" && "$native/poker" --headless script.txt --data "$native/data" --trace lobby.trace \
    >/dev/null 2>&1) || fail "window: the headless way to the lobby failed"
  [ "$(grep '^end screen' "$work/window/window.trace")" = "$(grep '^end screen' "$work/window/lobby/lobby.trace")" ] ||
    fail "window: the window did not end in the lobby"
  cmp -s "$saves/POKER.BRV" "$work/window/lobby/POKER.BRV" || fail "window: the career file is not the new career of ANNA"
fi
echo "the window under Wine and Xvfb in $((SECONDS - start)) s"

# The unit tests, built for Windows in the program's build folder and run in a folder of their own.
scripts/debian-libs.sh windows build-windows/libs googletest
cmake -S . -B build-windows/game -DPOKER_TESTS=ON -DPOKER_WINDOWS_TEST_DATA="$native/data" >/dev/null
cmake --build build-windows/game -j"$(scripts/jobs.sh)" --target poker_tests >/dev/null
start=$SECONDS
mkdir -p "$work/unit"
if (cd "$work/unit" && "$wine" ../../game/poker_tests.exe >out.txt 2>&1); then
  echo "$(grep -o '[0-9]* tests* from [0-9]* test suites* ran' "$work/unit/out.txt") under Wine in $((SECONDS - start)) s"
else
  grep -E '^\[  FAILED  \]' "$work/unit/out.txt" | sort -u
  fail "the unit tests under Wine ($work/unit/out.txt)"
fi
[ "$failed" -eq 0 ] && echo "Windows tests passed"
exit "$failed"
