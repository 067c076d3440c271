#!/usr/bin/env bash
# Runs a command as a desktop session with a screen reader would: a private
# session bus, the accessibility bus started on it, an X screen of its own, and
# Qt's AT-SPI bridge switched on.
# Usage: with_accessibility_bus.sh COMMAND [ARGUMENT...]
set -euo pipefail
if [ -z "${HM_ACCESSIBILITY_SESSION:-}" ]; then
  export HM_ACCESSIBILITY_SESSION=1
  # The accessibility bus's socket goes in the runtime folder (else in ~/.cache):
  # one of its own, so that sessions running side by side keep their own buses.
  XDG_RUNTIME_DIR=$(mktemp -d)
  export XDG_RUNTIME_DIR
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  status=0
  dbus-run-session -- bash "$0" "$@" || status=$?
  exit "$status"
fi

# Xvfb chooses a free display itself and names it once it is ready, so screens
# started side by side never reach for the same number.
display_file="$XDG_RUNTIME_DIR/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$display_file" 2>"$XDG_RUNTIME_DIR/xvfb.log" &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true' EXIT
for _ in $(seq 100); do
  [ -s "$display_file" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
[ -s "$display_file" ] || { echo "FAIL: Xvfb did not start"; cat "$XDG_RUNTIME_DIR/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n 1 "$display_file")"

# A desktop session starts the accessibility bus at login; Qt only looks for it.
dbus-send --session --print-reply --reply-timeout=20000 --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
status=0
"$@" || status=$?
exit "$status"
