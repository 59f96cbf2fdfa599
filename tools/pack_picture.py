#!/usr/bin/python3
"""Packs a 24-bit BMP into the program's small picture format, unpacked at start by
src/base/packed_picture.cpp:

    tools/pack_picture.py INPUT.bmp OUTPUT.pic

The format: "SWPK", then width, height and the number of colours (16 bits each, little
endian), the colours (blue, green, red), then the pixels from the top row down, each token
one of
    0b0iiiiiii iiiiiiii   one pixel of colour i (15 bits)
    0b10nnnnnn [extra]    n + 1 pixels, each a copy of the pixel to its left
    0b11nnnnnn [extra]    n + 1 pixels, each a copy of the pixel above it
where n = 63 takes one more byte that adds to the count (64 to 319 pixels).
The pictures have large areas of one colour and the title's columns repeat down the strip,
so the main window's background packs from 146 KB to a few KB.
"""
import struct
import sys

from PIL import Image

MAX_RUN = 64 + 255


def pack(image):
    image = image.convert("RGB")
    width, height = image.size
    pixels = list(image.getdata())
    colours = {}
    for pixel in pixels:
        colours.setdefault(pixel, len(colours))
    if len(colours) >= 1 << 15:
        raise SystemExit("pack_picture: too many colours")
    out = bytearray(b"SWPK")
    out += struct.pack("<HHH", width, height, len(colours))
    for red, green, blue in colours:
        out += bytes((blue, green, red))

    def run_length(at, back):
        count = 0
        while (at + count < len(pixels) and at + count >= back and count < MAX_RUN
               and pixels[at + count] == pixels[at + count - back]):
            count += 1
        return count

    at = 0
    while at < len(pixels):
        left = run_length(at, 1)
        above = run_length(at, width)
        count, kind = max((left, 0x80), (above, 0xC0))
        if count == 0:
            index = colours[pixels[at]]
            out += bytes((index >> 8, index & 0xFF))
            at += 1
            continue
        if count < 64:
            out.append(kind | (count - 1))
        else:
            out += bytes((kind | 63, count - 64))
        at += count
    return bytes(out)


def main():
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    with open(sys.argv[2], "wb") as output:
        output.write(pack(Image.open(sys.argv[1])))


if __name__ == "__main__":
    main()
