#!/usr/bin/python3
"""Draws the keystroke editor's icon and writes it as an .ico of 32 x 32 and 16 x 16 pixels,
16 colours each.

    tools/draw_icon.py [OUTPUT]    (default: src/resources/editor.ico)

The picture is a sheet of grid cells with its grey title column, and in front of it a key
cap with the letter A: the keys of a group, set out in a grid. Plain Python, no libraries.
"""
import struct
import sys

CLEAR = (0, 0, 0, 0)
WHITE = (255, 255, 255, 255)
WINDOW = (203, 201, 184, 255)  # the colour of every window of the program
LINE = (192, 192, 192, 255)
FRAME = (96, 96, 96, 255)
CURRENT = (196, 208, 232, 255)
KEY_TOP = (240, 240, 236, 255)
KEY_SIDE = (176, 176, 168, 255)
KEY_EDGE = (48, 48, 48, 255)
LETTER = (24, 40, 120, 255)

LETTER_A_BIG = ["01110", "10001", "10001", "11111", "10001", "10001", "10001"]
LETTER_A_SMALL = ["111", "101", "111", "101", "101"]


class Canvas:
    def __init__(self, size):
        self.size = size
        self.pixels = [[CLEAR] * size for _ in range(size)]

    def fill(self, left, top, right, bottom, colour):
        """Fills the rectangle from (left, top) to (right, bottom), both included."""
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.pixels[y][x] = colour

    def frame(self, left, top, right, bottom, colour):
        self.fill(left, top, right, top, colour)
        self.fill(left, bottom, right, bottom, colour)
        self.fill(left, top, left, bottom, colour)
        self.fill(right, top, right, bottom, colour)

    def glyph(self, left, top, rows, colour):
        for y, row in enumerate(rows):
            for x, bit in enumerate(row):
                if bit == "1":
                    self.pixels[top + y][left + x] = colour


def sheet(canvas, left, top, right, bottom, title_width, pitch):
    canvas.fill(left, top, right, bottom, WHITE)
    canvas.fill(left, top, left + title_width, bottom, WINDOW)
    for y in range(top + pitch, bottom, pitch):
        canvas.fill(left, y, right, y, LINE)
    for x in range(left + title_width + pitch + 1, right, pitch + 1):
        canvas.fill(x, top, x, bottom, LINE)
    canvas.fill(left + title_width + 1, top + 1, left + title_width + pitch, top + pitch - 1,
                CURRENT)
    canvas.frame(left, top, right, bottom, FRAME)


def key_cap(canvas, left, top, right, bottom, face_inset):
    """A key seen from above and a little in front: a darker rim around a lighter face."""
    canvas.fill(left + 1, top + 1, right - 1, bottom - 1, KEY_SIDE)
    canvas.fill(left + face_inset, top + 1, right - face_inset, bottom - face_inset - 1, KEY_TOP)
    canvas.fill(left + 1, top, right - 1, top, KEY_EDGE)
    canvas.fill(left + 1, bottom, right - 1, bottom, KEY_EDGE)
    canvas.fill(left, top + 1, left, bottom - 1, KEY_EDGE)
    canvas.fill(right, top + 1, right, bottom - 1, KEY_EDGE)


def icon_32():
    canvas = Canvas(32)
    sheet(canvas, 1, 2, 24, 23, 6, 5)
    key_cap(canvas, 13, 13, 30, 30, 2)
    canvas.glyph(19, 16, LETTER_A_BIG, LETTER)
    return canvas


def icon_16():
    canvas = Canvas(16)
    sheet(canvas, 0, 1, 11, 11, 3, 3)
    key_cap(canvas, 6, 6, 15, 15, 1)
    canvas.glyph(9, 8, LETTER_A_SMALL, LETTER)
    return canvas


def icon_image(canvas):
    """A 16-colour image of an .ico: header, palette, colour rows bottom-up at 4 bits a pixel,
    then the AND mask, set where the picture is clear. The pictures have fewer than 16 colours
    and every pixel is clear or opaque, so this shows them exactly, in a fifth of the bytes
    of 32 bits a pixel."""
    size = canvas.size
    opaque = sorted({pixel for row in canvas.pixels for pixel in row if pixel[3] == 255})
    assert len(opaque) < 16 and all(p[3] in (0, 255) for row in canvas.pixels for p in row)
    palette = [(0, 0, 0, 0)] + opaque + [(0, 0, 0, 0)] * (15 - len(opaque))
    index = {pixel: i + 1 for i, pixel in enumerate(opaque)}
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 4, 0, 0, 0, 0, 16, 0)
    colours = b"".join(bytes((b, g, r, 0)) for (r, g, b, _) in palette)

    def rows(depth, bits_of):
        stride = ((size * depth + 31) // 32) * 4
        out = b""
        for row in reversed(canvas.pixels):
            bits = "".join(bits_of(pixel) for pixel in row)
            data = int(bits, 2).to_bytes(len(bits) // 8, "big") if bits else b""
            out += data + bytes(stride - len(data))
        return out

    xor = rows(4, lambda p: format(index.get(p, 0), "04b"))
    mask = rows(1, lambda p: "1" if p[3] == 0 else "0")
    return header + colours + xor + mask


def write_ico(path, canvases):
    images = [icon_image(canvas) for canvas in canvases]
    offset = 6 + 16 * len(images)
    out = struct.pack("<HHH", 0, 1, len(images))
    for canvas, image in zip(canvases, images):
        out += struct.pack("<BBBBHHII", canvas.size, canvas.size, 16, 0, 1, 4, len(image), offset)
        offset += len(image)
    with open(path, "wb") as file:
        file.write(out + b"".join(images))


if __name__ == "__main__":
    write_ico(sys.argv[1] if len(sys.argv) > 1 else "src/resources/editor.ico",
              [icon_32(), icon_16()])
