#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages the lesson needs to build, run and test.
# Packages already present are skipped, so a second run costs one dpkg query.
set -euo pipefail

packages=(
  # build
  cmake ninja-build g++ pkg-config
  qt6-base-dev qt6-tools-dev libqt6sql6-sqlite qt6-l10n-tools qt6-translations-l10n libsdl2-mixer-dev libjpeg-dev libgtest-dev
  # content generation: fonts for the pictures, voices for the recordings
  fonts-noto-core fonts-hosny-amiri fonts-noto-color-emoji espeak-ng lame sox libsox-fmt-mp3
  # the emphatics' formant test asks the voice's library where each phoneme starts
  libespeak-ng-dev
  # headless runs, screenshots and the start-up bench
  xvfb xauth x11-utils xdotool imagemagick libx11-dev
  # the click-to-sound bench clicks through the X test extension
  libxtst-dev
  # a private sound server for the frozen-server test (pactl, parec)
  pulseaudio pulseaudio-utils
  # the answer store's bench measures against SQLite's own C interface
  libsqlite3-dev
  # the screen-reader test (a private session bus, the AT-SPI registry and its
  # Python client) and the window-frame test under a real window manager
  dbus-x11 at-spi2-core python3-pyatspi openbox
  # sanitizer and fuzzing configuration
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi
