#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The sevrondale-quilnorth developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes a rectangle of an xwd window dump (TrueColor, 24 or 32 bits a pixel) as an RGB PNG.

    xwd_to_png.py DUMP.xwd OUT.png LEFT TOP WIDTH HEIGHT

The PNG holds the pixels and nothing else (no time, no gamma, no text), compressed at a fixed
level, so the same pixels always give the same bytes.
"""
import struct
import sys
import zlib


def read_dump(path):
    with open(path, "rb") as dump:
        data = dump.read()
    fields = struct.unpack(">25I", data[:100])
    header_size, version, pixmap_format = fields[0], fields[1], fields[2]
    width, height, byte_order = fields[4], fields[5], fields[7]
    bits_per_pixel, bytes_per_line, visual_class = fields[11], fields[12], fields[13]
    masks = fields[14:17]
    colours = fields[19]
    if version != 7 or pixmap_format != 2 or visual_class != 4 or bits_per_pixel not in (24, 32):
        sys.exit(f"{path}: not a TrueColor ZPixmap dump of 24 or 32 bits a pixel")
    pixels = data[header_size + 12 * colours:]
    return width, height, byte_order, bits_per_pixel // 8, bytes_per_line, masks, pixels


def channel(value, mask):
    shift = (mask & -mask).bit_length() - 1
    return ((value & mask) >> shift) * 255 // (mask >> shift)


def png_chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def main():
    source, target = sys.argv[1], sys.argv[2]
    left, top, width, height = (int(number) for number in sys.argv[3:7])
    dump_width, dump_height, byte_order, step, line, masks, pixels = read_dump(source)
    if left + width > dump_width or top + height > dump_height:
        sys.exit(f"{source}: {dump_width} x {dump_height} holds no {width} x {height} at {left}, {top}")
    order = "big" if byte_order else "little"
    rows = bytearray()
    for y in range(top, top + height):
        rows.append(0)  # no filter
        for x in range(left, left + width):
            at = y * line + x * step
            value = int.from_bytes(pixels[at:at + step], order)
            rows.extend(channel(value, mask) for mask in masks)
    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    with open(target, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", header) +
                  png_chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + png_chunk(b"IEND", b""))


if __name__ == "__main__":
    main()
