#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real window under a real window manager (openbox) on this X server:
# frame included, it lies wholly on the screen, as large as the design size
# or the screen allows; it carries the lesson's icon, and its class is the
# one the menu entry names.
#   window_frame_test.sh <Project1> <x11_window> <lesson folder> <desktop entry> <scale>
# Run under "xvfb-run -s '-screen 0 WxHx24'"; the scale is QT_SCALE_FACTOR.
set -euo pipefail
program=$1
x11_window=$2
content=$3
desktop_entry=$4
scale=$5
series=$(mktemp -d "${TMPDIR:-/tmp}/lesson-frame-XXXXXX")
wm_pid=""
lesson_pid=""
cleanup() {
  [ -n "$lesson_pid" ] && kill "$lesson_pid" 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  rm -rf "$series"
}
trap cleanup EXIT
source "$(dirname "$0")/lesson_process.sh"
unset QT_QPA_PLATFORM
make_lesson "$series/lesson5" with-content
export XDG_DATA_HOME="$series/data" XDG_CONFIG_HOME="$series/config" SDL_AUDIODRIVER=dummy

read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')
# Now and then openbox cannot open the display it was just given ("Failed to
# open the display from the DISPLAY environment variable") and exits; the
# window would then be judged with no window manager at all. It is running
# once its own process is and it has announced itself on the root window
# (xprop prints "not found" with a success status, so its words are read).
wm_running() { kill -0 "$wm_pid" 2>/dev/null && xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
for _ in 1 2 3; do
  openbox --sm-disable --config-file /dev/null >"$series/openbox.log" 2>&1 &
  wm_pid=$!
  wait_for 50 wm_running && break
  kill "$wm_pid" 2>/dev/null || true
  wait "$wm_pid" 2>/dev/null || true
done
wm_running || { fail openbox "the window manager did not start: $(cat "$series/openbox.log")"; exit 1; }

QT_SCALE_FACTOR=$scale "$series/lesson5/Project1" 2>"$series/stderr" &
lesson_pid=$!
"$x11_window" wait-mapped "$title" 20000 >/dev/null || { fail start "no lesson window appeared"; exit 1; }
window=$(xdotool search --name "Lesson 05" | head -n 1)

# The frame on screen, in device pixels: the client's place and size and the
# frame's extents the window manager reports.
frame() {
  local x y w h extents l r t b
  x=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *//p')
  y=$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left Y: *//p')
  w=$(xwininfo -id "$window" | sed -n 's/^ *Width: *//p')
  h=$(xwininfo -id "$window" | sed -n 's/^ *Height: *//p')
  extents=$(xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' || true)
  IFS=', ' read -r l r t b <<<"${extents:-0, 0, 0, 0}"
  echo $((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) "$t"
}
on_screen() {
  read -r fx fy fw fh top < <(frame)
  ((top > 0 && fx >= 0 && fy >= 0 && fx + fw <= screen_w && fy + fh <= screen_h))
}
# As large as the design size (942 x 709 at scale 1) or the screen allows.
want_w=$(awk -v s="$scale" -v w="$screen_w" 'BEGIN { d = int(942 * s); print (d < w ? d : w) }')
want_h=$(awk -v s="$scale" -v h="$screen_h" 'BEGIN { d = int(709 * s); print (d < h ? d : h) }')
# The window is placed again once the frame is known: wait for that.
placed() { on_screen && read -r _ _ fw fh _ < <(frame) && ((fw <= want_w + 2 && fh <= want_h + 2)); }
wait_for 80 placed || true
read -r fx fy fw fh top < <(frame)
# A window with no frame at all is the window manager's miss, not the
# lesson's: the window is mapped once more, which a window manager must
# answer, and judged then.
if ((top == 0)); then
  echo "no frame after the first map (openbox $(kill -0 "$wm_pid" 2>/dev/null && echo running || echo gone)): mapping the window again"
  xdotool windowunmap --sync "$window" windowmap --sync "$window" || true
  wait_for 80 placed || true
  read -r fx fy fw fh top < <(frame)
fi
echo "screen ${screen_w}x${screen_h} at scale $scale: frame ${fw}x${fh} at ${fx},${fy}, title bar $top px"
((top > 0)) || fail frame "the window manager drew no title bar"
on_screen || fail frame "the frame ${fw}x${fh}+${fx}+${fy} is not on the ${screen_w}x${screen_h} screen"
# A window manager that frames the window late may leave it at the design
# size plus its frame; where that fits, it is on the screen all the same.
((fw >= want_w - 4 && fh >= want_h - 4)) || fail size "the frame ${fw}x${fh} is smaller than ${want_w}x${want_h}"

# The icon, and the class the menu entry names.
has_icon() { xprop -id "$window" _NET_WM_ICON | grep -q "Icon ("; }
wait_for 30 has_icon || fail icon "the window carries no icon"
class=$(xprop -id "$window" WM_CLASS | sed -n 's/.*= "[^"]*", "\(.*\)"$/\1/p')
wanted=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$wanted" ] && [ "$class" = "$wanted" ] || fail class "the window's class \"$class\" is not the entry's \"$wanted\""
((failures == 0))
