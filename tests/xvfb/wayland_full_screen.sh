#!/usr/bin/env bash
# The lesson in full screen (-f) on a headless Weston of 1920 x 1080 (run
# under with_display.sh --wayland --screenshots --screen 1920x1080x24), as a
# Wayland client through qt6-wayland ("wayland") or as an X client through
# XWayland ("xcb", also with --xwayland): the compositor's screenshot shows
# the lesson zoomed 1.8 in the middle of the screen.
set -euo pipefail
platform=$1 program=$2 checker=$3 assets=$4
work=$(mktemp -d)
source "$(dirname "$0")/lesson_on_screen.sh"

export QT_QPA_PLATFORM=$platform
start_lesson -f
# The window shows when its first frame has been drawn; until then the
# screenshot is the bare desktop.
shown=
for _ in $(seq 40); do
  sleep 0.5
  kill -0 "$pid" 2>/dev/null || fail "the lesson ended"
  rm -f "$work"/wayland-screenshot-*.png
  (cd "$work" && weston-screenshooter) >/dev/null 2>&1 || continue
  shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
  [ -n "$shot" ] || continue
  if "$checker" "$shot" 240 0 1.8 >"$work/discs"; then
    shown=yes
    break
  fi
done
cat "$work/discs"
[ -n "$shown" ] || fail "no screenshot showed the lesson zoomed in full screen ($platform)"
[ -n "${HM_KEEP_SHOT:-}" ] && cp "$shot" "$HM_KEEP_SHOT"
end_lesson
