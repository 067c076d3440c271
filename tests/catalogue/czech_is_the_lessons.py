"""The catalogue's Czech is the lesson's, byte for byte: every text that the
pupil reads, as tests/texts/expected.json writes it out, is a text of the
template (po/hledani-maxima.pot), so that the Czech the window shows is the
key of every translation. Blank lines are not catalogued; they are the same
in every language.
Usage: czech_is_the_lessons.py POT EXPECTED_JSON"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
import po  # noqa: E402

catalogued = {entry['msgid'] for entry in po.entries(sys.argv[1])}
expected = json.load(open(sys.argv[2], encoding='utf-8'))

texts = list(expected['introduction'])
texts += [expected[key] for key in ('startPrompt', 'firstTaskPrompt', 'secondTaskPrompt', 'warning', 'caption')]
texts += expected['firstPraise'] + expected['secondPraise']
texts += expected['headings'] + expected['accessibleNames'] + list(expected['hints'].values())

missing = [text for text in texts if text.strip() and text not in catalogued]
for text in missing:
    print(f'FAIL not in the catalogue as the lesson writes it: {text!r}')
print(f'{len([t for t in texts if t.strip()]) - len(missing)} of the lesson\'s texts are the catalogue\'s')
sys.exit(1 if missing else 0)
