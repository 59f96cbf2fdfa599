#!/usr/bin/python3
"""Draws the six 16 x 16 pictures of the editor's Keystroke menu into one bitmap of 8 bits a
pixel whose palette holds each colour's alpha, a row of six pictures 96 x 16 pixels:

    tools/draw_menu_pictures.py [OUTPUT]    (default: src/resources/key_menu.bmp)

0 to 3: green arrows pointing up, down, left and right; 4: a window of four coloured panes
(the Windows keys); 5: an orange menu with a pointer (the Applications key). The background
is transparent, and every shape has a dark edge, so that the pictures read on the menu's own
colour and on its highlight alike. Plain Python, no libraries.
"""
import struct
import sys

SIZE = 16
CLEAR = (0, 0, 0, 0)

ARROW_EDGE = (0, 96, 0, 255)
ARROW_FILL = (40, 176, 40, 255)
ARROW_LIGHT = (140, 230, 120, 255)

PANES = [  # fill and edge of each pane: top left, top right, bottom left, bottom right
    ((236, 72, 40, 255), (150, 30, 10, 255)),
    ((112, 184, 16, 255), (50, 110, 0, 255)),
    ((24, 150, 232, 255), (0, 80, 150, 255)),
    ((252, 184, 16, 255), (160, 100, 0, 255)),
]

MENU_FILL = (255, 150, 30, 255)
MENU_EDGE = (170, 80, 0, 255)
MENU_LINE = (255, 244, 224, 255)
POINTER_FILL = (16, 16, 16, 255)
POINTER_EDGE = (255, 255, 255, 255)


def blank():
    return [[CLEAR] * SIZE for _ in range(SIZE)]


def outline(shape, edge):
    """The pixels next to a shape (4-neighbours) that are not in it, in the edge colour."""
    pixels = {}
    for (x, y) in shape:
        for (dx, dy) in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            p = (x + dx, y + dy)
            if p not in shape and 0 <= p[0] < SIZE and 0 <= p[1] < SIZE:
                pixels[p] = edge
    return pixels


def arrow_up():
    shape = set()
    for r in range(6):  # the head, widening downwards from its tip at row 2
        for x in range(7 - r, 9 + r):
            shape.add((x, 2 + r))
    for y in range(8, 14):  # the shaft
        for x in range(5, 11):
            shape.add((x, y))
    picture = blank()
    for (x, y), colour in outline(shape, ARROW_EDGE).items():
        picture[y][x] = colour
    for (x, y) in shape:
        # Lit from the top left: the left half of the head and the shaft's left column.
        light = (x < 8 and y < 8 and (x - 1, y) not in shape) or (x == 5 and y >= 8)
        picture[y][x] = ARROW_LIGHT if light else ARROW_FILL
    return picture


def flipped(picture):
    return picture[::-1]


def transposed(picture):
    return [[picture[x][y] for x in range(SIZE)] for y in range(SIZE)]


def window_logo():
    picture = blank()
    corners = [(1, 1), (8, 1), (1, 8), (8, 8)]
    for (left, top), (fill, edge) in zip(corners, PANES):
        for y in range(top, top + 7):
            for x in range(left, left + 7):
                on_edge = x in (left, left + 6) or y in (top, top + 6)
                picture[y][x] = edge if on_edge else fill
    return picture


def menu_pointer():
    picture = blank()
    for y in range(1, 14):  # the menu: an orange sheet with three item lines
        for x in range(1, 11):
            on_edge = x in (1, 10) or y in (1, 13)
            picture[y][x] = MENU_EDGE if on_edge else MENU_FILL
    for y in (4, 7, 10):
        for x in range(3, 9):
            picture[y][x] = MENU_LINE
    # The pointer: an arrow whose tip rests on the sheet's lower right part.
    rows = ["1", "11", "121", "1221", "12221", "122221", "1222221", "122111", "1101", "1"]
    left, top = 8, 6
    for dy, row in enumerate(rows):
        for dx, cell in enumerate(row):
            if cell != "0" and top + dy < SIZE and left + dx < SIZE:
                picture[top + dy][left + dx] = POINTER_EDGE if cell == "1" else POINTER_FILL
    return picture


def pictures():
    up = arrow_up()
    left = transposed(up)
    return [up, flipped(up), left, [row[::-1] for row in left], window_logo(), menu_pointer()]


def write_bmp(path, row_of_pictures):
    """8 bits a pixel: each pixel an index into a palette that keeps the colour's alpha in the
    fourth byte of its entry, where a 32-bit pixel keeps it. The system's loader ignores that
    byte; the program reads the palette itself. A quarter of the bytes of 32 bits a pixel."""
    width = SIZE * len(row_of_pictures)
    colours = sorted({pixel for picture in row_of_pictures for row in picture for pixel in row})
    assert len(colours) <= 256
    index = {colour: i for i, colour in enumerate(colours)}
    stride = (width + 3) // 4 * 4
    pixels = b""
    for y in range(SIZE - 1, -1, -1):  # bottom-up
        row = bytes(index[pixel] for picture in row_of_pictures for pixel in picture[y])
        pixels += row + bytes(stride - len(row))
    palette = b"".join(bytes((b, g, r, a)) for (r, g, b, a) in colours)
    header = struct.pack("<IiiHHIIiiII", 40, width, SIZE, 1, 8, 0, len(pixels), 2835, 2835,
                         len(colours), 0)
    offset = 14 + len(header) + len(palette)
    file_header = struct.pack("<2sIHHI", b"BM", offset + len(pixels), 0, 0, offset)
    with open(path, "wb") as out:
        out.write(file_header + header + palette + pixels)


def main():
    path = sys.argv[1] if len(sys.argv) > 1 else "src/resources/key_menu.bmp"
    write_bmp(path, pictures())


if __name__ == "__main__":
    main()
