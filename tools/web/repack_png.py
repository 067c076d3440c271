"""Writes a PNG again, its rows filtered and deflated as well as zlib can.

The pictures' own writer (tools/bitmaps) deflates with fixed codes only:
enough for the window's files, but the page's icons come out some 40 % larger
than they need be, and every byte of the page counts. The pixels and every
other chunk stay as they are.

    python3 repack_png.py IN.png OUT.png
"""
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}  # by colour type, at 8 bits a channel


def chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def predictors(row, above, bpp):
    """Each filter's prediction of every byte of the row."""
    left = lambda i: row[i - bpp] if i >= bpp else 0
    corner = lambda i: above[i - bpp] if i >= bpp else 0
    return [
        lambda i: 0,
        left,
        lambda i: above[i],
        lambda i: (left(i) + above[i]) // 2,
        lambda i: paeth(left(i), above[i], corner(i)),
    ]


def rows_of(raw, height, stride, bpp):
    """The rows' bytes, their filters undone."""
    rows, above, at = [], bytes(stride), 0
    for _ in range(height):
        kind, line = raw[at], bytearray(raw[at + 1:at + 1 + stride])
        at += 1 + stride
        predict = predictors(line, above, bpp)[kind]
        for i in range(stride):
            line[i] = (line[i] + predict(i)) & 0xFF
        rows.append(bytes(line))
        above = rows[-1]
    return rows


def filtered_lines(rows, stride, bpp):
    """Each row under each of the five filters, its filter's byte first."""
    lines, above = [], bytes(stride)
    for row in rows:
        lines.append([bytes([kind]) + bytes((row[i] - predict(i)) & 0xFF for i in range(stride))
                      for kind, predict in enumerate(predictors(row, above, bpp))])
        above = row
    return lines


def cost(line):
    """The filtered bytes summed as signed values: the usual guess at which
    filter of a row deflates best."""
    return sum(b if b < 128 else 256 - b for b in line[1:])


def deflated(rows, stride, bpp):
    """The smallest of the usual ways: each row with its cheapest filter, or
    every row with one filter (large flat areas may deflate best so)."""
    lines = filtered_lines(rows, stride, bpp)
    candidates = [b"".join(min(row, key=cost) for row in lines)]
    candidates += [b"".join(row[kind] for row in lines) for kind in range(5)]
    tries = []
    for data in candidates:
        for strategy in (zlib.Z_DEFAULT_STRATEGY, zlib.Z_FILTERED):
            packer = zlib.compressobj(9, zlib.DEFLATED, 15, 9, strategy)
            tries.append(packer.compress(data) + packer.flush())
    return min(tries, key=len)


def repack(data):
    if not data.startswith(SIGNATURE):
        raise ValueError("not a PNG file")
    parts = list(chunks(data))
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", parts[0][1])
    if depth != 8 or colour not in CHANNELS or interlace != 0:
        raise ValueError("only 8-bit, non-interlaced PNG files without a palette")
    bpp = CHANNELS[colour]
    stride = width * bpp
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    packed = deflated(rows_of(raw, height, stride, bpp), stride, bpp)
    out, written = [SIGNATURE], False
    for kind, body in parts:
        if kind != b"IDAT":
            out.append(chunk(kind, body))
        elif not written:
            out.append(chunk(b"IDAT", packed))
            written = True
    return b"".join(out)


if __name__ == "__main__":
    source, target = sys.argv[1:]
    with open(source, "rb") as file:
        data = repack(file.read())
    with open(target, "wb") as file:
        file.write(data)
