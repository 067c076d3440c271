#!/usr/bin/env bash
# What the tests rely on in with_display.sh: screens started side by side each
# get a display of their own, the command's status comes through, and no
# server outlives the script, however it ends.
# Usage: with_display_test.sh PATH/TO/with_display.sh
set -euo pipefail
helper=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The command records its display, the servers the helper started for it
# (their pids, joined by commas) and its own pid, for the checks after the
# helper has ended.
record='echo "${DISPLAY:-$WAYLAND_DISPLAY} $(pgrep -d , -P $PPID -x "Xvfb|openbox|weston") $$" >"$0"'

ended() {
  local pid
  for pid in ${1//,/ }; do
    kill -0 "$pid" 2>/dev/null && return 1
  done
  return 0
}

# Waits up to 5 s for processes to end.
await_end() {
  for _ in $(seq 50); do
    ended "$1" && return 0
    sleep 0.1
  done
  return 1
}

echo "== the command's status comes through, and the server ends with it"
for status in 0 1 7; do
  got=0
  bash "$helper" bash -c "$record; exit $status" "$work/status-$status" || got=$?
  [ "$got" = "$status" ] || fail "a command ending with $status: the helper ended with $got"
  read -r display servers _ <"$work/status-$status"
  [ -n "$servers" ] || fail "no server found for $display"
  ended "$servers" || fail "the server on $display outlived a command ending with $status"
done

echo "== clients one after another all connect"
# An X server resets when its last client leaves and drops a client that
# connects meanwhile: a program started right after another had ended could not
# connect.
bash "$helper" bash -c 'failed=0
  for _ in $(seq 300); do xdpyinfo >/dev/null 2>&1 || failed=$((failed + 1)); done
  echo "$failed of 300 clients in a row could not connect"; [ "$failed" = 0 ]' || fail "clients in a row"

echo "== screens started at once each get a free display and the size asked for"
pids=()
for i in $(seq 6); do
  bash "$helper" --screen 640x480x24 bash -c "$record"'; xdpyinfo | grep -q "dimensions: *640x480 pixels"; sleep 2' \
    "$work/side-$i" &
  pids+=("$!")
done
for i in "${!pids[@]}"; do
  wait "${pids[$i]}" || fail "screen $((i + 1)) of 6 started side by side"
done
cut -d ' ' -f 1 "$work"/side-* | sort | uniq -d >"$work/shared"
[ -s "$work/shared" ] && fail "displays taken twice: $(tr '\n' ' ' <"$work/shared")"
echo "displays: $(cut -d ' ' -f 1 "$work"/side-* | sort -V | tr '\n' ' ')"

echo "== a signal to the helper ends the command and the server"
for signal in TERM INT HUP KILL; do
  rm -f "$work/signal"
  # As from a terminal or ctest: a background job would start with SIGINT ignored.
  (trap - INT QUIT; exec bash "$helper" bash -c "$record"'; exec sleep 60' "$work/signal") &
  helper_pid=$!
  for _ in $(seq 100); do
    [ -s "$work/signal" ] && break
    sleep 0.1
  done
  read -r display servers command <"$work/signal" || { fail "SIG$signal: the command never ran"; continue; }
  kill "-$signal" "$helper_pid"
  got=0
  wait "$helper_pid" 2>/dev/null || got=$?
  echo "SIG$signal: the helper ended with $got"
  await_end "$servers" || fail "SIG$signal: the server on $display outlived the helper"
  if [ "$signal" != KILL ]; then
    [ "$got" -gt 128 ] || fail "SIG$signal: the helper ended with $got, not as signalled"
    await_end "$command" || fail "SIG$signal: the command outlived the helper"
  else
    # Nothing is left to end it once the helper is killed outright.
    kill "$command" 2>/dev/null || true
  fi
done

echo "== with a window manager"
bash "$helper" --window-manager bash -c "$record"'; xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' \
  "$work/wm" 2>"$work/wm.log" || { fail "no window manager named itself on the root window"; cat "$work/wm.log"; }
read -r display servers _ <"$work/wm"
[[ $servers == *,* ]] || fail "the window manager is not among the helper's servers ($servers)"
ended "$servers" || fail "the window manager or the server on $display outlived the helper"

echo "== Weston instead of X"
bash "$helper" --wayland --screen 800x600x24 bash -c "$record"'; [ -z "${DISPLAY:-}" ] && weston-info 2>/dev/null' \
  "$work/wayland" >"$work/wayland.log" 2>&1 || { fail "no Wayland compositor answered"; cat "$work/wayland.log"; }
grep -q "interface: 'wl_compositor'" "$work/wayland.log" || fail "the compositor offers no wl_compositor"
grep -qE "width: 800 px, height: 600 px" "$work/wayland.log" || fail "the compositor's output is not 800 x 600"
read -r display servers _ <"$work/wayland"
[ -n "$servers" ] || fail "no compositor among the helper's servers"
ended "$servers" || fail "the compositor outlived the helper"

echo "== Weston with XWayland, taking a screenshot"
bash "$helper" --wayland --xwayland --screenshots --screen 640x480x24 bash -c "$record"'; cd "$1" &&
  xdpyinfo | grep -q "dimensions: *640x480 pixels" && weston-screenshooter && ls wayland-screenshot-*.png' \
  "$work/xwayland" "$work" >"$work/xwayland.log" 2>&1 || { fail "no X display or no screenshot on Weston"; cat "$work/xwayland.log"; }
read -r display servers _ <"$work/xwayland"
[[ $display == :* ]] || fail "the command got no X display of XWayland ($display)"
ended "$servers" || fail "the compositor outlived the helper"

[ "$failures" = 0 ]
