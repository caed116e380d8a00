#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A sound server that hangs never holds the window. A private PulseAudio with
# a null sink is stopped with SIGSTOP, as a hung server or a stalled
# Bluetooth sink behaves: the window still answers, a click says once, past
# the deadline, that the sound device does not answer, SIGTERM and SIGINT end
# the program at once, and after SIGCONT a click is heard on the sink.
#   frozen_sound_test.sh <program> <x11_window> <lesson folder>
set -euo pipefail
program=$1
x11_window=$2
content=$3
series=$(mktemp -d "${TMPDIR:-/tmp}/lesson frozen XXXXXX")
# The server's socket path goes into a module argument: no blanks in it.
pulse=$(mktemp -d /tmp/lesson-pulse.XXXXXX)
server_pid=""
lesson_pid=""
recorder_pid=""
cleanup() {
  [ -n "$lesson_pid" ] && kill -KILL "$lesson_pid" 2>/dev/null || true
  [ -n "$recorder_pid" ] && kill "$recorder_pid" 2>/dev/null || true
  if [ -n "$server_pid" ]; then
    kill -CONT "$server_pid" 2>/dev/null || true
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$series" "$pulse"
}
trap cleanup EXIT
source "$(dirname "$0")/lesson_process.sh"
unset QT_QPA_PLATFORM
make_lesson "$series/lesson5" with-content

export HOME=$pulse XDG_RUNTIME_DIR=$pulse XDG_CONFIG_HOME=$pulse/config
export PULSE_RUNTIME_PATH=$pulse/runtime PULSE_STATE_PATH=$pulse/state
pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  --log-target="file:$pulse/server.log" \
  -L "module-null-sink sink_name=lesson" \
  -L "module-native-protocol-unix auth-anonymous=1 socket=$pulse/native" &
server_pid=$!
export PULSE_SERVER=unix:$pulse/native SDL_AUDIODRIVER=pulseaudio
if ! wait_for 100 pactl info >/dev/null 2>&1; then
  echo "FAIL: the private sound server did not start"
  cat "$pulse/server.log"
  exit 1
fi

ms_since() { echo $(( ($(date +%s%N) - $1) / 1000000 )); }

# answers <case>: the window's thread answers a ping within half a second.
slowest_ping=0
answers() {
  local ms
  if ms=$("$x11_window" ping "$title" 500); then
    ms=${ms%.*}
    if ((ms > slowest_ping)); then slowest_ping=$ms; fi
  else
    fail "$1" "the window did not answer within 500 ms"
  fi
}

# ends_at_once <case> <signal>: the program ends within a second of it.
ends_at_once() {
  local sent
  sent=$(date +%s%N)
  kill -"$2" "$lesson_pid"
  if wait_for 10 ended "$lesson_pid"; then
    echo "$1: ended $(ms_since "$sent") ms after SIG$2"
  else
    fail "$1" "still running 1 s after SIG$2"
    kill -KILL "$lesson_pid"
  fi
  wait "$lesson_pid" 2>/dev/null || true
  lesson_pid=""
}

# --- Frozen before the lesson starts: the device opens in vain ---------------
kill -STOP "$server_pid"
started=$(date +%s%N)
"$series/lesson5/Project1" 2>"$series/stderr" &
lesson_pid=$!
if ! "$x11_window" wait-mapped "$title" 20000 >/dev/null; then
  fail frozen "no lesson window appeared"
  cat "$series/stderr"
  exit 1
fi
echo "frozen: window shown after $(ms_since "$started") ms"
for _ in 1 2 3; do
  answers "frozen, opening"
  sleep 0.3
done
clicked=$(date +%s%N)
click_first_word
answers "frozen, after a click"
if wait_for 80 error_box_open; then
  echo "frozen: \"does not answer\" shown $(ms_since "$clicked") ms after the click"
  "$x11_window" close "Tallovan (lesson 5)" 2000
  wait_for 20 eval '! error_box_open' || fail frozen "the box did not close"
else
  fail frozen "no box said that the device does not answer"
fi
# Said once: another click while the server is still stopped shows nothing.
click_first_word
answers "frozen, second click"
sleep 4
if error_box_open; then fail frozen "the device's silence was reported twice"; fi
answers "frozen, past the deadline"

# --- The server answers again: a click is heard -------------------------------
kill -CONT "$server_pid"
wait_for 100 eval '[ -n "$(pactl list short sink-inputs)" ]' || fail resumed "the device never opened"
parec -d lesson.monitor --raw --format=s16le --channels=1 --rate=8000 >"$series/heard.raw" &
recorder_pid=$!
sleep 0.3
click_first_word
sleep 2
kill "$recorder_pid"
wait "$recorder_pid" 2>/dev/null || true
recorder_pid=""
loudest=$(sox -t raw -r 8000 -e signed -b 16 -c 1 "$series/heard.raw" -n stat 2>&1 | awk '/Maximum amplitude/ { print $3 }')
echo "resumed: loudest sample on the sink $loudest"
awk -v l="${loudest:-0}" 'BEGIN { exit !(l > 0.05) }' || fail resumed "the click after SIGCONT was not heard"
if error_box_open; then fail resumed "an error box is open"; fi

# --- Frozen while the device is open: SIGTERM ends it at once -----------------
kill -STOP "$server_pid"
click_first_word
answers "frozen while open"
ends_at_once "frozen while open" TERM

# --- Frozen while the device is opening: SIGINT ends it at once ---------------
"$series/lesson5/Project1" 2>"$series/stderr" &
lesson_pid=$!
"$x11_window" wait-mapped "$title" 20000 >/dev/null || fail opening "no lesson window appeared"
click_first_word
answers "frozen, opening again"
ends_at_once "frozen while opening" INT

echo "slowest answer to a ping: $slowest_ping ms"
((failures == 0)) && echo "a frozen sound server never held the window"
exit $((failures > 0))
