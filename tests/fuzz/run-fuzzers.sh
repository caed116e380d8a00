#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang in build-fuzz/ and runs each for a
# bounded time (seconds per target, 60 unless given), seeded from the lesson
# content the ordinary build generates. Prints, per target, the executions
# and the findings; exits non-zero when there is any finding.
#   bash tests/fuzz/run-fuzzers.sh [seconds-per-target]
# A finding's input is in build-fuzz/findings/<target>/; once fixed, keep it
# in tests/fuzz/regressions/<target>/, where the ordinary suite replays it.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
seconds=${1:-60}
[[ $seconds =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [seconds-per-target]" >&2; exit 2; }

bash tools/setup.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

# The seeds come from the generated lesson of the ordinary build.
lesson=$root/build/lesson5
if [ ! -f "$lesson/files/m.txt" ] || [ ! -f "$lesson/voice/1.mp3" ]; then
  cmake --preset test
  cmake --build --preset test --target lesson_content
fi

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

work=$root/build-fuzz
seeds=$work/seeds
rm -rf "$seeds"
mkdir -p "$seeds"

seed_dir() {
  mkdir -p "$seeds/$1"
  # Past findings go first: a fix that did not hold shows at once.
  if [ -d "$root/tests/fuzz/regressions/$1" ]; then
    cp "$root/tests/fuzz/regressions/$1"/* "$seeds/$1/" 2>/dev/null || true
  fi
  echo "$seeds/$1"
}

# Word list lines, each behind the byte that picks its delimiter pair.
dir=$(seed_dir fuzz_field)
i=0
while IFS= read -r line && ((i < 12)); do
  for pick in 0 1 2; do
    printf "\\x0$pick%s" "$line" >"$dir/line$i-$pick"
  done
  i=$((i + 1))
done <"$lesson/files/m.txt"

dir=$(seed_dir fuzz_word_list)
cp "$lesson/files/m.txt" "$dir/m.txt"
head -n 4 "$lesson/files/m.txt" >"$dir/head.txt"
head -n 4 "$lesson/files/m.txt" | tr -d '\n' >"$dir/cr-only.txt"
head -n 4 "$lesson/files/m.txt" | tr -d '\r' >"$dir/lf-only.txt"

# A few of the smallest generated pictures, and the same drawn other ways.
mapfile -t small < <(ls -S "$lesson"/images/*.jpg | tail -n 4)
dir=$(seed_dir fuzz_picture_jpg)
cp "${small[@]}" "$dir/"
convert "${small[0]}" -resize 40x16 -interlace Plane "$dir/progressive.jpg"
convert "${small[1]}" -resize 40x16 -colorspace Gray "$dir/gray.jpg"
convert "${small[2]}" -resize 40x16 -sampling-factor 2x2 -quality 30 "$dir/subsampled.jpg"
dir=$(seed_dir fuzz_picture_png)
convert "${small[0]}" -resize 24x10 "$dir/rgb.png"
convert "${small[1]}" -resize 24x10 -colorspace Gray "$dir/gray.png"
convert "${small[2]}" -resize 24x10 -colors 8 "PNG8:$dir/palette.png"
convert "${small[3]}" -resize 24x10 -alpha set -interlace PNG "$dir/interlaced-alpha.png"
dir=$(seed_dir fuzz_picture_bmp)
convert "${small[0]}" -resize 24x10 "BMP3:$dir/rgb.bmp"
convert "${small[1]}" -resize 24x10 -colors 16 "BMP3:$dir/palette.bmp"
convert "${small[2]}" -resize 24x10 -alpha set "BMP:$dir/alpha.bmp"
dir=$(seed_dir fuzz_picture_ico)
convert "${small[0]}" -resize 16x16! "$dir/16.ico"
convert "${small[1]}" -resize 32x32! -colors 16 "$dir/32-palette.ico"
convert "${small[2]}" -define icon:auto-resize=16,24 "$dir/two-sizes.ico"

dir=$(seed_dir fuzz_recording)
mapfile -t voices < <(ls -S "$lesson"/voice/*.mp3 | tail -n 3)
cp "${voices[@]}" "$dir/"
sox -n -r 8000 -c 1 -b 16 "$dir/tone.wav" synth 0.05 sine 440

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0"

# libFuzzer stops at its first finding; the target is started again with what
# remains of its time, so one finding does not hide the next.
total_findings=0
report=()
for target in fuzz_field fuzz_word_list fuzz_picture_jpg fuzz_picture_png fuzz_picture_bmp fuzz_picture_ico \
              fuzz_recording; do
  corpus=$work/corpus/$target
  findings=$work/findings/$target
  log=$work/logs/$target.log
  mkdir -p "$corpus" "$findings" "$work/logs"
  rm -f "$findings"/* "$log"
  executions=0
  deadline=$((SECONDS + seconds))
  while left=$((deadline - SECONDS)); ((left > 0)); do
    run_status=0
    "$work/tests/fuzz/$target" -max_total_time="$left" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$findings/" "$corpus" "$seeds/$target" >>"$log" 2>&1 || run_status=$?
    runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$log" | awk '{s += $2} END {print s + 0}')
    executions=$runs
    ((run_status == 0)) && break
  done
  count() { find "$findings" -name "$1-*" | wc -l; }
  crashes=$(count crash)
  leaks=$(count leak)
  timeouts=$(count timeout)
  ooms=$(count oom)
  found=$((crashes + leaks + timeouts + ooms))
  total_findings=$((total_findings + found))
  line=$(printf '%-18s %10d executions in %3ds: %d crashes, %d leaks, %d timeouts, %d out-of-memory' \
    "$target" "$executions" "$seconds" "$crashes" "$leaks" "$timeouts" "$ooms")
  echo "$line"
  report+=("$line")
done

echo
echo "fuzzing, $seconds s per target (logs and findings in build-fuzz/logs, build-fuzz/findings):"
printf '  %s\n' "${report[@]}"
if ((total_findings > 0)); then
  echo "$total_findings findings"
  exit 1
fi
echo "no findings"
