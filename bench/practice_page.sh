#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Practice page's measurements, on SDL's disk audio driver with its
# writes unbuffered (see unbuffered_disk_audio.cpp).
#   bash bench/practice_page.sh <build folder>
set -euo pipefail
build=$(cd "${1:?usage: practice_page.sh <build folder>}" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_CONFIG_HOME=$scratch/config XDG_DATA_HOME=$scratch/data
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$scratch/played.raw LD_PRELOAD=$build/bench/libunbuffered_disk_audio.so \
  "$build/bench/bench_practice_page" 2>/dev/null
