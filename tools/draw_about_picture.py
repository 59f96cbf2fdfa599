#!/usr/bin/python3
"""Draws the About box's keyboard picture, 48 x 48, and writes it as a 24-bit BMP.

    tools/draw_about_picture.py [OUTPUT]    (default: src/resources/about.bmp)

The picture is drawn transparent: every pixel in the colour of its bottom-left pixel (the
background here) is left out when the box paints it.
"""
import sys

from PIL import Image, ImageDraw

SIZE = 48
CLEAR = (255, 0, 255)  # left out when painted
CASE_LIGHT = (236, 234, 226)
CASE_DARK = (96, 96, 104)
CASE = (200, 198, 188)
KEY = (250, 250, 246)
KEY_EDGE = (120, 120, 128)
KEY_SHADE = (170, 170, 176)
ACCENT = (200, 40, 40)


def key(draw, left, top, width, height, fill=KEY):
    """One key cap: a light top with a shaded lower lip."""
    draw.rectangle([left, top, left + width - 1, top + height - 1], fill=KEY_SHADE, outline=KEY_EDGE)
    draw.rectangle([left + 1, top + 1, left + width - 2, top + height - 3], fill=fill)


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "src/resources/about.bmp"
    picture = Image.new("RGB", (SIZE, SIZE), CLEAR)
    draw = ImageDraw.Draw(picture)
    # The keyboard lies in perspective-free plan view across the middle of the picture.
    top, bottom = 12, 39
    draw.rectangle([1, top, SIZE - 2, bottom], fill=CASE, outline=CASE_DARK)
    draw.line([(2, top + 1), (SIZE - 3, top + 1)], fill=CASE_LIGHT)
    draw.line([(2, top + 1), (2, bottom - 1)], fill=CASE_LIGHT)
    # Three rows of keys, 5 x 6 pixels on a pitch of 5.
    for row, (offset, count) in enumerate([(4, 8), (6, 8), (8, 7)]):
        for column in range(count):
            accent = row == 0 and column == 0
            key(draw, offset + column * 5, top + 3 + row * 6, 5, 6, ACCENT if accent else KEY)
    # The space bar, with a key either side.
    key(draw, 6, top + 21, 5, 5)
    key(draw, 12, top + 21, 24, 5)
    key(draw, 37, top + 21, 5, 5)
    # A cable leaving the top edge.
    draw.line([(24, top - 1), (24, 6), (30, 3), (38, 3)], fill=CASE_DARK, width=2)
    picture.save(output, format="BMP")


if __name__ == "__main__":
    main()
