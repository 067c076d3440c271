#!/usr/bin/env bash
# The options that end the program before any window: with no display at all,
# a program that tried to open its window would abort instead.
set -uo pipefail
program=$1 version=$2
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

failures=0
# arguments | exit status | stream that holds the text | text (a fixed string)
while IFS='|' read -r arguments status stream text; do
  read -ra words <<<"$arguments"
  "$program" "${words[@]}" >"$out" 2>"$err"
  got=$?
  quiet=$([ "$stream" = stdout ] && echo "$err" || echo "$out")
  loud=$([ "$stream" = stdout ] && echo "$out" || echo "$err")
  if [ "$got" != "$status" ] || ! grep -qF -- "$text" "$loud" || [ -s "$quiet" ]; then
    echo "FAIL '$arguments': status $got (want $status), want \"$text\" on $stream only"
    sed 's/^/  out: /' "$out"; sed 's/^/  err: /' "$err"
    failures=$((failures + 1))
  else
    echo "ok   '$arguments': status $got, $(head -1 "$loud")"
  fi
done <<EOF_CASES
--version|0|stdout|hledani-maxima $version
-v|0|stdout|hledani-maxima $version
--help|0|stdout|Usage: hledani-maxima [options]
-h|0|stdout|-v, --version
--bogus|2|stderr|hledani-maxima: Unknown option 'bogus'.
-x --version|2|stderr|Unknown option 'x'.
--help-all|2|stderr|Unknown option 'help-all'.
Pocatek.bmp|2|stderr|Unexpected argument 'Pocatek.bmp'.
EOF_CASES

# --version prints exactly one line.
"$program" --version >"$out" 2>/dev/null
[ "$(cat "$out")" = "hledani-maxima $version" ] || { echo "FAIL: --version printed: $(cat "$out")"; failures=$((failures + 1)); }
[ "$failures" = 0 ]
