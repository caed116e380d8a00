#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds what the measurements need, runs them all, then prints every ratio
# and target on one screen.
#   bash bench/run-all.sh <build folder>
set -euo pipefail
build=$(cd "${1:?usage: run-all.sh <build folder>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp)
trap 'rm -f "$log"' EXIT

ninja -C "$build" benchmarks >/dev/null
{
  echo
  bash "$here/startup.sh" "$build"
  echo
  "$build/bench/bench_pages_memory" 2>/dev/null
  echo
  QT_SCALE_FACTOR=2 "$build/bench/bench_pages_memory" 2>/dev/null
  echo
  "$build/bench/bench_page_switch" 2>/dev/null
  echo
  QT_SCALE_FACTOR=2 "$build/bench/bench_page_switch" 2>/dev/null
  echo
  "$build/bench/bench_step_time" 2>/dev/null
  echo
  "$build/bench/bench_mark_to_next" 2>/dev/null
  echo
  "$build/bench/bench_typed_answer" 2>/dev/null
  echo
  "$build/bench/bench_writing_page" 2>/dev/null
  echo
  QT_SCALE_FACTOR=2 "$build/bench/bench_writing_page" 2>/dev/null
  echo
  "$build/bench/bench_store_write" 2>/dev/null
  echo
  bash "$here/practice_page.sh" "$build"
  echo
  bash "$here/click_to_sound.sh" "$build"
  echo
  bash "$here/check_list.sh" "$build"
} | tee "$log"

echo
echo "=== every ratio and target ==="
# Each measurement's heading, then its lines that state a ratio or a target.
awk '/^[a-z]/ { heading = $0; next }
     /ratio|target/ { if (heading != "") { print heading; heading = "" } print }' "$log"
