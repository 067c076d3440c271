"""The entries of a .po or .pot file: (context, msgid, msgstr, flags)."""

import ast
import re


def entries(path):
    found = []
    current = None
    field = None
    with open(path, encoding='utf-8') as file:
        for line in file:
            line = line.rstrip('\n')
            if not line.strip():
                if current:
                    found.append(current)
                current, field = None, None
                continue
            if line.startswith('#~'):
                raise ValueError(f'{path}: an obsolete entry: {line}')
            if current is None:
                current = {'msgctxt': None, 'msgid': '', 'msgstr': '', 'flags': set()}
            if line.startswith('#,'):
                current['flags'] |= {flag.strip() for flag in line[2:].split(',')}
            elif line.startswith('#'):
                continue
            elif line.startswith('"'):
                current[field] += ast.literal_eval(line)
            else:
                field, value = re.match(r'(msgctxt|msgid|msgstr)\s+(".*")$', line).groups()
                current[field] = ast.literal_eval(value)
    if current:
        found.append(current)
    # The header is no text of the lesson.
    return [entry for entry in found if entry['msgid'] or entry['msgctxt']]


def placeholders(text):
    """The names in braces of a pattern, "{{" and "}}" being braces of the text."""
    return sorted(re.findall(r'\{(\w+)\}', text.replace('{{', '').replace('}}', '')))
