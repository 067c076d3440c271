"""Cuts the page's fonts down to the characters its texts use, as WOFF2.

    subset_fonts.py OUT_DIR FONT.ttf... --texts FILE...

Every character of every text file goes in (the lesson's own texts, and a list
of the alphabets of the languages it is written in), so a file with new words
is all the fonts need to learn them. The glyph outlines, the metrics and the
kerning stay as they are; the hinting goes, as the browsers draw these sizes
the same without it. The timestamps are kept, so that the same input gives the
same bytes. Characters a font lacks are named and left out: the browser draws
them in another font, as it would with the whole file.
"""

import argparse
import sys
import unicodedata
from pathlib import Path

from fontTools import subset


def characters_of(paths):
    found = set()
    for path in paths:
        found.update(Path(path).read_text(encoding='utf-8'))
    # Line ends and tabs are no glyphs.
    return {c for c in found if unicodedata.category(c) != 'Cc'}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('out_dir', type=Path)
    parser.add_argument('fonts', nargs='+', type=Path)
    parser.add_argument('--texts', nargs='+', required=True)
    args = parser.parse_args()

    wanted = characters_of(args.texts)
    args.out_dir.mkdir(parents=True, exist_ok=True)
    for font_path in args.fonts:
        options = subset.Options()
        options.flavor = 'woff2'
        options.hinting = False
        options.recalc_timestamp = False
        font = subset.load_font(str(font_path), options)
        held = set(chr(code) for code in font.getBestCmap())
        lacking = sorted(wanted - held)
        if lacking:
            print(f'{font_path.name} lacks {" ".join(f"U+{ord(c):04X}" for c in lacking)}; left out', file=sys.stderr)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[ord(c) for c in wanted & held])
        subsetter.subset(font)
        subset.save_font(font, str(args.out_dir / (font_path.stem + '.woff2')), options)
    return 0


if __name__ == '__main__':
    sys.exit(main())
