#!/usr/bin/env bash
# The program in a series folder whose launcher leaves a marker: closing the
# window must start it. The folder names have blanks and a long lesson name.
set -euo pipefail
program=$1
x11_window=$2
series=$(mktemp -d "${TMPDIR:-/tmp}/lesson series XXXXXX")
trap 'rm -rf "$series"' EXIT
lesson="$series/lesson twelve"
mkdir -p "$lesson"
cp "$program" "$lesson/Project1"
cat > "$series/START.EXE" <<SCRIPT
#!/bin/sh
echo started > "$series/launcher-ran"
SCRIPT
chmod +x "$series/START.EXE"

unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
"$lesson/Project1" 2>"$series/stderr" &
pid=$!
# No word list here: the error box opens first; close it, then the window.
"$x11_window" close "Tallovan (lesson 5)" 20000 || { echo "no error box appeared"; exit 1; }
sleep 0.5
"$x11_window" close "Tallovan  (Hungarian Version )  Lesson 05" 20000 || { echo "no lesson window appeared"; exit 1; }
for _ in $(seq 100); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
if kill -0 $pid 2>/dev/null; then
  kill $pid
  echo "the program did not end when its window closed"
  exit 1
fi
for _ in $(seq 50); do
  [ -f "$series/launcher-ran" ] && { echo "launcher started"; exit 0; }
  sleep 0.1
done
echo "the launcher was not started"
cat "$series/stderr"
exit 1
