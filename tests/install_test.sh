#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build under a DESTDIR, for two prefixes, and checks the tree
# against the table below; then starts the installed command through its
# link on the X server and expects the lesson window without an error box,
# i.e. the program found its word list beside its real path.
#   install_test.sh <build dir> <x11_window>
set -euo pipefail
build=$1
x11_window=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/lesson-install.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The settings and answers of this run only: never the user's own, and
# never a page or a window place left by an earlier run.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# kind   path under the prefix                                  link target
expected=(
  "exec   lib/tallovan/lesson5/Project1"
  "link   bin/tallovan-lesson5                                   ../lib/tallovan/lesson5/Project1"
  "file   lib/tallovan/lesson5/plugins/tallovan-sound.so"
  "file   lib/tallovan/lesson5/files/m.txt"
  "file   lib/tallovan/lesson5/voice/1.mp3"
  "file   lib/tallovan/lesson5/voice/a1.mp3"
  "file   lib/tallovan/lesson5/voice/voice.tsv"
  "file   lib/tallovan/lesson5/images/lion@2x.jpg"
  "file   lib/tallovan/lesson5/images/lion.jpg"
  "file   lib/tallovan/lesson5/images/oroszlan.jpg"
  "file   share/applications/hu.tallovan.lesson5.desktop"
  "file   share/metainfo/hu.tallovan.lesson5.metainfo.xml"
  "file   share/icons/hicolor/scalable/apps/hu.tallovan.lesson5.svg"
  "png    share/icons/hicolor/16x16/apps/hu.tallovan.lesson5.png"
  "png    share/icons/hicolor/22x22/apps/hu.tallovan.lesson5.png"
  "png    share/icons/hicolor/24x24/apps/hu.tallovan.lesson5.png"
  "png    share/icons/hicolor/32x32/apps/hu.tallovan.lesson5.png"
  "png    share/icons/hicolor/48x48/apps/hu.tallovan.lesson5.png"
  "png    share/icons/hicolor/64x64/apps/hu.tallovan.lesson5.png"
  "png    share/icons/hicolor/128x128/apps/hu.tallovan.lesson5.png"
  "png    share/icons/hicolor/256x256/apps/hu.tallovan.lesson5.png"
  "file   share/man/man1/tallovan-lesson5.1.gz"
  "file   share/doc/tallovan-lesson5/copyright"
  "file   share/doc/tallovan-lesson5/changelog.gz"
)
# Everything installed lies under one of these.
allowed='^(bin/tallovan-lesson5|lib/tallovan/lesson5/.*|share/(applications|metainfo|man/man1|doc/tallovan-lesson5)/.*|share/icons/hicolor/[^/]+/apps/hu\.tallovan\.lesson5\.(png|svg))$'

check_tree() {
  local root=$1 row kind path target size
  for row in "${expected[@]}"; do
    read -r kind path target <<<"$row"
    case $kind in
      exec) [ -f "$root/$path" ] && [ -x "$root/$path" ] || fail "$path: no executable" ;;
      file) [ -f "$root/$path" ] && [ -s "$root/$path" ] || fail "$path: missing or empty" ;;
      link)
        [ -L "$root/$path" ] || fail "$path: not a symbolic link"
        [ "$(readlink "$root/$path")" = "$target" ] || fail "$path -> $(readlink "$root/$path"), not $target"
        [ -x "$root/$path" ] || fail "$path: the link does not reach the program" ;;
      png)
        size=${path#share/icons/hicolor/}
        size=${size%%/*}
        [ "$(identify -format '%wx%h' "$root/$path" 2>/dev/null)" = "$size" ] || fail "$path: not a ${size} PNG" ;;
    esac
  done
  # Every recording and picture the build made is installed.
  local dir made installed
  for dir in voice images files; do
    made=$(cd "$build/lesson5/$dir" && find . -type f | sort)
    installed=$(cd "$root/lib/tallovan/lesson5/$dir" && find . -type f | sort)
    [ "$made" = "$installed" ] || fail "lesson5/$dir differs from the build tree's"
  done
  local stray
  stray=$(cd "$root" && find . \( -type f -o -type l \) -printf '%P\n' | grep -Ev "$allowed" || true)
  [ -z "$stray" ] || fail "installed outside the layout: $stray"
}

for prefix in /usr /opt/tallovan; do
  destdir="$work/destdir${prefix//\//-}"
  DESTDIR=$destdir cmake --install "$build" --prefix "$prefix" >/dev/null
  echo "checking the tree under DESTDIR with prefix $prefix"
  check_tree "$destdir$prefix"
done

# The installed command, started through its link, on a real X server.
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
command=$work/destdir-usr/usr/bin/tallovan-lesson5
"$command" 2>"$work/stderr" &
pid=$!
if "$x11_window" wait-mapped "Tallovan  (Hungarian Version )  Lesson 05" 20000 >/dev/null; then
  # A missing word list would have opened its error box before the window.
  if "$x11_window" wait-mapped "Tallovan (lesson 5)" 500 >/dev/null; then
    fail "started through the link, the program reported an error"
  fi
  "$x11_window" close "Tallovan  (Hungarian Version )  Lesson 05" 5000 || fail "could not close the window"
else
  fail "started through the link, no lesson window appeared"
fi
for _ in $(seq 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
  kill -9 $pid
  fail "the program did not end when its window closed"
fi
if ((failures)); then
  cat "$work/stderr"
  exit 1
fi
echo "install tree and installed command: ok"
