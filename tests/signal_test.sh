#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM and SIGINT end the real program at once, also after a recording has
# played (the sound library once swallowed both) and while the start-up error
# box is open, without starting the launcher and without leaving anything
# running.
set -euo pipefail
source "$(dirname "$0")/private_bus.sh"
program=$1
x11_window=$2
content=$3
series=$(mktemp -d "${TMPDIR:-/tmp}/lesson signals XXXXXX")
# The settings and answers of this run only: never the user's own, and
# never a page or a window place left by an earlier run.
export XDG_CONFIG_HOME="$series/config" XDG_DATA_HOME="$series/data"
source "$(dirname "$0")/lesson_process.sh"
trap 'end_started; rm -rf "$series"' EXIT
unset QT_QPA_PLATFORM
make_lesson "$series/lesson5" with-content
make_launcher "$series" "$series/launcher-ran"
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$series/played.raw"

# expect_ended <case> <pid> <signal>: ended within a second, launcher not
# started, nothing of the series left running.
expect_ended() {
  if ! wait_for 10 ended "$2"; then
    fail "$1" "still running 1 s after SIG$3"
    kill -KILL "$2"
  fi
  wait "$2" 2>/dev/null || true
  # The launcher would be started at once by a closing window; give it the
  # time it would need to show up before saying it did not.
  wait_for 3 test -e "$series/launcher-ran" && fail "$1" "the launcher was started"
  if pgrep -f "$series/" >/dev/null; then
    fail "$1" "something is left running: $(pgrep -af "$series/")"
  fi
}

for signal in TERM INT; do
  rm -f "$series/played.raw" "$series/launcher-ran"
  start_lesson "$series/lesson5/Project1" "$series/stderr"
  "$x11_window" wait-mapped "$title" 20000 >/dev/null || { fail $signal "no lesson window appeared"; kill -KILL $pid; continue; }
  click_first_word
  wait_for 50 test -s "$series/played.raw" || fail $signal "the click played nothing"
  kill -$signal $pid
  expect_ended $signal $pid $signal
  [ -s "$series/stderr" ] && cat "$series/stderr"
done

# While the start-up error box is open the main loop has not yet begun: the
# signal must end the program all the same, not just the box.
make_lesson "$series/bare/lesson5" no-content
rm -f "$series/launcher-ran"
start_lesson "$series/bare/lesson5/Project1" "$series/stderr"
if "$x11_window" wait-mapped "Tallovan (lesson 5)" 20000 >/dev/null; then
  kill -TERM $pid
  expect_ended start-up $pid TERM
else
  fail start-up "no start-up error box appeared"
  kill -KILL $pid
fi

((failures == 0)) && echo "both signals end the program, also while the start-up box is open"
exit $((failures > 0))
