"""A compiled catalogue (.mo) as the page reads it: one compact JSON object,
each text keyed by the digest of its gettext key (its context and an EOT, then
its Czech), as catalogue::Catalogue::Digest and the page's start.js make it:
32-bit FNV-1a of the key's UTF-8 bytes, in base 36. The page's catalogues
count against its weight, and the Czech is in the lesson already.
Usage: mo_to_json.py CATALOGUE.mo OUTPUT.json"""

import gettext
import json
import sys


def digest(key):
    value = 0x811c9dc5
    for byte in key.encode('utf-8'):
        value = ((value ^ byte) * 0x01000193) & 0xffffffff
    digits = ''
    while True:
        digits = '0123456789abcdefghijklmnopqrstuvwxyz'[value % 36] + digits
        value //= 36
        if value == 0:
            return digits


with open(sys.argv[1], 'rb') as file:
    texts = gettext.GNUTranslations(file)._catalog
# The empty key is the catalogue's header, no text of the lesson.
entries = {}
for key, text in sorted(texts.items()):
    if not key or not isinstance(key, str) or not text:
        continue
    short = digest(key)
    if short in entries:
        sys.exit(f'{sys.argv[1]}: two texts share the digest {short}; one of them is "{key}"')
    entries[short] = text
with open(sys.argv[2], 'w', encoding='utf-8') as out:
    json.dump(entries, out, ensure_ascii=False, separators=(',', ':'), sort_keys=True)
