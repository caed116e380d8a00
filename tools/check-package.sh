#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the release configuration, validates its menu
# entry, AppStream metadata and the package itself, installs it on this
# machine and starts the installed command on Xvfb until its window shows.
# Needs root (or sudo) for apt-get. Exits non-zero on the first failure and on
# any lintian error.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
bash tools/setup.sh

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
# dpkg-dev: dpkg-shlibdeps for the package's dependencies, and the build flags.
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends \
  dpkg-dev lintian desktop-file-utils appstream xvfb xauth libx11-dev g++

# Debian's hardening flags, as a Debian package build would use them; a fresh
# configure so that they are taken from the environment.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"
cmake --preset release --fresh
cmake --build --preset release

cd build-release
rm -f tallovan-lesson5_*.deb
cpack -G DEB
deb=$(ls tallovan-lesson5_*_"$(dpkg --print-architecture)".deb)
echo "package: $deb, $(stat -c %s "$deb") bytes"
dpkg-deb --info "$deb"

contents=$(mktemp -d)
x11_window=$(mktemp)
trap 'rm -rf "$contents" "$x11_window"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents/usr/share/applications/hu.tallovan.lesson5.desktop"
appstreamcli validate --no-net "$contents/usr/share/metainfo/hu.tallovan.lesson5.metainfo.xml"
# Warnings are printed; errors fail.
lintian --fail-on error --display-info "$deb"

# --reinstall: a package of the same version left by an earlier run is
# replaced by this build.
$sudo apt-get install -y --reinstall "$root/build-release/$deb"
command -v tallovan-lesson5

# The installed command, as the menu entry starts it, on a virtual screen.
g++ -O2 -o "$x11_window" "$root/tests/x11_window.cpp" -lX11
unset QT_QPA_PLATFORM
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s '-screen 0 1024x768x24' bash -c '
  set -u
  x11_window=$1
  tallovan-lesson5 &
  pid=$!
  title="Tallovan  (Hungarian Version )  Lesson 05"
  if ! ms=$("$x11_window" wait-mapped "$title" 30000); then
    echo "the installed program showed no window"
    kill -9 $pid
    exit 1
  fi
  echo "window shown after ${ms} ms"
  "$x11_window" close "$title" 5000
  for _ in $(seq 100); do
    kill -0 $pid 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 $pid 2>/dev/null; then
    echo "the installed program did not end when its window closed"
    kill -9 $pid
    exit 1
  fi
  wait $pid
' check "$x11_window"
echo "package checked: $deb"
