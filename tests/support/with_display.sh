#!/usr/bin/env bash
# Runs a command on an X screen of its own. Every test, tool or benchmark that
# needs a display starts it through here.
#
#   with_display.sh [--window-manager] [--screen WxHxD] [--] COMMAND [ARGUMENT...]
#
#   --window-manager  also runs openbox on the screen, for what needs frames,
#                     maximising or a focus policy; the command starts once
#                     the window manager has taken the screen
#   --screen WxHxD    the screen's size and depth (1024x768x24 unless given)
#
# The command gets DISPLAY, the rest of the environment as it came, and this
# script's standard input; its exit status is this script's. Xvfb picks a free
# display number itself and names it once it accepts clients (-displayfd), so
# any number of these can start side by side with no two reaching for one
# display: tests that use it need no lock to take turns. The servers end with
# the command, also when it fails, and when this script is ended by a signal
# (the command is then sent SIGTERM, and SIGKILL 5 s later); if this script is killed outright, the
# kernel ends them, as they die with their parent.
#
# Examples:
#   tests/support/with_display.sh build/window/hledani-maxima
#   tests/support/with_display.sh --window-manager --screen 1280x1024x24 bash my_check.sh
set -euo pipefail

usage() { echo "usage: $0 [--window-manager] [--screen WxHxD] [--] COMMAND [ARGUMENT...]" >&2; exit 2; }
window_manager= screen=1024x768x24
while [ $# -gt 0 ]; do
  case $1 in
    --window-manager) window_manager=1; shift ;;
    --screen) [ $# -ge 2 ] || usage; screen=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "$0: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || usage

work=$(mktemp -d)
servers=() command_pid=
cleanup() {
  local pid
  if [ -n "$command_pid" ]; then
    kill -TERM "$command_pid" 2>/dev/null || true
    for _ in $(seq 50); do
      kill -0 "$command_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$command_pid" 2>/dev/null || true
    wait "$command_pid" 2>/dev/null || true
  fi
  for pid in "${servers[@]}"; do kill -TERM "$pid" 2>/dev/null || true; done
  for pid in "${servers[@]}"; do wait "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# Started in the background, so that a signal to this script is handled at
# once; setpriv ends it if this script dies without cleaning up.
start_server() {
  local log=$1
  shift
  setpriv --pdeathsig TERM "$@" </dev/null >"$log" 2>&1 &
  servers+=("$!")
}

fail_to_start() {
  echo "FAIL: $1 did not start"
  cat "$2"
  exit 1
}

start_server "$work/xvfb.log" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display"
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  kill -0 "${servers[0]}" 2>/dev/null || break
  sleep 0.1
done
[ -s "$work/display" ] || fail_to_start Xvfb "$work/xvfb.log"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
# Qt would rather take a Wayland compositor it finds than this screen.
unset WAYLAND_DISPLAY

if [ -n "$window_manager" ]; then
  start_server "$work/wm.log" openbox --sm-disable
  # A window manager names itself on the root window once it manages the screen.
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "${servers[1]}" 2>/dev/null || break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' || fail_to_start openbox "$work/wm.log"
fi

# A background job would ignore SIGINT and SIGQUIT and read no input; this one
# keeps both as a command run in the foreground has them.
(trap - INT QUIT; exec "$@") <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
exit "$status"
