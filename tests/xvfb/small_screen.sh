#!/usr/bin/env bash
# The lesson on a screen its 800 x 600 frame does not fit: 1366 x 768 at a
# scale factor of 1.5, with a window manager (run under with_display.sh
# --window-manager --screen 1366x768x24, with QT_SCALE_FACTOR=1.5). The
# window opens zoomed down: its whole frame, and so every control, target and
# the credit line, is within the screen.
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 assets=$2
work=$(mktemp -d)
source "$(dirname "$0")/lesson_on_screen.sh"
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/ { split($2, d, "x"); print d[1], d[2] }')

start_lesson
frame=
for _ in $(seq 100); do
  id=$(lesson_window)
  [ -n "$id" ] && frame=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | grep -o '[0-9, ]*$' || true)
  [ -n "$frame" ] && break
  sleep 0.1
done
[ -n "$frame" ] || fail "no framed window titled \"Hledání maxima\""
sleep 1 # the zoom is chosen again once the frame is known; let it settle
IFS=', ' read -r left right top bottom <<<"$(xprop -id "$id" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$')"
read -r w h x y < <(window_geometry "$id")
echo "screen ${screen_w}x$screen_h; client ${w}x$h at $x,$y; frame left $left right $right top $top bottom $bottom"
outer_left=$((x - left)) outer_top=$((y - top)) outer_right=$((x + w + right)) outer_bottom=$((y + h + bottom))
echo "frame from $outer_left,$outer_top to $outer_right,$outer_bottom"
[ "$outer_left" -ge 0 ] && [ "$outer_top" -ge 0 ] && [ "$outer_right" -le "$screen_w" ] && [ "$outer_bottom" -le "$screen_h" ] \
  || fail "the frame is not within the screen"
# At 1.5 an 800 x 600 window would be 1200 x 900 device pixels, frame included.
[ $((outer_bottom - outer_top)) -lt 900 ] || fail "the window is not zoomed down"
import -window root "$work/shot.png"
[ -n "${HM_KEEP_SHOT:-}" ] && cp "$work/shot.png" "$HM_KEEP_SHOT"

end_lesson
