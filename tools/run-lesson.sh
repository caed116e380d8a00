#!/usr/bin/env bash
# Sets everything up, builds, and opens the lesson with its bundled content.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
cmake --preset release
cmake --build --preset release
exec build-release/lesson5/Project1
