#!/usr/bin/env bash
# The installed game: the tree moved elsewhere still runs a hand from an empty folder and its desktop
# files validate ("tree"); the Debian package holds the program, the data and the desktop files ("package").
# Usage: tests/install_test.sh BUILD tree|package
set -euo pipefail
build=$(cd "$1" && pwd)
what=$2
name=barpoker
work=$(mktemp -d /tmp/poker-install-XXXXXX)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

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

# Plays the hand with the program given, from a fresh empty folder; checks what it leaves there.
play_hand() {
  local program=$1 folder
  folder=$(mktemp -d "$work/empty-XXXXXX")
  hand_script >"$work/hand.txt"
  (cd "$folder" && "$program" --headless "$work/hand.txt" >out.txt 2>err.txt) ||
    fail "the hand ended with status $?: $(cat "$folder/err.txt")"
  grep -q "BRAVADORA-GAME" "$folder/out.txt" || fail "no farewell"
  grep -q "script: 13 of 13 events used" "$folder/err.txt" || fail "not every event used: $(cat "$folder/err.txt")"
  [ "$(stat -c %s "$folder/POKER.BRV")" = 660 ] || fail "no career file in the current folder"
  # The shot of the deal shows the cards: much more than one colour, so the data was found.
  [ "$(stat -c %s "$folder/deal.png")" -gt 4000 ] || fail "the deal looks empty: no artwork found?"
  local left
  left=$(cd "$folder" && ls | sort | tr '\n' ' ')
  [ "$left" = "POKER.BRV deal.png err.txt lobby.png out.txt " ] || fail "unexpected files: $left"
}

case "$what" in
tree)
  cmake --install "$build" --prefix "$work/prefix" >/dev/null
  mv "$work/prefix" "$work/moved"  # the tree finds its data wherever it lies
  root=$work/moved
  [ -x "$root/bin/$name" ] || fail "no program"
  [ "$(stat -c %s "$root/share/$name/C_Z88.FNT")" = 2048 ] || fail "no font in share/$name"
  ls "$root/share/$name"/*.RPK >/dev/null || fail "no pictures in share/$name"
  [ ! -e "$root/share/$name/.stamp" ] || fail "the build's stamp was installed"
  desktop=$(ls "$root"/share/applications/*.desktop)
  metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml)
  desktop-file-validate "$desktop" || fail "desktop-file-validate"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"
  id=$(basename "$desktop" .desktop)
  grep -q "^Exec=$name\$" "$desktop" || fail "the desktop entry does not start $name"
  grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo names another desktop id"
  grep -q "<screenshot type=\"default\">" "$metainfo" || fail "no screenshot"
  grep -q "<summary xml:lang=\"de\">" "$metainfo" || fail "no German summary"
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
  zcat "$man" | grep -q "^\.TH BARPOKER 6" || fail "man page heading"
  "$root/bin/$name" --version | grep -q "^$name [0-9]" || fail "--version"
  "$root/bin/$name" --help | grep -q -- "--save-dir" || fail "--help"
  # Every option the program lists is also in the man page and in the installed README.
  options=$("$root/bin/$name" --help | grep -oE '^  --[a-z-]+' | tr -d ' ')
  [ "$(echo "$options" | wc -l)" -ge 10 ] || fail "--help lists only: $options"
  readme=$root/share/doc/$name/README.md
  [ -f "$readme" ] || fail "no README in share/doc/$name"
  for option in $options; do
    zcat "$man" | sed 's/\\-/-/g' | grep -q -- "^\.B[I]* $option\b" || fail "the man page lacks $option"
    grep -q -- "^    $option\b" "$readme" || fail "the README's options lack $option"
  done
  status=0
  "$root/bin/$name" --no-such-option 2>"$work/err" >/dev/null || status=$?
  [ "$status" = 2 ] || fail "an unknown option gave status $status"
  grep -q "unknown option --no-such-option" "$work/err" || fail "no message for the unknown option"
  play_hand "$root/bin/$name"
  # The program alone, away from any tree, falls back on the build's data folder.
  mkdir "$work/lone"
  cp "$root/bin/$name" "$work/lone/"
  play_hand "$work/lone/$name"
  # --data wins over both: an empty folder has no font, and the program says so with status 1.
  mkdir "$work/nodata"
  status=0
  (cd "$work/nodata" && "$root/bin/$name" --data "$work/nodata" --headless "$work/hand.txt" >/dev/null 2>"$work/err") ||
    status=$?
  [ "$status" = 1 ] || fail "--data with an empty folder gave status $status"
  ;;
package)
  (cd "$work" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/pkg" >cpack.txt 2>&1) ||
    fail "cpack: $(cat "$work/cpack.txt")"
  deb=$(ls "$work"/pkg/"$name"_*.deb)
  dpkg-deb --contents "$deb" | awk '{print $6}' >"$work/contents"
  for f in ./usr/bin/$name ./usr/share/$name/C_Z88.FNT ./usr/share/$name/POK2.RPK ./usr/share/man/man6/$name.6.gz; do
    grep -qx "$f" "$work/contents" || fail "the package lacks $f"
  done
  grep -q '^\./usr/share/applications/.*\.desktop$' "$work/contents" || fail "the package lacks the desktop entry"
  grep -q '^\./usr/share/metainfo/.*\.metainfo\.xml$' "$work/contents" || fail "the package lacks the metainfo"
  grep -q '^\./usr/share/icons/hicolor/256x256/apps/.*\.png$' "$work/contents" || fail "the package lacks the icons"
  grep -qx "./usr/share/$name/en/POK2.RPK" "$work/contents" || fail "the package lacks the English pictures"
  if [ -f "$build/guide/guide.de.html" ]; then
    for f in guide.de.html guide.en.html shots/de/lobby.png shots/en/lobby.png; do
      grep -qx "./usr/share/doc/$name/$f" "$work/contents" || fail "the package lacks the guide's $f"
    done
  fi
  [ "$(dpkg-deb -f "$deb" Package)" = "$name" ] || fail "package name"
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in libsdl2 libpng; do
    echo "$depends" | grep -q "$lib" || fail "the dependencies lack $lib: $depends"
  done
  # The unpacked package plays as well.
  dpkg-deb -x "$deb" "$work/root"
  play_hand "$work/root/usr/bin/$name"
  echo "package $(basename "$deb"): $(stat -c %s "$deb") bytes; Depends: $depends"
  ;;
*)
  fail "what to test: tree or package"
  ;;
esac
echo "install test $what: passed"
