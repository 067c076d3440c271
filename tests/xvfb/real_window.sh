#!/usr/bin/env bash
# Starts the built lesson in a real X screen (run under
# tests/support/with_display.sh), takes a screenshot and checks the title, the
# size and the seven discs, then ends it.
set -euo pipefail
# xwininfo and xprop print the Czech title as text only in a UTF-8 locale.
export LC_ALL=C.UTF-8
program=$1 checker=$2 assets=$3
work=$(mktemp -d)
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT

# An error box is titled after the program's file name; so is an unmapped
# helper window of Qt's, hence only a shown one counts.
viewable_box() {
  local window
  for window in $(xwininfo -root -tree 2>/dev/null | awk '/^ *0x[0-9a-f]+ "hledani-maxima":/ { print $1 }'); do
    xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable' && return 0
  done
  return 1
}
# A box stays until OK is pressed; a window of that name that shows for a
# moment as the program starts is no box.
error_box_shown() {
  viewable_box && sleep 0.5 && viewable_box
}
windows() {
  echo "the screen's windows:"
  xwininfo -root -tree 2>/dev/null | grep '"' || true
}

cd "$assets"
"$program" >"$work/out.log" 2>&1 &
pid=$!

id=
for _ in $(seq 100); do
  id=$(xwininfo -root -tree 2>/dev/null | awk '/"Hledání maxima"/ { print $1; exit }')
  [ -n "$id" ] && break
  error_box_shown && break
  sleep 0.1
done
error_box_shown && { echo "FAIL: an error box is shown"; windows; cat "$work/out.log"; exit 1; }
[ -n "$id" ] || { echo "FAIL: no window titled \"Hledání maxima\""; windows; cat "$work/out.log"; exit 1; }
sleep 1 # let the first paint land

title=$(xprop -id "$id" _NET_WM_NAME)
echo "$title"
[ "$title" = '_NET_WM_NAME(UTF8_STRING) = "Hledání maxima"' ] || { echo "FAIL: title"; exit 1; }

icons=$(xprop -len 100000000 -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
echo "window icons: $icons"
[[ $icons == *"Icon (32 x 32)"* ]] || { echo "FAIL: no 32 x 32 window icon"; exit 1; }

info=$(xwininfo -id "$id")
x=$(awk '/Absolute upper-left X/ { print $4 }' <<<"$info")
y=$(awk '/Absolute upper-left Y/ { print $4 }' <<<"$info")
w=$(awk '/Width:/ { print $2 }' <<<"$info")
h=$(awk '/Height:/ { print $2 }' <<<"$info")
echo "window at $x,$y size ${w}x$h"
[ "$w" = 800 ] && [ "$h" = 600 ] || { echo "FAIL: with no window manager the client area is 800 x 600"; exit 1; }

import -window root "$work/shot.png"
"$checker" "$work/shot.png" "$x" "$y"
[ -n "${HM_KEEP_SHOT:-}" ] && cp "$work/shot.png" "$HM_KEEP_SHOT"

kill -TERM "$pid"
for _ in $(seq 50); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "FAIL: the lesson did not end on SIGTERM"; exit 1
fi
status=0
wait "$pid" || status=$?
echo "lesson ended with status $status"
[ "$status" = 0 ]
