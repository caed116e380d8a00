#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program in a series folder whose launcher leaves a marker: closing the
# window must start it. Two series: folder names with blanks and a long lesson
# name and no content, so that the start-up error box comes first; and folder
# names in Latin-1 bytes, which are not valid UTF-8, with the content beside
# the program: the lesson must find its own folders (no error box, a click
# plays) and the launcher beside them.
set -euo pipefail
source "$(dirname "$0")/private_bus.sh"
program=$1
x11_window=$2
content=$3
root=$(mktemp -d "${TMPDIR:-/tmp}/lesson handoff XXXXXX")
# The settings and answers of this run only: never the user's own, and
# never a page or a window place left by an earlier run.
export XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
source "$(dirname "$0")/lesson_process.sh"
trap 'end_started; rm -rf "$root"' EXIT
unset QT_QPA_PLATFORM


# run_case <name> <series folder> <lesson folder> with-content|no-content
run_case() {
  local name=$1 series="$root/$2" lesson="$root/$2/$3" with=$4
  make_lesson "$lesson" "$with"
  make_launcher "$series" "$root/$name-launcher-ran"

  export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$root/$name-played.raw"
  local pid
  start_lesson "$lesson/Project1" "$root/$name-stderr"
  if [ "$with" = no-content ]; then
    # No word list here: the error box opens first; close it, then the window.
    "$x11_window" close "Tallovan (lesson 5)" 20000 >/dev/null || { fail "$name" "no error box appeared"; kill -KILL $pid; return; }
    wait_for 100 eval '! error_box_open' || fail "$name" "the error box did not close"
  else
    # The word list loads at start-up, before the window is shown: a box
    # there would keep the window from appearing.
    "$x11_window" wait-mapped "$title" 20000 >/dev/null || { fail "$name" "no lesson window appeared"; kill -KILL $pid; return; }
    error_box_open && fail "$name" "an error box is open: $(xdotool search --name 'lesson 5' getwindowname %@ 2>/dev/null)"
    click_first_word
    wait_for 100 test -s "$SDL_DISKAUDIOFILE" || fail "$name" "the click played nothing"
    error_box_open && fail "$name" "the click raised an error box"
  fi
  "$x11_window" close "$title" 20000 >/dev/null || { fail "$name" "no lesson window appeared"; kill -KILL $pid; return; }
  if ! wait_for 100 ended $pid; then
    kill -KILL $pid
    fail "$name" "the program did not end when its window closed"
  fi
  if wait_for 50 test -f "$root/$name-launcher-ran"; then
    echo "$name: launcher started"
  else
    fail "$name" "the launcher was not started"
    cat "$root/$name-stderr"
  fi
}

run_case blanks "lesson series" "lesson twelve" no-content
# "café série" and "leçon" as Latin-1 bytes.
run_case latin1 $'caf\xe9 s\xe9rie' $'le\xe7on' with-content
((failures == 0)) && echo "the launcher starts from every series folder"
exit $((failures > 0))
