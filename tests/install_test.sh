#!/usr/bin/env bash
# The installed game: the tree moved elsewhere still runs a hand from an empty folder, finds its data
# in the right order and its desktop files validate ("tree"); the Debian package holds the program,
# the data, the documents and the desktop files ("package"); the package as scripts/package.sh
# builds it passes lintian without an error or a warning and comes out byte for byte the same from
# a second build in another folder ("release", run by the test command, not under CTest).
# Usage: tests/install_test.sh BUILD tree|package|release   (release: BUILD is a folder for the two builds)
set -euo pipefail
what=$2
mkdir -p "$1"
build=$(cd "$1" && pwd)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
name=barpoker
work=$(mktemp -d /tmp/poker-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }
# No grep -q or head at the end of a pipe: they may stop reading before the writer is done, and
# the writer's broken pipe fails the pipeline.

# A new career, one hand (the player passes until the lobby comes back), then quit from the menu.
hand_script() {
  cat <<'SCRIPT'
seed 5
click 160 100
text DORA
key Enter
click 160 160
click 60 185
shot deal.png
click 200 104
click 200 104
click 200 104
click 200 104
shot lobby.png
click 250 185
click 250 160
SCRIPT
}
hand_script >"$work/hand.txt"

# Plays the hand with the program given (and its options), in the folder given or a fresh empty
# one; checks what it leaves there beside what the folder held before.
play_hand() {
  local program=$1 folder=${2:-} before left
  shift 2 || shift $#
  [ -n "$folder" ] || folder=$(mktemp -d "$work/empty-XXXXXX")
  before=$(cd "$folder" && ls | tr '\n' ' ')
  (cd "$folder" && "$program" "$@" --headless "$work/hand.txt" >out.txt 2>err.txt) ||
    fail "the hand ended with status $?: $(cat "$folder/err.txt")"
  grep -q "BRAVADORA-GAME" "$folder/out.txt" || fail "no farewell"
  grep -q "script: 13 of 13 events used" "$folder/err.txt" || fail "not every event used: $(cat "$folder/err.txt")"
  [ "$(stat -c %s "$folder/POKER.BRV")" = 660 ] || fail "no career file in the current folder"
  # The shot of the deal shows the cards: much more than one colour, so the data was found.
  [ "$(stat -c %s "$folder/deal.png")" -gt 4000 ] || fail "the deal looks empty: no artwork found?"
  left=$(cd "$folder" && ls | grep -vxF -f <(printf '%s\n' $before) | sort | tr '\n' ' ' || true)
  [ "$left" = "POKER.BRV deal.png err.txt lobby.png out.txt " ] || fail "unexpected files: $left"
}

# The program must end with status 1 before anything is shown, naming what it says.
refuses() {
  local folder=$1 says=$2 status=0
  shift 2
  (cd "$folder" && "$@" --headless "$work/hand.txt" >/dev/null 2>"$work/err") || status=$?
  [ "$status" = 1 ] || fail "$* in $folder gave status $status, not 1"
  grep -qF -- "$says" "$work/err" || fail "$* did not say '$says': $(cat "$work/err")"
}

# The players' README: compressed, with every option the program lists.
check_documents() {
  local doc=$1 program=$2 options
  gzip -t "$doc/README.gz" || fail "no compressed README in $doc"
  [ ! -e "$doc/README.md" ] || fail "the developers' README is installed"
  zcat "$doc/README.gz" | grep "barpoker" >/dev/null || fail "the README does not say how to start the game"
  zcat "$doc/README.gz" | grep "guide.en.html" >/dev/null || fail "the README does not name the players' guide"
  gzip -t "$doc/changelog.gz" || fail "no changelog.gz in $doc"
  zcat "$doc/changelog.gz" | sed -n 1p | grep "^$name ($("$program" --version | cut -d' ' -f2))" >/dev/null ||
    fail "the changelog does not begin with this version"
  grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" "$doc/copyright" ||
    fail "no machine-readable copyright file"
  grep -q "^License: GPL-3+" "$doc/copyright" || fail "the copyright file names no GPL-3+"
  options=$("$program" --help | grep -oE '^  --[a-z-]+' | tr -d ' ')
  [ "$(echo "$options" | wc -l)" -ge 10 ] || fail "--help lists only: $options"
  for option in $options; do
    zcat "$doc/README.gz" | grep -- "^    $option\b" >/dev/null || fail "the README's options lack $option"
  done
}

case "$what" in
tree)
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  # The desktop entry starts the program by its whole path: a desktop whose PATH lacks the
  # games folder (PATH=/usr/local/bin:/usr/bin:/bin) finds it all the same. Started so without
  # a display, the program says it and ends.
  grep -qx "Exec=$work/prefix/games/$name" "$work/prefix"/share/applications/*.desktop ||
    fail "the desktop entry does not start $work/prefix/games/$name"
  command -v gio >/dev/null || fail "no gio (scripts/deps.sh libglib2.0-bin)"
  mkdir "$work/launched"
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$work/launched" PATH=/usr/local/bin:/usr/bin:/bin \
    gio launch "$work"/prefix/share/applications/*.desktop >"$work/launch.txt" 2>&1 ||
    fail "the desktop entry cannot be launched: $(cat "$work/launch.txt")"
  mv "$work/prefix" "$work/moved"  # the tree finds its data wherever it lies
  root=$work/moved
  program=$root/games/$name
  share=$root/share/games/$name
  [ -x "$program" ] || fail "no program in games/"
  [ "$(stat -c %s "$share/C_Z88.FNT")" = 2048 ] || fail "no font in share/games/$name"
  ls "$share"/*.RPK >/dev/null || fail "no pictures in share/games/$name"
  [ ! -e "$share/.stamp" ] || fail "the build's stamp was installed"
  desktop=$(ls "$root"/share/applications/*.desktop)
  metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml)
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
  id=$(basename "$desktop" .desktop)
  [ "$id" = "$(echo "$id" | tr A-Z a-z)" ] || fail "the desktop id $id has upper-case letters"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo names another desktop id"
  grep -q "<screenshot type=\"default\">" "$metainfo" || fail "no screenshot"
  grep -q "<summary xml:lang=\"de\">" "$metainfo" || fail "no German summary"
  grep -q "<project_license>GPL-3.0-or-later</project_license>" "$metainfo" || fail "metainfo: project licence"
  grep -qE "<metadata_license>(FSFAP|CC0-1.0)</metadata_license>" "$metainfo" || fail "metainfo: metadata licence"
  grep -q '<content_attribute id="drugs-alcohol">' "$metainfo" || fail "metainfo: the bars serve beer"
  for size in 16 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no icon of $size"
    # The PNG header: signature, then the width and height of the IHDR chunk.
    [ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "icon $size is no PNG"
    [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')" = "${size}x${size}" ] ||
      fail "icon $size has another size"
  done
  man=$root/share/man/man6/$name.6.gz
  gzip -t "$man" || fail "man page"
  zcat "$man" | grep "^\.TH BARPOKER 6" >/dev/null || fail "man page heading"
  for section in OPTIONS KEYS ENVIRONMENT FILES "EXIT STATUS" "SEE ALSO"; do
    zcat "$man" | grep -x "\.SH $section" >/dev/null || fail "the man page has no section $section"
  done
  for named in XDG_DATA_HOME XDG_PICTURES_DIR DISPLAY SDL_VIDEODRIVER settings.cfg last\\-session.txt \
      "$name.lock" guide.en.html; do
    zcat "$man" | grep -F -- "$named" >/dev/null || fail "the man page does not name $named"
  done
  # The man page names the data folder where this install put it.
  zcat "$man" | sed 's/\\-/-/g' | grep -x "\.I $work/prefix/share/games/$name/" >/dev/null || fail "the man page names another data folder"
  "$program" --version | grep "^$name [0-9]" >/dev/null || fail "--version"
  "$program" --help | grep -- "--save-dir" >/dev/null || fail "--help"
  check_documents "$root/share/doc/$name" "$program"
  # Every option the program lists is also in the man page.
  for option in $("$program" --help | grep -oE '^  --[a-z-]+' | tr -d ' '); do
    zcat "$man" | sed 's/\\-/-/g' | grep -- "^\.B[I]* $option\b" >/dev/null || fail "the man page lacks $option"
  done
  status=0
  "$program" --no-such-option 2>"$work/err" >/dev/null || status=$?
  [ "$status" = 2 ] || fail "an unknown option gave status $status"
  grep -q "unknown option --no-such-option" "$work/err" || fail "no message for the unknown option"
  play_hand "$program"
  # Its recording tells the replay with the command the player has.
  mkdir "$work/recorded"
  (cd "$work/recorded" && "$program" --headless "$work/hand.txt" --record rec.txt >/dev/null 2>&1) ||
    fail "a recorded hand failed"
  grep -q "; replay: $name --headless THIS-FILE (in an empty folder) or $name --replay THIS-FILE\$" "$work/recorded/rec.txt" ||
    fail "the recording's header: $(sed -n 2,3p "$work/recorded/rec.txt")"
  # The program alone, away from any tree, falls back on the build's data folder.
  mkdir "$work/lone"
  cp "$program" "$work/lone/"
  play_hand "$work/lone/$name"

  # Where the data is looked for: --data DIR first, then the program's own data folder, and the
  # current folder last. A stray short font in the current folder (the home folder, for a game
  # started from the desktop's menu) does not stop the game: its own font comes first.
  mkdir "$work/stray"
  printf '0123456789' >"$work/stray/C_Z88.FNT"
  play_hand "$program" "$work/stray"
  # --data comes before the program's own folder: its short font is taken, and refused.
  mkdir "$work/nodata"
  refuses "$work/nodata" "$work/stray/C_Z88.FNT is damaged: 10 bytes" "$program" --data "$work/stray"
  # A --data folder without the file falls back on the program's own data.
  mkdir "$work/emptydata"
  play_hand "$program" "" --data "$work/emptydata"
  # A file the program's own folder lacks is still taken from the current folder.
  mkdir "$work/here"
  mv "$share/POK99.PIC" "$work/here/"
  refuses "$work/nodata" "POK99.PIC is missing" "$program"
  play_hand "$program" "$work/here"
  mv "$work/here/POK99.PIC" "$share/"
  ;;
package)
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >cpack.txt 2>&1) ||
    fail "cpack: $(cat "$work/cpack.txt")"
  deb=$(ls "$work"/pkg/"$name"_*.deb)
  dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
  for f in ./usr/games/$name ./usr/share/games/$name/C_Z88.FNT ./usr/share/games/$name/POK2.RPK \
      ./usr/share/man/man6/$name.6.gz ./usr/share/doc/$name/copyright ./usr/share/doc/$name/changelog.gz \
      ./usr/share/doc/$name/README.gz; do
    grep -qx "$f" "$work/contents" || fail "the package lacks $f"
  done
  ! grep -q '^\./usr/bin/' "$work/contents" || fail "the package puts a program into /usr/bin"
  grep -q '^\./usr/share/applications/.*\.desktop$' "$work/contents" || fail "the package lacks the desktop entry"
  grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$work/contents" || fail "the package lacks the metainfo"
  grep -q '^\./usr/share/icons/hicolor/256x256/apps/.*\.png$' "$work/contents" || fail "the package lacks the icons"
  grep -qx "./usr/share/games/$name/en/POK2.RPK" "$work/contents" || fail "the package lacks the English pictures"
  if [ -f "$build/guide/guide.de.html" ]; then
    for f in guide.de.html guide.en.html shots/de/lobby.png shots/en/lobby.png; do
      grep -qx "./usr/share/doc/$name/$f" "$work/contents" || fail "the package lacks the guide's $f"
    done
  fi
  [ "$(dpkg-deb -f "$deb" Package)" = "$name" ] || fail "package name"
  [ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section"
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libsdl2 libpng; do
    echo "$depends" | grep "$lib" >/dev/null || fail "the dependencies lack $lib: $depends"
  done
  # The long description: lines under 80 columns, more than one paragraph.
  dpkg-deb -f "$deb" Description | tail -n +2 | awk 'length > 79 { exit 1 }' || fail "a description line of 80 columns or more"
  dpkg-deb -f "$deb" Description | grep -x ' \.' >/dev/null || fail "the description has one paragraph"
  # The unpacked package plays as well, and its man page names the package's data folder.
  dpkg-deb -x "$deb" "$work/root"
  grep -qx "Exec=/usr/games/$name" "$work"/root/usr/share/applications/*.desktop ||
    fail "the package's desktop entry does not start /usr/games/$name"
  check_documents "$work/root/usr/share/doc/$name" "$work/root/usr/games/$name"
  zcat "$work/root/usr/share/man/man6/$name.6.gz" | sed 's/\\-/-/g' | grep -x "\.I /usr/share/games/$name/" >/dev/null ||
    fail "the man page names another data folder"
  # The program is stripped: no symbol table is left.
  file "$work/root/usr/games/$name" | grep ", stripped" >/dev/null || fail "the program is not stripped: $(file "$work/root/usr/games/$name")"
  play_hand "$work/root/usr/games/$name"
  echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
  ;;
release)
  # Two builds from scratch, in two folders, by builders with another umask and time zone: the
  # same bytes.
  rm -rf "$build/one" "$build/two"
  (umask 022 && TZ=UTC "$source_dir/scripts/package.sh" "$build/one" >/dev/null)
  (umask 0002 && TZ=Pacific/Kiritimati "$source_dir/scripts/package.sh" "$build/two" >/dev/null)
  deb=$(ls "$build"/one/"$name"_*.deb)
  other=$(ls "$build"/two/"$name"_*.deb)
  cmp "$deb" "$other" || fail "two builds of the package differ: $deb $other"
  # And a second cpack run over the same build, with package.sh's umask.
  (umask 022 && cd "$build/one" && cpack -G DEB -B "$work/again" >/dev/null)
  cmp "$deb" "$work/again/$(basename "$deb")" || fail "a second cpack run gives another package"
  # lintian, as strict as it goes: no error and no warning.
  command -v lintian >/dev/null || fail "no lintian (scripts/deps.sh lintian)"
  status=0
  lintian --pedantic -E -I "$deb" >"$work/lintian.txt" 2>&1 || status=$?
  cat "$work/lintian.txt"
  [ "$status" -le 1 ] || fail "lintian could not check the package (status $status)"
  ! grep -qE '^[EW]: ' "$work/lintian.txt" || fail "lintian found errors or warnings"
  echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes, Installed-Size $(dpkg-deb -f "$deb" Installed-Size) KiB," \
    "the same from two builds (umask 022 and 0002): sha256 $(sha256sum "$deb" | cut -c1-64)"
  ;;
*)
  fail "what to test: tree, package or release"
  ;;
esac
echo "install test $what: passed"
