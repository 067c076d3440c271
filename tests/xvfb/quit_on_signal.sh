#!/usr/bin/env bash
# A termination signal ends the lesson promptly, also while the error box of a
# failed start-up is open (it runs before the main event loop does).
# Run under tests/support/with_display.sh: quit_on_signal.sh PROGRAM ASSETS
set -euo pipefail
export LC_ALL=C.UTF-8
program=$1 assets=$2
work=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT

# Waits for a top-level window with this title.
await_window() {
  for _ in $(seq 100); do
    xwininfo -root -tree 2>/dev/null | grep -q "\"$1\"" && return 0
    sleep 0.1
  done
  return 1
}

# Sends the signal and expects the program to end by itself within 5 s.
expect_end_on() {
  local signal=$1 what=$2
  kill "-$signal" "$pid"
  for _ in $(seq 50); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$pid" 2>/dev/null; then
    echo "FAIL: SIG$signal $what: the lesson is still running 5 s later"
    ps -o pid,stat,time,cmd -p "$pid" || true
    exit 1
  fi
  local status=0
  wait "$pid" || status=$?
  pid=
  echo "ok   SIG$signal $what: ended with status $status"
  [ "$status" = 0 ] || { echo "FAIL: status $status"; exit 1; }
}

mkdir "$work/empty"
for signal in TERM INT HUP; do
  (cd "$work/empty" && exec "$program") >"$work/out.log" 2>&1 &
  pid=$!
  await_window hledani-maxima || { echo "FAIL: no error box"; cat "$work/out.log"; exit 1; }
  expect_end_on "$signal" "while the start-up box is open"
done

(cd "$assets" && exec "$program") >"$work/out.log" 2>&1 &
pid=$!
await_window "Hledání maxima" || { echo "FAIL: no lesson window"; cat "$work/out.log"; exit 1; }
expect_end_on TERM "while the lesson runs"
