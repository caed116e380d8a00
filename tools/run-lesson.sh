#!/usr/bin/env bash
# Sets everything up, builds, and opens the lesson with its bundled content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build
exec build/lesson5/Project1
