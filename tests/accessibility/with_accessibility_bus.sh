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
  dbus-run-session -- bash "$(dirname "$0")/../support/with_display.sh" bash "$0" "$@" || status=$?
  exit "$status"
fi

# A desktop session starts the accessibility bus at login; Qt only looks for it.
dbus-send --session --print-reply --reply-timeout=20000 --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
exec "$@"
