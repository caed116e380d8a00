#!/usr/bin/env bash
# Builds what the measurements need and runs all three.
#   bash bench/run-all.sh <build folder>
set -euo pipefail
build=$(cd "${1:?usage: run-all.sh <build folder>}" && pwd)
here=$(cd "$(dirname "$0")" && pwd)

ninja -C "$build" benchmarks >/dev/null
echo
bash "$here/startup.sh" "$build"
echo
"$build/bench/bench_pages_memory" 2>/dev/null
echo
"$build/bench/bench_step_time" 2>/dev/null
