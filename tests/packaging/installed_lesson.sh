#!/usr/bin/env bash
# Installs the build into a fresh prefix and starts the lesson from the
# prefix's launcher, from a folder with no pictures in it, directly and
# through a symlink elsewhere; each time the real-window check must see the
# lesson set up, with no error box.  Run under
# tests/support/with_display.sh.
set -euo pipefail
build=$1 real_window=$2 checker=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }
mkdir "$work/elsewhere" "$work/links"
ln -s "$work/prefix/bin/hledani-maxima" "$work/links/hledani-maxima"

for launcher in "$work/prefix/bin/hledani-maxima" "$work/links/hledani-maxima"; do
  echo "== $launcher, started in $work/elsewhere"
  bash "$real_window" "$launcher" "$checker" "$work/elsewhere"
done
