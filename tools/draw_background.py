#!/usr/bin/python3
"""Draws the main window's background picture, 261 x 186, and writes it as a 24-bit BMP.

    tools/draw_background.py [OUTPUT]    (default: src/resources/background.bmp)

The picture carries the title strip with the program's name and version, the minimise and
close marks under the two hot spots at (216, 7) and (238, 7), 12 x 13 each, and a raised
panel in the window colour with engraved frames around the places of the controls.
The program carries it packed: tools/pack_picture.py background.bmp background.pic.
"""
import sys

from PIL import Image, ImageDraw, ImageFont

WIDTH, HEIGHT = 261, 186
WINDOW = (203, 201, 184)  # the colour of every window of the program
HIGHLIGHT = (255, 255, 255)
LIGHT = (226, 224, 212)
SHADOW = (128, 128, 128)
DARK = (64, 64, 64)
TITLE_LEFT = (36, 56, 104)
TITLE_RIGHT = (98, 128, 178)
TITLE_HEIGHT = 28
MARK_TOP = 7
MARK_SIZE = (12, 13)
MINIMIZE_LEFT = 216
CLOSE_LEFT = 238
BUTTONS = [(10, 46, 100, 25), (10, 83, 100, 25)]  # New Keystroke, Open Keystroke
FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"


def raised(draw, left, top, right, bottom, light=HIGHLIGHT, dark=SHADOW):
    """A one-pixel frame, light on top and left, dark on bottom and right."""
    draw.line([(left, bottom), (left, top), (right, top)], fill=light)
    draw.line([(left + 1, bottom), (right, bottom), (right, top + 1)], fill=dark)


def engraved(draw, left, top, right, bottom):
    """A two-line etched frame: shadow outside, highlight inside, as a group box has."""
    draw.rectangle([left, top, right - 1, bottom - 1], outline=SHADOW)
    draw.rectangle([left + 1, top + 1, right, bottom], outline=HIGHLIGHT)


def title_strip(draw, font):
    for x in range(WIDTH):
        t = x / (WIDTH - 1)
        colour = tuple(round(a + (b - a) * t) for a, b in zip(TITLE_LEFT, TITLE_RIGHT))
        draw.line([(x, 0), (x, TITLE_HEIGHT - 1)], fill=colour)
    draw.line([(0, TITLE_HEIGHT), (WIDTH - 1, TITLE_HEIGHT)], fill=DARK)
    draw.line([(0, TITLE_HEIGHT + 1), (WIDTH - 1, TITLE_HEIGHT + 1)], fill=LIGHT)
    text = "Strokewright V2.0"
    top = (TITLE_HEIGHT - font.getbbox(text)[3]) // 2
    draw.text((10, top + 1), text, font=font, fill=(20, 28, 56))
    draw.text((9, top), text, font=font, fill=HIGHLIGHT)


def mark_box(draw, left):
    right, bottom = left + MARK_SIZE[0] - 1, MARK_TOP + MARK_SIZE[1] - 1
    draw.rectangle([left, MARK_TOP, right, bottom], fill=WINDOW)
    raised(draw, left, MARK_TOP, right, bottom, HIGHLIGHT, DARK)
    return right, bottom


def minimize_mark(draw):
    right, bottom = mark_box(draw, MINIMIZE_LEFT)
    draw.rectangle([MINIMIZE_LEFT + 3, bottom - 4, right - 3, bottom - 3], fill=(0, 0, 0))


def close_mark(draw):
    right, bottom = mark_box(draw, CLOSE_LEFT)
    left, top = CLOSE_LEFT + 3, MARK_TOP + 3
    size = MARK_SIZE[0] - 7
    for dx in (0, 1):
        draw.line([(left + dx, top), (left + dx + size - 1, top + size)], fill=(0, 0, 0))
        draw.line([(left + dx, top + size), (left + dx + size - 1, top)], fill=(0, 0, 0))


def body(draw):
    # The counters and the two commands sit in one group; the hotkey lines below it.
    engraved(draw, 4, 38, WIDTH - 6, 116)
    for left, top, width, height in BUTTONS:
        raised(draw, left - 1, top - 1, left + width, top + height, HIGHLIGHT, DARK)
    # The window has no border of its own: the picture draws a raised one.
    raised(draw, 0, 0, WIDTH - 1, HEIGHT - 1, LIGHT, DARK)
    raised(draw, 1, TITLE_HEIGHT + 1, WIDTH - 2, HEIGHT - 2, HIGHLIGHT, SHADOW)


def main():
    output = sys.argv[1] if len(sys.argv) > 1 else "src/resources/background.bmp"
    picture = Image.new("RGB", (WIDTH, HEIGHT), WINDOW)
    draw = ImageDraw.Draw(picture)
    title_strip(draw, ImageFont.truetype(FONT, 12))
    minimize_mark(draw)
    close_mark(draw)
    body(draw)
    picture.save(output, format="BMP")


if __name__ == "__main__":
    main()
