#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Click to sound: the lesson against a floor program, on its own Xvfb.
#   bash bench/click_to_sound.sh <build folder> [lesson program]
set -euo pipefail
build=$(cd "${1:?usage: click_to_sound.sh <build folder>}" && pwd)
for file in "$build/lesson5/Project1" "$build/bench/bench_click_to_sound" "$build/bench/bench_click_floor" \
            "$build/bench/libunbuffered_disk_audio.so"; do
  [ -e "$file" ] || { echo "missing $file: build the 'benchmarks' target first" >&2; exit 1; }
done
exec xvfb-run -a -s "-screen 0 1280x1024x24 +extension XTEST" "$build/bench/bench_click_to_sound" "$build" "${@:2}" 2>/dev/null
