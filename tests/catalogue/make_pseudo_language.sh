#!/usr/bin/env bash
# Makes the pseudo-language's catalogue from the template: every text the
# Czech with 40 % more after it, compiled where a locale folder holds it.
# Usage: make_pseudo_language.sh POT LOCALE_FOLDER
set -euo pipefail
pot=$1 folder=$2/pseudo/LC_MESSAGES
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$folder"
msgen -o "$work/copied.po" "$pot"
msgfilter --keep-header -i "$work/copied.po" -o "$work/pseudo.po" /usr/bin/python3 "$(dirname "$0")/lengthen.py"
msgfmt -o "$folder/hledani-maxima.mo" "$work/pseudo.po"
