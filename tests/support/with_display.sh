#!/usr/bin/env bash
# Runs a command on a screen of its own: an Xvfb screen, or with --wayland a
# headless Weston. Every test, tool or benchmark that needs a display starts
# it through here.
#
#   with_display.sh [--window-manager | --wayland [--xwayland] [--screenshots]] [--screen WxHxD]
#                   [--] COMMAND [ARGUMENT...]
#
#   --window-manager  also runs openbox on the X screen, for what needs frames,
#                     maximising or a focus policy; the command starts once
#                     the window manager has taken the screen
#   --wayland         a Wayland compositor instead of X: Weston's headless
#                     backend, drawn by pixman; the command gets
#                     WAYLAND_DISPLAY (and XDG_RUNTIME_DIR, if it had none)
#                     and no DISPLAY
#   --xwayland        with --wayland, Weston also runs XWayland, for X clients
#                     on the Wayland screen; the command also gets its DISPLAY
#   --screenshots     with --wayland, Weston lets a client take screenshots
#                     (weston-screenshooter), which it allows only in its
#                     debug mode
#   --screen WxHxD    the screen's size and depth (1024x768x24 unless given;
#                     Weston takes the size only)
#
# The command gets DISPLAY (or WAYLAND_DISPLAY), the rest of the environment as
# it came, and this script's standard input; its exit status is this script's.
# Xvfb picks a free display number itself and names it once it accepts clients
# (-displayfd), and Weston's socket is named after this script's process, so
# any number of these can start side by side with no two reaching for one
# display: tests that use it need no lock to take turns. The X server keeps
# going when its last client leaves, so programs started one after another
# each find it ready. The servers end with the command, also when it fails,
# and when this script is ended by a signal (the command is then sent SIGTERM,
# and SIGKILL 5 s later); if this script is killed outright, the kernel ends
# them, as they die with their parent. A server that ends before the command
# does is reported, with its output.
#
# Examples:
#   tests/support/with_display.sh build/window/hledani-maxima
#   tests/support/with_display.sh --window-manager --screen 1280x1024x24 bash my_check.sh
#   tests/support/with_display.sh --wayland weston-info
#   (a Qt program on it also needs qt6-wayland and QT_QPA_PLATFORM=wayland)
set -euo pipefail

usage() {
  echo "usage: $0 [--window-manager | --wayland [--xwayland] [--screenshots]] [--screen WxHxD] [--] COMMAND [ARGUMENT...]" >&2
  exit 2
}
window_manager= wayland= xwayland= screenshots= screen=1024x768x24
while [ $# -gt 0 ]; do
  case $1 in
    --window-manager) window_manager=1; shift ;;
    --wayland) wayland=1; shift ;;
    --xwayland) xwayland=1; shift ;;
    --screenshots) screenshots=1; shift ;;
    --screen) [ $# -ge 2 ] || usage; screen=$2; shift 2 ;;
    --) shift; break ;;
    -*) echo "$0: unknown option $1" >&2; usage ;;
    *) break ;;
  esac
done
[ $# -gt 0 ] || usage
[ -n "$window_manager" ] && [ -n "$wayland" ] && { echo "$0: Weston is its own window manager" >&2; usage; }
[ -n "$xwayland$screenshots" ] && [ -z "$wayland" ] && { echo "$0: --xwayland and --screenshots are Weston's" >&2; usage; }

work=$(mktemp -d)
servers=() server_logs=() command_pid=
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
  server_logs+=("$log")
}

# Waits up to 20 s for a test to hold while the server last started runs.
await_server() {
  local what=$1 log=$2
  shift 2
  for _ in $(seq 200); do
    "$@" && return 0
    kill -0 "${servers[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  "$@" && return 0
  echo "FAIL: $what did not start"
  cat "$log"
  exit 1
}

if [ -n "$wayland" ]; then
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    XDG_RUNTIME_DIR="$work/runtime"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    export XDG_RUNTIME_DIR
  fi
  socket="wayland-with-display-$$"
  size=${screen%x*}
  options=()
  [ -n "$xwayland" ] && options+=(--xwayland)
  [ -n "$screenshots" ] && options+=(--debug)
  start_server "$work/weston.log" weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width="${size%x*}" --height="${size#*x}" --idle-time=0 "${options[@]}"
  await_server Weston "$work/weston.log" test -S "$XDG_RUNTIME_DIR/$socket"
  export WAYLAND_DISPLAY="$socket"
  unset DISPLAY
  if [ -n "$xwayland" ]; then
    # Weston picks the X display itself and names it in its log; XWayland
    # starts when the first X client connects.
    x_display() { sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n 1; }
    x_display_named() { [ -n "$(x_display)" ]; }
    await_server XWayland "$work/weston.log" x_display_named
    DISPLAY=$(x_display)
    export DISPLAY
  fi
else
  # -noreset: by default the server resets whenever its last client leaves,
  # and drops a client that connects in the meantime.
  start_server "$work/xvfb.log" Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$work/display"
  await_server Xvfb "$work/xvfb.log" test -s "$work/display"
  DISPLAY=":$(head -n 1 "$work/display")"
  export DISPLAY
  # Qt would rather take a Wayland compositor it finds than this screen.
  unset WAYLAND_DISPLAY
  if [ -n "$window_manager" ]; then
    start_server "$work/openbox.log" openbox --sm-disable
    # A window manager names itself on the root window once it manages the screen.
    wm_named() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    await_server openbox "$work/openbox.log" wm_named
  fi
fi

# A background job would ignore SIGINT and SIGQUIT and read no input; this one
# keeps both as a command run in the foreground has them.
(trap - INT QUIT; exec "$@") <&0 &
command_pid=$!
status=0
wait "$command_pid" || status=$?
command_pid=
# A server that went away under the command explains its failure.
for i in "${!servers[@]}"; do
  kill -0 "${servers[$i]}" 2>/dev/null && continue
  name=${server_logs[$i]##*/}
  echo "with_display.sh: ${name%.log} ended while the command ran; its output:"
  cat "${server_logs[$i]}"
done
exit "$status"
