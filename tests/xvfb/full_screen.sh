#!/usr/bin/env bash
# The lesson started in full screen (-f) on a 1920 x 1080 screen with a window
# manager (run under with_display.sh --window-manager --screen 1920x1080x24):
# the window covers the screen, the logical window is zoomed 1.8 in its
# middle with seven discs of about 72 px, and a click of the real pointer on
# a target chooses that target (its disc takes the mark's fill).
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 checker=$2 assets=$3
work=$(mktemp -d)
source "$(dirname "$0")/lesson_on_screen.sh"
# 600 logical rows on 1080: zoom 1.8, and 800 columns become 1440 of 1920.
zoom=1.8 origin_x=240 origin_y=0

start_lesson -f
geometry=
for _ in $(seq 100); do
  id=$(lesson_window)
  [ -n "$id" ] && geometry=$(window_geometry "$id")
  [ "$geometry" = "1920 1080 0 0" ] && break
  sleep 0.1
done
echo "window: $geometry"
[ "$geometry" = "1920 1080 0 0" ] || fail "the window does not cover the screen"
xprop -id "$id" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the window manager was not asked for full screen"
sleep 1 # let the first paint land

import -window root "$work/shot.png"
[ -n "${HM_KEEP_SHOT:-}" ] && cp "$work/shot.png" "$HM_KEEP_SHOT"
"$checker" "$work/shot.png" "$origin_x" "$origin_y" "$zoom" | tee "$work/discs" || fail "the discs at zoom $zoom"

# The mark shows for a second after the press; a screenshot that came too late
# to see it is taken again after another click.
for target in 2 6; do
  read -r x y < <(awk -v t="$target" '$3 == t":" { print $(NF - 1), $NF }' "$work/discs")
  chosen=
  for attempt in 1 2 3; do
    xdotool mousemove --sync "$x" "$y" click 1
    import -window root "$work/marked.png"
    status=0
    "$checker" "$work/marked.png" "$origin_x" "$origin_y" "$zoom" "$target" >"$work/marked.log" || status=$?
    if [ "$status" = 3 ]; then
      echo "click $attempt on target $target: its mark had gone before the screenshot"
      sleep 1.5
      continue
    fi
    grep "target $target:" "$work/marked.log"
    [ "$status" = 0 ] || { cat "$work/marked.log"; fail "a click at ($x, $y) did not choose target $target alone"; }
    chosen=yes
    break
  done
  [ -n "$chosen" ] || fail "no screenshot caught the mark of target $target"
  # The mark goes a second after the press; the next target starts from plain discs.
  sleep 1.5
done

end_lesson
