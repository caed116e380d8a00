#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SIGTERM and SIGINT end the real program at once, also after a recording has
# played (the sound library once swallowed both) and while the start-up error
# box is open, without starting the launcher and without leaving anything
# running.
set -euo pipefail
program=$1
x11_window=$2
content=$3
series=$(mktemp -d "${TMPDIR:-/tmp}/lesson signals XXXXXX")
trap 'pkill -KILL -f "$series/" 2>/dev/null || true; rm -rf "$series"' EXIT
lesson="$series/lesson5"
mkdir -p "$lesson"
cp "$program" "$lesson/Project1"
for folder in voice images files; do ln -s "$content/$folder" "$lesson/$folder"; done
cat > "$series/START.EXE" <<SCRIPT
#!/bin/sh
echo started > "$series/launcher-ran"
SCRIPT
chmod +x "$series/START.EXE"

unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$series/played.raw"
title="Tallovan  (Hungarian Version )  Lesson 05"
failures=0
fail() { echo "FAIL ($1): $2"; failures=$((failures + 1)); }

for signal in TERM INT; do
  rm -f "$series/played.raw" "$series/launcher-ran"
  "$lesson/Project1" 2>"$series/stderr" &
  pid=$!
  "$x11_window" wait-mapped "$title" 20000 >/dev/null || { fail $signal "no lesson window appeared"; kill -KILL $pid; continue; }
  window=$(xdotool search --name "Lesson 05" | head -n 1)
  # The lion on the first page: a click plays voice/a1.mp3.
  xdotool mousemove --window "$window" 600 280 click 1
  for _ in $(seq 100); do
    [ -s "$series/played.raw" ] && break
    sleep 0.05
  done
  [ -s "$series/played.raw" ] || fail $signal "the click played nothing"
  sleep 0.3
  kill -$signal $pid
  for _ in $(seq 20); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 $pid 2>/dev/null; then
    fail $signal "still running 1 s after SIG$signal"
    kill -KILL $pid
  fi
  wait $pid 2>/dev/null || true
  sleep 0.3
  [ -e "$series/launcher-ran" ] && fail $signal "the launcher was started"
  if pgrep -f "$series/" >/dev/null; then
    fail $signal "something is left running: $(pgrep -af "$series/")"
  fi
  [ -s "$series/stderr" ] && cat "$series/stderr"
done
# While the start-up error box is open the main loop has not yet begun: the
# signal must end the program all the same, not just the box.
bare="$series/bare/lesson5"
mkdir -p "$bare"
cp "$program" "$bare/Project1"
rm -f "$series/launcher-ran"
"$bare/Project1" 2>"$series/stderr" &
pid=$!
if "$x11_window" wait-mapped "Tallovan (lesson 5)" 20000 >/dev/null; then
  kill -TERM $pid
  for _ in $(seq 20); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.05
  done
  if kill -0 $pid 2>/dev/null; then
    fail start-up "still running 1 s after SIGTERM with the start-up box open"
    kill -KILL $pid
  fi
else
  fail start-up "no start-up error box appeared"
  kill -KILL $pid
fi
wait $pid 2>/dev/null || true
pgrep -f "$series/" >/dev/null && fail start-up "something is left running: $(pgrep -af "$series/")"

((failures == 0)) && echo "both signals end the program, also while the start-up box is open"
exit $((failures > 0))
