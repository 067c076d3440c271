# What the scripts that start the real lesson on a screen share; sourced, with
# $program, $assets and $work set. The lesson's process is $pid while it runs.

pid=
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*"
  cat "$work/out.log"
  exit 1
}

# Starts the lesson in the assets folder with these options (and the
# environment's QT_QPA_PLATFORM).
start_lesson() {
  (cd "$assets" && exec "$program" "$@") >"$work/out.log" 2>&1 &
  pid=$!
}

# The X window titled "Hledání maxima", if there is one yet.
lesson_window() {
  xwininfo -root -tree 2>/dev/null | awk '/"Hledání maxima"/ && !found { print $1; found = 1 }'
}

# "width height x y" of the X window's client area on the screen.
window_geometry() {
  xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
    /Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h, x, y }'
}

# Ends the lesson by SIGTERM; it must end with status 0.
end_lesson() {
  kill -TERM "$pid"
  local status=0
  wait "$pid" || status=$?
  pid=
  echo "lesson ended with status $status"
  [ "$status" = 0 ] || fail "the lesson ended with status $status"
}
