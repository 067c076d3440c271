#!/usr/bin/env bash
# Writes the catalogue's template, every text that the pupil or the teacher
# reads, from the sources: the C++ texts marked with Czech("..."), the page's
# own words marked with tr('...'), the desktop entry and the AppStream data.
# Usage: make-pot.sh [OUTPUT]   (po/hledani-maxima.pot by default)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
out=${1:-$root/po/hledani-maxima.pot}
cd "$root"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

common=(--from-code=UTF-8 --add-comments=TRANSLATORS: --add-location=file --sort-by-file
  --package-name=hledani-maxima --msgid-bugs-address=hledani-maxima@example.org
  --copyright-holder="The Hledání maxima authors")
mapfile -t sources < <(grep -rlE --include='*.h' --include='*.cpp' 'Czech\("' catalogue lesson form algorithm window web | sort)
xgettext "${common[@]}" --language=C++ --keyword= --keyword=Czech -o "$work/all.pot" "${sources[@]}"
xgettext "${common[@]}" --join-existing --language=JavaScript --keyword= --keyword=tr -o "$work/all.pot" web/page/start.js
xgettext "${common[@]}" --join-existing --language=Desktop -o "$work/all.pot" packaging/hledani-maxima.desktop.in
xgettext "${common[@]}" --join-existing --its=/usr/share/gettext/its/metainfo.its -o "$work/all.pot" \
  packaging/hledani-maxima.metainfo.xml.in
# The template's own header, without the date of the day it was made, so
# that the same sources always give the same file.
sed -e '/^"POT-Creation-Date: /d' -e 's/^# SOME DESCRIPTIVE TITLE\./# The texts of Hledání maxima, in Czech, its own language./' \
  -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"/"Content-Type: text\/plain; charset=UTF-8\\n"/' "$work/all.pot" >"$out"
