# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the scripts that run the real program on Xvfb: a lesson folder in
# a series folder, a launcher that leaves a marker, the first word's click,
# and waiting on a condition with a deadline instead of a fixed sleep.
# The sourcing script sets program, x11_window and content.

title="Tallovan  (Hungarian Version )  Lesson 05"
failures=0
fail() { echo "FAIL ($1): $2"; failures=$((failures + 1)); }

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
  local tenths=$1
  shift
  for _ in $(seq "$tenths"); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}
ended() { ! kill -0 "$1" 2>/dev/null; }

# Every program a script starts, by PID, so that its exit trap ends those
# and nothing else (a pattern would also match what it did not start).
started=()
# start_lesson <program> <stderr file>: runs it in the background, sets pid.
start_lesson() {
  "$1" 2>"$2" &
  pid=$!
  started+=("$pid")
}
end_started() {
  local p
  for p in "${started[@]}"; do
    kill -KILL "$p" 2>/dev/null || true
  done
}
error_box_open() { xdotool search --onlyvisible --name '^Tallovan \(lesson 5\)$' >/dev/null 2>&1; }

# make_lesson <lesson folder> with-content|no-content
make_lesson() {
  mkdir -p "$1"
  cp "$program" "$1/Project1"
  # The sound plugin, which the program loads from beside itself.
  ln -s "$content/plugins" "$1/plugins"
  if [ "$2" = with-content ]; then
    for folder in voice images files; do ln -s "$content/$folder" "$1/$folder"; done
  fi
}

# make_launcher <series folder> <marker file>: START.EXE writes the marker.
make_launcher() {
  cat > "$1/START.EXE" <<SCRIPT
#!/bin/sh
echo started > "$2"
SCRIPT
  chmod +x "$1/START.EXE"
}

# The lion on the first page: a click plays voice/a1.mp3.
click_first_word() {
  local window
  window=$(xdotool search --name "Lesson 05" | head -n 1)
  xdotool mousemove --window "$window" 600 280 click 1
}
