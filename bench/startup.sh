#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up time of the lesson window against a minimal Qt Widgets window that
# shows one line of text (and, for memory, an empty one; for the pixels
# painted, the text window at the lesson window's size), all on the same Xvfb
# in one run, alternating.
#   bash bench/startup.sh <build folder> [lesson program, by default the build's]
set -euo pipefail

build=$(cd "${1:?usage: startup.sh <build folder>}" && pwd)
runs=21
settle=0.3
lesson_title="Tallovan  (Hungarian Version )  Lesson 05"
minimal_title="Bench minimal Qt window"
text_title="Bench text Qt window"
lesson_program=${2:-$build/lesson5/Project1}
minimal_program=$build/bench/bench_minimal_window
x11_window=$build/tests/x11_window
first_picture_clock=$build/bench/libfirst_picture_clock.so

for file in "$lesson_program" "$minimal_program" "$x11_window" "$first_picture_clock"; do
  [ -x "$file" ] || { echo "missing $file: build the 'benchmarks' target first" >&2; exit 1; }
done
[ -f "$build/lesson5/files/m.txt" ] || { echo "missing $build/lesson5/files/m.txt: the lesson would open with an error box" >&2; exit 1; }

# One X server for every run, so neither side pays for starting it.
if [ -z "${BENCH_STARTUP_ON_XVFB:-}" ]; then
  export BENCH_STARTUP_ON_XVFB=1
  exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$build" "$lesson_program"
fi

# The real X platform, and sound that goes nowhere.
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy

log=$(mktemp)
painted=$(mktemp)
# The lesson keeps its settings and answers in a folder of the bench's own:
# every run is then a learner's start at the window's design size, whatever
# size the user's own lesson remembers, and the user's data is left alone.
scratch=$(mktemp -d)
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
trap 'rm -rf "$log" "$painted" "$scratch"' EXIT

# Closes the window as a learner would, and ends its program by its id if it
# has not ended within five seconds.
close_window() {
  local pid=$1 title=$2
  "$x11_window" close "$title" 5000 || true
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}

# One run: prints "<us until viewable> <VmRSS kB> <CPU us until viewable>
# <CPU us to the end of the first paint> <shared libraries mapped when
# viewable>". Both CPU times are the process's CPU clock (every thread, ended
# ones included, to the nanosecond), as the process's own ticks are 10 ms
# coarse, a ninth of what is measured.
# - Until viewable: read by the watcher once it has found the window mapped.
#   The program gets its first expose with the map, so by then it has often
#   begun its first paint, and a part of that paint, which differs from run
#   to run, is counted.
# - To the end of the first paint: read inside the program by a preloaded
#   probe (first_picture_clock.cpp) when the first painted picture is sent to
#   the X server. This is the figure the target is set on.
measure() {
  local program=$1 title=$2
  shift 2
  local start end pid rss seen
  : >"$painted"
  start=$(date +%s%N)
  BENCH_FIRST_PICTURE_FILE=$painted LD_PRELOAD=$first_picture_clock "$program" "$@" >>"$log" 2>&1 &
  pid=$!
  if ! seen=$("$x11_window" viewable-cost "$title" 20000); then
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo "no window \"$title\" appeared; its output:" >&2
    cat "$log" >&2
    exit 1
  fi
  end=$(date +%s%N)
  local cpu_us libs
  read -r _ cpu_us libs <<<"$seen"
  sleep "$settle"
  rss=$(awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status")
  close_window "$pid" "$title"
  local paint_us
  paint_us=$(head -n 1 "$painted")
  [ -n "$paint_us" ] || { echo "\"$title\" sent no painted picture to the X server" >&2; exit 1; }
  echo "$(( (end - start) / 1000 )) $rss $cpu_us $paint_us $libs"
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# The lesson window's size as the X server gives it (without a window
# manager, its whole outer design size).
"$lesson_program" >>"$log" 2>&1 &
pid=$!
if ! lesson_size=$("$x11_window" size "$lesson_title" 20000); then
  kill "$pid" 2>/dev/null || true
  echo "no window \"$lesson_title\" appeared; its output:" >&2
  cat "$log" >&2
  exit 1
fi
close_window "$pid" "$lesson_title"

# Neither side's first run counts: it fills the file and font caches.
measure "$minimal_program" "$minimal_title" >/dev/null
measure "$minimal_program" "$text_title" --text >/dev/null
measure "$minimal_program" "$text_title" --text --size "$lesson_size" >/dev/null
measure "$lesson_program" "$lesson_title" >/dev/null

minimal_us=() minimal_rss=() lesson_us=() lesson_rss=() text_us=() text_rss=() text_cpu=() lesson_cpu=()
text_paint=() lesson_paint=() sized_paint=()
for ((i = 0; i < runs; ++i)); do
  read -r us rss cpu paint libs < <(measure "$minimal_program" "$minimal_title")
  minimal_us+=("$us") minimal_rss+=("$rss")
  read -r us rss cpu paint libs < <(measure "$minimal_program" "$text_title" --text)
  text_us+=("$us") text_rss+=("$rss") text_cpu+=("$cpu") text_paint+=("$paint") text_libs=$libs
  read -r us rss cpu paint libs < <(measure "$minimal_program" "$text_title" --text --size "$lesson_size")
  sized_paint+=("$paint")
  read -r us rss cpu paint libs < <(measure "$lesson_program" "$lesson_title")
  lesson_us+=("$us") lesson_rss+=("$rss") lesson_cpu+=("$cpu") lesson_paint+=("$paint") lesson_libs=$libs
done

m_us=$(printf '%s\n' "${minimal_us[@]}" | median)
l_us=$(printf '%s\n' "${lesson_us[@]}" | median)
t_us=$(printf '%s\n' "${text_us[@]}" | median)
m_rss=$(printf '%s\n' "${minimal_rss[@]}" | median)
l_rss=$(printf '%s\n' "${lesson_rss[@]}" | median)
t_rss=$(printf '%s\n' "${text_rss[@]}" | median)
t_cpu=$(printf '%s\n' "${text_cpu[@]}" | median)
l_cpu=$(printf '%s\n' "${lesson_cpu[@]}" | median)
t_paint=$(printf '%s\n' "${text_paint[@]}" | median)
l_paint=$(printf '%s\n' "${lesson_paint[@]}" | median)
s_paint=$(printf '%s\n' "${sized_paint[@]}" | median)
# The median of each lesson run against the text window run just before it,
# for two arrays of figures named by the caller: steadier than the ratio of
# medians when something else loads the machine for a while.
paired_median() {
  local -n lessons=$1 texts=$2
  for ((i = 0; i < runs; ++i)); do
    awk -v l="${lessons[i]}" -v t="${texts[i]}" 'BEGIN { print l / t }'
  done | median
}
paired=$(paired_median lesson_us text_us)
paired_paint=$(paired_median lesson_paint text_paint)

awk -v tc="$t_cpu" -v lc="$l_cpu" -v tp="$t_paint" -v lp="$l_paint" -v tr="$t_rss" -v tl="$text_libs" -v ll="$lesson_libs" \
    -v runs="$runs" -v mu="$m_us" -v tu="$t_us" -v lu="$l_us" -v mr="$m_rss" -v lr="$l_rss" -v paired="$paired" \
    -v mall="${minimal_us[*]}" -v tall="${text_us[*]}" -v lall="${lesson_us[*]}" \
    -v pp="$paired_paint" -v sp="$s_paint" -v size="$lesson_size" -v tpall="${text_paint[*]}" -v lpall="${lesson_paint[*]}" '
# Every run of one series, in ms.
function series(all,   n, v, i, s) {
  n = split(all, v, " "); s = ""
  for (i = 1; i <= n; ++i) s = s sprintf(" %.1f", v[i] / 1000)
  return s
}
BEGIN {
  ratio = lu / tu
  diff = (lr - mr) / 1024
  printf "start-up on Xvfb (%d runs each, alternating, medians)\n", runs
  printf "  minimal Qt window, one line of text : %7.1f ms to viewable\n", tu / 1000
  printf "  minimal Qt window, empty            : %7.1f ms to viewable   VmRSS %6.1f MB\n", mu / 1000, mr / 1024
  printf "  lesson window                       : %7.1f ms to viewable   VmRSS %6.1f MB\n", lu / 1000, lr / 1024
  printf "  ratio lesson/text window start-up : %5.2f  (target <= 1.3: %s)\n", ratio, ratio <= 1.3 ? "met" : "MISSED"
  printf "  median of paired ratios lesson/text: %5.2f  (information)\n", paired
  printf "  ratio lesson/empty window          : %5.2f  (information: the empty one never loads the fonts)\n", lu / mu
  printf "  memory lesson - empty window       : %5.1f MB  (target <= 25 MB: %s)\n", diff, diff <= 25 ? "met" : "MISSED"
  printf "  CPU to the end of the first paint: text window %.1f ms, lesson %.1f ms (all threads)\n", tp / 1000, lp / 1000
  printf "  ratio lesson/text window CPU      : %5.2f  (target <= 1.2: %s)\n", lp / tp, lp <= 1.2 * tp ? "met" : "MISSED"
  printf "  median of paired ratios lesson/text CPU: %5.2f  (information)\n", pp
  printf "  the text window at the lesson window'"'"'s size (%s): %.1f ms, ratio lesson/it %5.2f  (information: as many pixels painted)\n", size, sp / 1000, lp / sp
  printf "  CPU until viewable: text window %.1f ms, lesson %.1f ms, ratio %.2f (information: part of the paint)\n", tc / 1000, lc / 1000, lc / tc
  printf "  ratio lesson/text window VmRSS    : %5.2f  (%.1f MB against %.1f MB; target <= 1.3 after use, see pages memory)\n", lr / tr, lr / 1024, tr / 1024
  printf "  shared libraries mapped when viewable: text window %d, lesson %d (the sound plugin follows the first paint)\n", tl, ll
  printf "  text window runs (ms):%s\n", series(tall)
  printf "  empty window runs (ms):%s\n", series(mall)
  printf "  lesson runs (ms):     %s\n", series(lall)
  printf "  text window CPU to the first paint (ms):%s\n", series(tpall)
  printf "  lesson CPU to the first paint (ms):     %s\n", series(lpall)
}'
