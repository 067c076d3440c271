"""A compiled catalogue (.mo) as the page reads it: one JSON object, each
text keyed by its Czech (after its context and an EOT, as gettext keys it).
Usage: mo_to_json.py CATALOGUE.mo OUTPUT.json"""

import gettext
import json
import sys

with open(sys.argv[1], 'rb') as file:
    texts = gettext.GNUTranslations(file)._catalog
# The empty key is the catalogue's header, no text of the lesson.
entries = {key: text for key, text in sorted(texts.items()) if key and isinstance(key, str) and text}
with open(sys.argv[2], 'w', encoding='utf-8') as out:
    json.dump(entries, out, ensure_ascii=False, indent=0, sort_keys=True)
    out.write('\n')
