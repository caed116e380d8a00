#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window over AT-SPI, as a screen reader reaches it, in English and
# in Hungarian: a private session bus (dbus-launch), its accessibility bus
# (started by the bus on demand) and the lesson on this X server.
#   atspi_test.sh <Project1> <x11_window> <lesson folder> <python3> [tree dump file]
set -euo pipefail
program=$1
x11_window=$2
content=$3
python=$4
dump=${5:-}
here=$(cd "$(dirname "$0")" && pwd)
series=$(mktemp -d "${TMPDIR:-/tmp}/lesson-atspi-XXXXXX")
bus_pid=""
lesson_pid=""
cleanup() {
  [ -n "$lesson_pid" ] && kill "$lesson_pid" 2>/dev/null || true
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  rm -rf "$series"
}
trap cleanup EXIT
source "$here/lesson_process.sh"
unset QT_QPA_PLATFORM
make_lesson "$series/lesson5" with-content
[ -n "$dump" ] && : > "$dump"

eval "$(dbus-launch --sh-syntax)"
bus_pid=$DBUS_SESSION_BUS_PID
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
export XDG_DATA_HOME="$series/data" XDG_CONFIG_HOME="$series/config"

for language in en hu; do
  case $language in
    en) export LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= ;;
    hu) export LANG=hu_HU.UTF-8 LC_ALL=hu_HU.UTF-8 LANGUAGE=hu ;;
  esac
  rm -f "$series/played.raw"
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$series/played.raw" "$series/lesson5/Project1" 2>"$series/stderr" &
  lesson_pid=$!
  if ! "$x11_window" wait-mapped "$title" 20000 >/dev/null; then
    fail $language "no lesson window appeared"
  elif ! "$python" "$here/atspi_test.py" $language "$series/played.raw" $dump; then
    fail $language "the window as a screen reader reaches it"
  fi
  kill "$lesson_pid" 2>/dev/null || true
  wait "$lesson_pid" 2>/dev/null || true
  lesson_pid=""
done
((failures == 0))
