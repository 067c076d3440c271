# msgfilter's filter for the pseudo-language: the text on standard input,
# 40 % longer, on standard output. The text stays, placeholders and all, and
# is followed by words of Czech letters, so that it still wraps at blanks; a
# text that ends a line still ends it.
import math
import sys

text = sys.stdin.read()
body = text.rstrip('\n')
filler = ' ' + 'žluťoučký kůň úpěl ďábelské ódy ' * (len(text) // 8 + 1)
sys.stdout.write(body + filler[:math.ceil(len(text) * 0.4)] + text[len(body):])
